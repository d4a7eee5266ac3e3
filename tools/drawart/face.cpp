// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "face.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Draws caricature faces, bodies and dice onto a Sketch by turning Head measurements into
// QPainterPaths and then shading and inking them. Head's cx and cy are the centre, and w and h act
// as half-width and half-height, so most offsets scale with the head; several functions derive k =
// w/15 for this. Every draw function branches on s.colour(). Colour mode fills with skin gradients
// and multiplies shadows. Otherwise the shape is blanked and hatched at kHatchAngle, sometimes
// weighted by a tone function that darkens the right side. Outlines are stroked with s.line after
// the shading so the ink sits on top, and random variation comes from s.rng().
constexpr double kHatchAngle = -55; // right-handed diagonal, lower left to upper right

// Horizontal white-to-shadow gradient for multiply shading in colour mode.
QBrush sideShadow(double x0, double x1, QColor shadow) {
    // The gradient runs along x only, so y is ignored; it is white at x0 and the shadow colour at
    // x1. Multiplying by white leaves the base unchanged, so only the stretch toward x1 darkens,
    // which puts the light on the left.
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, shadow);
    return g;
}

} // namespace

// Builds the right half from the crown (cx, cy-hh) down to the chin point (cx, cy+hh), and
// symmetricShape mirrors it about cx. cheek, jaw and chin scale their points' horizontal reach.
// With w=15 and jaw=0.8, the jaw point lies 12 units right of centre at cy+0.66hh.
QPainterPath headPath(const Head& h) {
    const double cx = h.cx, cy = h.cy, w = h.w, hh = h.h;
    const Pts right = {
        {cx, cy - hh},
        {cx + 0.72 * w, cy - 0.83 * hh},
        {cx + 0.98 * w, cy - 0.3 * hh},
        {cx + 0.97 * w * h.cheek, cy + 0.2 * hh},
        {cx + h.jaw * w, cy + 0.66 * hh},
        {cx + h.chin * w, cy + 0.95 * hh},
        {cx, cy + hh},
    };
    return symmetricShape(right, cx);
}

// The returned function takes head-relative coordinates, where x runs from -1 at the left edge to
// 1 at the right edge. side ramps up between x=0.15 and x=1, so the left half stays light. jaw
// adds up to 0.45 in the lowest quarter. The sum is capped at 1 before strength scales it, so the
// lower right corner gets exactly strength.
ToneFn faceTone(const Head& h, double strength) {
    return [h, strength](QPointF p) {
        const double x = (p.x() - h.cx) / h.w;
        const double y = (p.y() - h.cy) / h.h;
        const double side = smoothstep(0.15, 1.0, x);
        const double jaw = 0.45 * smoothstep(0.5, 1.0, y);
        return strength * std::min(1.0, side + jaw);
    };
}

void drawHead(Sketch& s, const Head& h, double shade, const Skin& skin) {
    const QPainterPath head = headPath(h);
    if (s.colour()) {
        // The radial centre sits up and left of the head centre, with a radius of 1.8w. The
        // lightened base colour therefore peaks on the upper-left and fades to plain skin across
        // the head.
        QRadialGradient g(QPointF(h.cx - h.w * 0.3, h.cy - h.h * 0.3), h.w * 1.8);
        g.setColorAt(0, skin.base.lighter(108));
        g.setColorAt(1, skin.base);
        s.fill(head, g);
        s.multiply(head, sideShadow(h.cx, h.cx + h.w, skin.shadow));
        // soft blush below the eyes
        for (int side : {-1, 1}) {
            // Each blush is centred one unit outside its eye and 0.42w below it, with a radius of
            // 0.3w. Because it is filled through the head path, it cannot spill past the outline.
            QRadialGradient b(h.eye(side) + QPointF(side * 1.0, h.w * 0.42), h.w * 0.3);
            QColor c = skin.lips;
            // Alpha goes from 60 at the centre to 0 at the rim, so the blush has no visible edge.
            c.setAlpha(60);
            b.setColorAt(0, c);
            c.setAlpha(0);
            b.setColorAt(1, c);
            s.fill(head, b);
        }
    } else {
        s.blank(head);
        // In monochrome, two hatch passes at -55° and -43° layer into a loose cross-hatch. The
        // second pass is weaker, with 0.6 of the shade and a 0.8 tone strength.
        s.hatch(head, shade, kHatchAngle, 1.25, faceTone(h));
        s.hatch(head, shade * 0.6, kHatchAngle + 12, 1.6, faceTone(h, 0.8));
    }
    // The outline is stroked after all fills, so shading never covers it.
    s.line(head, 0.8, 0.75);
}

void drawEars(Sketch& s, const Head& h, const Skin& skin, double size) {
    for (int side : {-1, 1}) {
        // The ear root sits at 0.9w from centre, just inside the head's widest point of 0.98w, so
        // the ear joins the head without a gap.
        const double x0 = h.cx + side * h.w * 0.9;
        const double y0 = h.eyeY() - 1.8;
        const double y1 = h.nose().y() + 1.0;
        // The ear runs from 1.8 above the eye line to 1 below the nose, bulging out by up to
        // 3.4·size. The last point steps 0.4 back toward the face, closing the base.
        Pts pts = {
            {x0, y0},
            {x0 + side * 2.6 * size, y0 - 1.2 * size},
            {x0 + side * 3.4 * size, y0 + 1.8},
            {x0 + side * 2.6 * size, (y0 + y1) / 2 + 1.5},
            {x0 + side * 1.4 * size, y1},
            {x0 - side * 0.4, y1 + 0.4},
        };
        QPainterPath ear = smoothOpen(pts);
        // smoothOpen gives an open curve, so closeSubpath adds the straight base edge that the
        // fills need.
        ear.closeSubpath();
        if (s.colour()) {
            s.fill(ear, skin.base);
            // Rebuilding the colour from RGB alone drops any alpha the skin shadow carries before
            // it is lightened by 15%.
            s.multiply(
                ear,
                QColor(skin.shadow.red(), skin.shadow.green(), skin.shadow.blue()).lighter(115));
        } else {
            s.blank(ear);
            s.hatch(ear, 0.3, kHatchAngle, 1.3);
        }
        s.line(ear, 0.75, 0.6);
        // inner fold
        const QPointF a(x0 + side * 1.0 * size, y0 + 0.6);
        const QPointF m(x0 + side * 2.3 * size, y0 + 2.2);
        const QPointF b(x0 + side * 1.2 * size, y1 - 1.6);
        // The inner fold is an open curve drawn inside the ear, lighter and thinner than the
        // outline.
        s.line(curveThrough(a, m, b), 0.5, 0.45, 1);
    }
}

void drawNeck(Sketch& s, const Head& h, double halfWidth, double bottomY, const Skin& skin) {
    // The neck starts above the chin, at 0.4h below centre rather than at h, so it overlaps the
    // lower head instead of leaving a gap.
    const double top = h.cy + 0.4 * h.h;
    QPainterPath neck;
    neck.moveTo(h.cx - halfWidth, top);
    // Each side bows 0.8 inward at mid-height and flares 1 unit outward at bottomY.
    neck.quadTo(h.cx - halfWidth + 0.8, (top + bottomY) / 2, h.cx - halfWidth - 1.0, bottomY);
    neck.lineTo(h.cx + halfWidth + 1.0, bottomY);
    neck.quadTo(h.cx + halfWidth - 0.8, (top + bottomY) / 2, h.cx + halfWidth, top);
    neck.closeSubpath();
    const double chinY = h.bottom();
    if (s.colour()) {
        s.fill(neck, skin.base);
        // The vertical gradient is the chin's cast shadow: full shadow from chinY-1 fading to
        // white by chinY+7. A second multiply then darkens the right half.
        QLinearGradient g(0, chinY - 1, 0, chinY + 7);
        g.setColorAt(0, skin.shadow);
        g.setColorAt(1, Qt::white);
        s.multiply(neck, g);
        s.multiply(neck, sideShadow(h.cx, h.cx + halfWidth, skin.shadow));
    } else {
        s.blank(neck);
        // The monochrome tone takes the stronger of the chin shadow (1 at the chin, 0 from chinY+7
        // down) and a right-side ramp capped at 0.7, mirroring the two colour-mode multiplies.
        s.hatch(neck, 0.5, kHatchAngle, 1.2, [=](QPointF p) {
            return std::max(1.0 - smoothstep(chinY, chinY + 7, p.y()),
                            smoothstep(h.cx, h.cx + halfWidth, p.x()) * 0.7);
        });
    }
    // Only the two side edges are inked, so the neck shows no stroke where it meets the head or
    // the torso.
    s.line(segment({h.cx - halfWidth, top}, {h.cx - halfWidth - 1.0, bottomY}), 0.7, 0.6);
    s.line(segment({h.cx + halfWidth, top}, {h.cx + halfWidth + 1.0, bottomY}), 0.7, 0.6);
}

void drawEyes(Sketch& s, const Head& h, Eyes style, QPointF look, const Skin& skin) {
    // ew is the eye half-width that every lid, iris and crease offset is measured in. look moves
    // the iris and glint by up to about half an eye width times its length.
    const double ew = h.eyeHalf();
    for (int side : {-1, 1}) {
        const QPointF c = h.eye(side);
        // Happy draws an upward arch plus a faint lower arc and no eyeball. The continue skips all
        // the eyeball drawing below.
        if (style == Eyes::Happy) {
            s.line(curveThrough(c + QPointF(-ew, 0.7), c + QPointF(0, -ew * 0.75),
                                c + QPointF(ew, 0.7)),
                   0.95, 0.95);
            s.line(curveThrough(c + QPointF(-ew * 0.6, ew * 0.9), c + QPointF(0, ew * 1.05),
                                c + QPointF(ew * 0.6, ew * 0.9)),
                   0.3, 0.45, 1);
            continue;
        }
        if (style == Eyes::Closed) {
            s.line(curveThrough(c + QPointF(-ew, -0.3), c + QPointF(0, ew * 0.45),
                                c + QPointF(ew, -0.3)),
                   0.95, 0.9);
            // Three lash ticks sit at 0.2, 0.5 and 0.8 ew from centre, toward the outer side.
            for (int k = 0; k < 3; ++k) {
                const QPointF a = c + QPointF(side * ew * (0.2 + 0.3 * k), ew * 0.3);
                s.line(segment(a, a + QPointF(side * 0.5, 0.9)), 0.6, 0.35, 1, 0.05);
            }
            continue;
        }

        // These are the defaults for any style not in the switch. up and down are the lid apex
        // heights in ew units, iris sets the iris radius factor, and outerLift raises the outer
        // corner (a negative value droops it, as Tired does).
        double up = 0.85, down = 0.55, iris = 0.46, outerLift = 0.1;
        switch (style) {
        case Eyes::Wide:
            up = 1.3;
            down = 1.0;
            iris = 0.38;
            break;
        case Eyes::Bulging:
            up = 1.55;
            down = 1.35;
            iris = 0.26;
            break;
        case Eyes::Narrow:
            up = 0.5;
            down = 0.32;
            outerLift = 0.5;
            break;
        case Eyes::Squint:
            up = 0.32;
            down = 0.22;
            break;
        case Eyes::Tired:
            up = 0.5;
            down = 0.5;
            outerLift = -0.5;
            break;
        case Eyes::Sly:
            up = 0.5;
            down = 0.35;
            outerLift = 0.3;
            break;
        case Eyes::Almond:
            up = 0.85;
            down = 0.45;
            outerLift = 0.6;
            break;
        case Eyes::Hollow:
            up = 0.8;
            down = 0.65;
            iris = 0.25;
            break;
        default:
            break;
        }
        // The inner corner sits 0.25 below the centre line and the outer corner 1.02ew out. Both
        // lid curves share these two ends, so the eye closes cleanly.
        const QPointF inner = c + QPointF(-side * ew, 0.25);
        const QPointF outer = c + QPointF(side * ew * 1.02, -outerLift);
        const QPointF upApex = c + QPointF(side * 0.12 * ew, -up * ew);
        const QPointF lowApex = c + QPointF(side * 0.1 * ew, down * ew);
        QPainterPath upper = curveThrough(inner, upApex, outer);
        QPainterPath lower = curveThrough(outer, lowApex, inner);
        QPainterPath eye = upper;
        // The upper lid ends at outer and the lower lid starts there, so connectPath joins them
        // without a visible seam.
        eye.connectPath(lower);
        eye.closeSubpath();

        if (style == Eyes::Hollow) {
            // dark sunken socket, a faint glint for a pupil
            const QPainterPath socket = ellipsePath(c + QPointF(0, 0.3), ew * 1.45, ew * 1.2);
            if (s.colour()) {
                QRadialGradient g(c, ew * 1.5);
                g.setColorAt(0, QColor(40, 40, 60));
                g.setColorAt(1, QColor(255, 255, 255, 0));
                s.fill(socket, g);
            } else {
                s.smudge(socket, 0.12);
                // The cross-hatch tone is full within 0.6ew of the eye centre and fades out by
                // 1.5ew, deepening the socket toward its middle.
                s.crossHatch(socket, 0.55, kHatchAngle, 1.0, [c, ew](QPointF p) {
                    return 1.0 -
                           smoothstep(ew * 0.6, ew * 1.5, std::hypot(p.x() - c.x(), p.y() - c.y()));
                });
            }
            s.smudge(eye, 0.88);
            // The small pale dot follows look at half the usual iris travel, and only the upper
            // lid is inked.
            s.blank(circlePath(c + look * ew * 0.5, ew * 0.16), QColor(235, 235, 235));
            s.line(upper, 0.9, 0.8, 1);
            continue;
        }

        s.blank(eye, s.colour() ? QColor(250, 248, 240) : QColor(Qt::white));
        QPainter& p = s.painter();
        p.save();
        // Clipping to the eye shape makes the lids cut off the iris, the highlight and the veins.
        // The save/restore pair removes the clip before the lids are drawn.
        p.setClipPath(eye, Qt::IntersectClip);
        const QPointF ic =
            c + QPointF(side * 0.05 * ew, style == Eyes::Tired ? 0.3 : 0.1) + look * ew * 0.55;
        // With the default iris of 0.46, the radius is 0.575ew. Bulging, at 0.26, gives 0.325ew.
        const double ir = iris * ew * 1.25;
        if (s.colour()) {
            s.blank(circlePath(ic, ir), skin.iris);
            s.blank(circlePath(ic, ir * 0.5), QColor(15, 10, 10));
        } else {
            s.smudge(circlePath(ic, ir), 0.45);
            s.hatch(circlePath(ic, ir), 0.7, kHatchAngle, 0.7);
            s.smudge(circlePath(ic, ir * 0.55), 0.85);
        }
        // The catch-light sits up-left of the iris centre. The 0.35 minimum keeps it visible when
        // ew is small.
        s.blank(circlePath(ic + QPointF(-ir * 0.35, -ir * 0.35), std::max(0.35, ir * 0.28)),
                Qt::white);
        if (style == Eyes::Bulging && s.colour()) {
            for (int k = 0; k < 3; ++k) {
                // Each vein starts near the outer corner at a random height and points inward. The
                // lead colour is switched for them.
                const QPointF a = c + QPointF(side * ew * 0.95, s.rng().sym(ew * 0.5));
                QColor vein(200, 40, 40, 170);
                s.setLead(vein);
                s.line(segment(a, a + QPointF(-side * ew * 0.45, s.rng().sym(0.5))), 1.0, 0.3, 1,
                       0.1);
            }
            // The lead ends as this fixed brown, whatever it was before the veins.
            s.setLead(QColor(60, 38, 30));
        }
        // Restoring here matters: the lid strokes below must extend past the eye shape, and the
        // clip would trim them.
        p.restore();

        // lids: a dark upper lid with a flick of lashes, a faint lower lid
        s.line(upper, 0.95, style == Eyes::Almond ? 1.15 : 0.95);
        // The lower lid is darker on the larger eyes, where more of it shows.
        s.line(lower, style == Eyes::Bulging || style == Eyes::Wide ? 0.6 : 0.35, 0.5, 1);
        if (style == Eyes::Almond) {
            for (int k = 0; k < 3; ++k) {
                // Almond lashes fan out from 0.45ew to 0.95ew along the upper lid. Each starts
                // lower than the last as the lid falls toward the corner.
                const QPointF a =
                    c + QPointF(side * ew * (0.45 + 0.25 * k), -up * ew * (0.85 - 0.25 * k));
                s.line(segment(a, a + QPointF(side * 0.8, -0.8)), 0.8, 0.35, 1, 0.05);
            }
        }
        // lid crease
        const double creaseUp = style == Eyes::Tired ? 0.95 : up + 0.55;
        s.line(curveThrough(inner + QPointF(side * ew * 0.2, -0.7),
                            c + QPointF(side * 0.1 * ew, -creaseUp * ew),
                            outer + QPointF(-side * 0.3, -0.5)),
               style == Eyes::Tired ? 0.6 : 0.3, 0.45, 1);
        if (style == Eyes::Tired) {
            // heavy bags under the eyes
            const QPainterPath bag1 =
                curveThrough(c + QPointF(-ew * 0.95, ew * 0.55), c + QPointF(side * 0.1, ew * 1.35),
                             c + QPointF(ew * 0.95, ew * 0.5));
            const QPainterPath bag2 =
                curveThrough(c + QPointF(-ew * 0.8, ew * 1.05), c + QPointF(0, ew * 1.8),
                             c + QPointF(ew * 0.8, ew * 1.0));
            // The bag shading is an ellipse one eye width below the centre, spanning both bag
            // lines.
            QPainterPath bagArea = ellipsePath(c + QPointF(0, ew * 1.0), ew * 0.95, ew * 0.55);
            if (s.colour())
                s.multiply(bagArea, QColor(215, 190, 200));
            else
                s.hatch(bagArea, 0.45, kHatchAngle, 0.9);
            s.line(bag1, 0.55, 0.45, 1);
            s.line(bag2, 0.4, 0.45, 1);
        }
    }
}

void drawBrows(Sketch& s, const Head& h, double raise, double slant, double thick, double dark,
               QColor colour) {
    const double ew = h.eyeHalf();
    for (int side : {-1, 1}) {
        const QPointF c = h.eye(side);
        // The brow baseline sits 1.45ew above the eye, and raise lifts it further. slant moves the
        // inner end down and the outer end up by a quarter as much, giving a frown for positive
        // values.
        const double y0 = c.y() - ew * 1.45 - raise;
        const QPointF inner(c.x() - side * ew * 1.0, y0 + slant);
        const QPointF outer(c.x() + side * ew * 1.3, y0 + 0.7 - slant * 0.25);
        const QPointF apex(c.x() + side * ew * 0.25, y0 - 0.8 + slant * 0.25);
        // at() evaluates the quadratic Bézier with this control point, so the centre line is
        // sampled directly instead of through a path.
        const QPointF ctrl = ctrlThrough(inner, apex, outer);
        auto at = [&](double t) {
            return inner * (1 - t) * (1 - t) + ctrl * 2 * t * (1 - t) + outer * t * t;
        };
        Pts top, bottom;
        const int n = 12;
        for (int i = 0; i <= n; ++i) {
            const double t = double(i) / n;
            const QPointF p = at(t);
            // The tangent comes from a central difference, clamped to 0..1 at the ends. The normal
            // is flipped to point up (negative y), so top is always the upper edge.
            const QPointF d = at(std::min(1.0, t + 0.01)) - at(std::max(0.0, t - 0.01));
            const double len = std::hypot(d.x(), d.y());
            QPointF nrm(-d.y() / len, d.x() / len);
            if (nrm.y() > 0)
                nrm = -nrm;
            // Thickness tapers to 40% at the outer end. Near the inner end (t<0.1) it is also
            // scaled by 0.7+3t to round the tip. At t=0.05 that gives thick·0.97·0.85.
            const double th = thick * (1.0 - 0.6 * t) * (t < 0.1 ? 0.7 + 3 * t : 1.0);
            top.push_back(p + nrm * th * 0.5);
            bottom.push_back(p - nrm * th * 0.5);
        }
        // The top points forward followed by the bottom points reversed trace one closed outline
        // around the band.
        Pts band = top;
        for (auto it = bottom.rbegin(); it != bottom.rend(); ++it)
            band.push_back(*it);
        const QPainterPath bandPath = polyPath(band, true);
        if (s.colour()) {
            // In colour mode the brow is a solid fill in colour, and dark is unused.
            s.fill(bandPath, colour);
            continue;
        }
        s.smudge(bandPath, dark * 0.45);
        // Fifteen short hair strokes slant outward and upward across the band. Their length
        // follows the same taper, without the inner rounding.
        for (int i = 0; i <= 14; ++i) {
            const double t = i / 14.0;
            const QPointF b = at(t);
            const double th = thick * (1.0 - 0.6 * t);
            const QPointF a = b + QPointF(-side * 0.4, th * 0.5);
            const QPointF e = b + QPointF(side * 0.7, -th * 0.5);
            s.line(segment(a, e), dark * 0.8, 0.35, 1, 0.05);
        }
    }
}

void drawNose(Sketch& s, const Head& h, Nose style, const Skin& skin) {
    QPointF n = h.nose();
    // k is 1 when w is 15, so nose offsets scale with head width. Some small offsets are absolute
    // units and do not scale.
    const double k = h.w / 15.0;
    double wing = 2.3 * k;
    if (style == Nose::Broad)
        wing = 3.1 * k;
    if (style == Nose::Button)
        wing = 1.9 * k;
    if (style == Nose::Long)
        n.ry() += 1.2;
    // The bridge starts one unit below the eye line.
    const double bridgeTop = h.eyeY() + 1.0;

    // shadow along the right side of the bridge (light comes from the left)
    QPainterPath bridge;
    // The bridge line runs down the right of centre. Its shadow wedge is closed further right, so
    // the shading falls on the side away from the light.
    bridge.moveTo(n.x() + 0.8 * k, bridgeTop);
    if (style == Nose::Hooked)
        bridge.cubicTo(n.x() + 2.6 * k, bridgeTop + 3, n.x() + 2.8 * k, n.y() - 3, n.x() + 1.6 * k,
                       n.y() - 0.6);
    else
        bridge.quadTo(n.x() + 1.6 * k, (bridgeTop + n.y()) / 2, n.x() + 1.8 * k, n.y() - 1.3);
    QPainterPath side = bridge;
    side.lineTo(n.x() + 3.2 * k, n.y() - 1.5);
    side.lineTo(n.x() + 2.4 * k, bridgeTop);
    side.closeSubpath();
    if (s.colour())
        s.multiply(side, skin.shadow.lighter(110));
    else
        s.hatch(side, 0.35, kHatchAngle, 1.0);
    s.line(bridge, 0.4, 0.5, 1);

    // wings and tip
    for (int sd : {-1, 1}) {
        // Each wing arcs from above the tip out to about the wing half-width and back in below it.
        const QPointF a = n + QPointF(sd * wing * 0.55, -1.9 * k);
        const QPointF m = n + QPointF(sd * wing * 1.05, -0.1);
        const QPointF b = n + QPointF(sd * wing * 0.45, 0.9 * k);
        s.line(curveThrough(a, m, b), 0.65, 0.55, 1);
    }
    s.line(curveThrough(n + QPointF(-wing * 0.45, 0.9 * k),
                        n + QPointF(0, 1.35 * k + (style == Nose::Button ? 0.3 : 0)),
                        n + QPointF(wing * 0.45, 0.9 * k)),
           0.45, 0.45, 1);
    for (int sd : {-1, 1}) {
        const QPainterPath nostril =
            ellipsePath(n + QPointF(sd * wing * 0.42, 0.55 * k), 0.6 * k, 0.35 * k);
        if (s.colour())
            s.fill(nostril, skin.shadow.darker(160));
        else
            s.smudge(nostril, 0.7);
    }
    // The shadow under the nose is offset 0.6 to the right, matching the left-side light.
    const QPainterPath under = ellipsePath(n + QPointF(0.6, 2.0 * k), wing * 0.9, 0.8 * k);
    if (s.colour())
        s.multiply(under, skin.shadow.lighter(115));
    else
        s.hatch(under, 0.3, kHatchAngle, 1.0);
}

void drawMouth(Sketch& s, const Head& h, Mouth style, double width, const Skin& skin) {
    const QPointF c = h.mouth();
    const double k = h.w / 15.0;
    // mw is the mouth half-width: 0.32w scaled by width. With w=15 and width=1 it is 4.8.
    const double mw = h.w * 0.32 * width;
    // lowerLip draws a short curve y units below the mouth centre, wFrac of the mouth wide, and
    // shades an ellipse just beneath it.
    auto lowerLip = [&](double y, double wFrac, double dark) {
        const QPainterPath lip = curveThrough(
            c + QPointF(-mw * wFrac, y), c + QPointF(0.3, y + 0.7), c + QPointF(mw * wFrac, y));
        s.line(lip, dark, 0.45, 1);
        QPainterPath shadow = ellipsePath(c + QPointF(0.3, y + 1.0), mw * wFrac * 0.9, 0.7);
        if (s.colour())
            s.multiply(shadow, skin.shadow.lighter(115));
        else
            s.hatch(shadow, 0.3, kHatchAngle, 0.9);
    };
    auto openMouth = [&](double wide, double depth, bool lowerTeeth, bool gaps) {
        const double w2 = mw * wide;
        // The corners sit 1.2k above the centre. The top edge dips to +0.2 and the bottom sags to
        // depth, so a larger depth opens the jaw wider.
        const QPointF l = c + QPointF(-w2, -1.2 * k), r = c + QPointF(w2, -1.2 * k);
        QPainterPath mouth = curveThrough(l, c + QPointF(0, 0.2), r);
        mouth.connectPath(curveThrough(r, c + QPointF(0, depth), l));
        mouth.closeSubpath();
        // The dark interior is laid first. The teeth are drawn into it under a clip, so their
        // rough bands are trimmed to the mouth shape.
        s.blank(mouth, s.colour() ? QColor(90, 30, 30) : QColor(70, 70, 70));
        QPainter& p = s.painter();
        p.save();
        p.setClipPath(mouth, Qt::IntersectClip);
        const QColor tooth = s.colour() ? QColor(250, 248, 235) : QColor(Qt::white);
        const QPainterPath upperTeeth =
            curveThrough(l + QPointF(0, 1.6), c + QPointF(0, 2.1), r + QPointF(0, 1.6));
        QPainterPath upperBand =
            curveThrough(l + QPointF(0, -2), c + QPointF(0, -1.5), r + QPointF(0, -2));
        // Reversing the teeth curve lets the two curves form one closed band between 2 above the
        // corners and the teeth's lower edge.
        upperBand.connectPath(upperTeeth.toReversed());
        upperBand.closeSubpath();
        s.blank(upperBand, tooth);
        if (lowerTeeth) {
            QPainterPath lowerBand =
                curveThrough(l + QPointF(0, depth * 0.5), c + QPointF(0, depth * 0.62),
                             r + QPointF(0, depth * 0.5));
            // The lower band is extended to depth+2, past the mouth bottom, and relies on the clip
            // to cut it.
            lowerBand.lineTo(r + QPointF(0, depth + 2));
            lowerBand.lineTo(l + QPointF(0, depth + 2));
            lowerBand.closeSubpath();
            s.blank(lowerBand, tooth);
        }
        // The tooth count is the opening width divided by 1.7k, truncated, with at least 4. With
        // mw=4.8 and k=1, a Grin gives 9.6/1.7=5.6, so 5 teeth and 4 divider lines.
        const int teeth = std::max(4, int(w2 * 2 / (1.7 * k)));
        for (int i = 1; i < teeth; ++i) {
            const double x = c.x() - w2 + 2 * w2 * i / teeth;
            // The gaps replace the second divider from each end. When there are only 4 teeth, both
            // tests pick i=2, so a single gap appears.
            if (gaps && (i == 2 || i == teeth - 2)) {
                QPainterPath gap;
                gap.addRect(QRectF(x - 0.6 * k, c.y() - 2, 1.4 * k, 4.5));
                s.blank(gap, QColor(70, 70, 70));
                continue;
            }
            s.line(segment({x, c.y() - 1.5}, {x, c.y() + 1.9}), 0.45, 0.35, 1, 0.05);
            if (lowerTeeth)
                s.line(segment({x, c.y() + depth * 0.55}, {x, c.y() + depth}), 0.45, 0.35, 1, 0.05);
        }
        // The clip is removed before the outline and smile folds, which lie partly outside the
        // mouth.
        p.restore();
        s.line(mouth, 0.85, 0.7);
        // lips and smile folds
        s.line(
            curveThrough(l + QPointF(-0.8, -0.6), l + QPointF(-1.4, 0.6), l + QPointF(-0.8, 1.8)),
            0.45, 0.45, 1);
        s.line(curveThrough(r + QPointF(0.8, -0.6), r + QPointF(1.4, 0.6), r + QPointF(0.8, 1.8)),
               0.45, 0.45, 1);
    };

    // A style not named here draws no mouth.
    switch (style) {
    case Mouth::Smile:
        // The corners are 1 unit above the centre and the middle dips to 0.9 below, giving an
        // upward smile with small dimple ticks at each end.
        s.line(curveThrough(c + QPointF(-mw, -1.0), c + QPointF(0, 0.9), c + QPointF(mw, -1.0)),
               0.85, 0.75);
        s.line(segment(c + QPointF(-mw - 0.4, -1.5), c + QPointF(-mw + 0.2, -0.6)), 0.5, 0.45, 1);
        s.line(segment(c + QPointF(mw + 0.4, -1.5), c + QPointF(mw - 0.2, -0.6)), 0.5, 0.45, 1);
        lowerLip(2.0, 0.45, 0.35);
        break;
    case Mouth::Gentle:
        s.line(curveThrough(c + QPointF(-mw * 0.85, -0.4), c + QPointF(0, 0.5),
                            c + QPointF(mw * 0.85, -0.4)),
               0.75, 0.65);
        if (s.colour()) {
            // The curve is closed with a straight chord to make a fillable lower-lip shape,
            // coloured only in colour mode.
            QPainterPath lip = curveThrough(c + QPointF(-mw * 0.6, 0.3), c + QPointF(0, 2.3),
                                            c + QPointF(mw * 0.6, 0.3));
            lip.closeSubpath();
            s.fill(lip, skin.lips);
        }
        lowerLip(1.7, 0.45, 0.35);
        break;
    case Mouth::Frown:
        s.line(curveThrough(c + QPointF(-mw, 1.0), c + QPointF(0, -0.6), c + QPointF(mw, 1.0)),
               0.85, 0.75);
        lowerLip(2.3, 0.4, 0.3);
        break;
    case Mouth::Flat:
        s.line(smoothOpen({c + QPointF(-mw * 0.9, 0.2), c + QPointF(-mw * 0.3, -0.1),
                           c + QPointF(0, 0.15), c + QPointF(mw * 0.4, -0.05),
                           c + QPointF(mw * 0.9, 0.4)}),
               0.85, 0.7);
        lowerLip(1.9, 0.4, 0.3);
        break;
    case Mouth::Pout:
        s.line(curveThrough(c + QPointF(-mw * 0.6, 0.4), c + QPointF(0, -0.2),
                            c + QPointF(mw * 0.6, 0.4)),
               0.85, 0.7);
        s.line(curveThrough(c + QPointF(-mw * 0.45, 1.2), c + QPointF(0, 2.4),
                            c + QPointF(mw * 0.45, 1.2)),
               0.5, 0.5, 1);
        lowerLip(2.7, 0.35, 0.3);
        break;
    case Mouth::Open: {
        const QPainterPath o = ellipsePath(c + QPointF(0, 0.5), mw * 0.45, 1.9 * k);
        s.blank(o, s.colour() ? QColor(90, 30, 30) : QColor(80, 80, 80));
        s.line(o, 0.85, 0.7);
        break;
    }
    case Mouth::Smirk:
        // The line runs flat on the left and climbs at the right corner, and an extra tick there
        // marks the raised cheek.
        s.line(smoothOpen({c + QPointF(-mw * 0.8, 0.5), c + QPointF(0, 0.7),
                           c + QPointF(mw * 0.7, -0.3), c + QPointF(mw * 1.05, -1.6)}),
               0.85, 0.75);
        s.line(segment(c + QPointF(mw * 1.25, -2.3), c + QPointF(mw * 1.2, -0.9)), 0.5, 0.4, 1);
        lowerLip(2.2, 0.4, 0.3);
        break;
    case Mouth::Grin:
        openMouth(1.0, 4.6 * k, false, false);
        break;
    case Mouth::GapGrin:
        openMouth(1.05, 4.4 * k, false, true);
        break;
    case Mouth::Manic:
        // Manic is the widest and deepest open mouth and the only one that shows lower teeth.
        openMouth(1.55, 6.5 * k, true, false);
        break;
    case Mouth::Grimace: {
        const double w2 = mw * 1.05;
        QPainterPath m;
        // Two quadratics share the corner points: one arches up to -1.8 and one sags to 2.8.
        // Together they make a clenched lens of teeth.
        m.moveTo(c + QPointF(-w2, 1.2));
        m.quadTo(c + QPointF(0, -1.8), c + QPointF(w2, 1.2));
        m.quadTo(c + QPointF(0, 2.8), c + QPointF(-w2, 1.2));
        m.closeSubpath();
        s.blank(m, s.colour() ? QColor(250, 248, 235) : QColor(Qt::white));
        s.line(m, 0.85, 0.7);
        s.line(segment(c + QPointF(-w2 * 0.9, 0.7), c + QPointF(w2 * 0.9, 0.7)), 0.55, 0.4, 1);
        // Five dividers at -2..2 times 0.33w2 split the teeth symmetrically about the centre.
        for (int i = -2; i <= 2; ++i)
            s.line(segment(c + QPointF(i * w2 * 0.33, -0.6), c + QPointF(i * w2 * 0.33, 1.9)), 0.45,
                   0.35, 1, 0.05);
        break;
    }
    }
}

void drawStubble(Sketch& s, const Head& h, double density) {
    const QPainterPath head = headPath(h);
    QPainterPath lower;
    // The rectangle starts 1.4 below the nose and is wider than the head by 2 on each side.
    // Intersecting it with the head keeps only the lower face.
    lower.addRect(QRectF(h.cx - h.w - 2, h.nose().y() + 1.4, 2 * h.w + 4, h.h));
    QPainterPath area = head.intersected(lower);
    // keep the lips themselves clean
    area = area.subtracted(ellipsePath(h.mouth() + QPointF(0, 0.6), h.w * 0.3, 1.6));
    if (s.colour())
        s.multiply(area, QColor(228, 218, 218));
    else
        s.smudge(area, 0.05);
    // The fleck count is 900·density, truncated, so a density of 0.5 gives 450 flecks. Colour mode
    // uses a lighter value than monochrome.
    s.flecks(area, int(900 * density), s.colour() ? 0.3 : 0.65, 0.55, 0.3, 80, 40);
}

void drawWrinkles(Sketch& s, const Head& h, double amount) {
    const double ew = h.eyeHalf();
    // forehead
    for (int i = 0; i < 3; ++i) {
        // Each forehead line is 1.8 higher than the one before it and 0.05w narrower in
        // half-length: 0.45w, 0.40w, then 0.35w.
        const double y = h.eyeY() - ew * 2.6 - i * 1.8;
        const double half = h.w * (0.45 - i * 0.05);
        s.line(smoothOpen({{h.cx - half, y + 0.5},
                           {h.cx - half * 0.3, y - 0.3},
                           {h.cx + half * 0.3, y + 0.2},
                           {h.cx + half, y - 0.3}}),
               0.35 * amount, 0.4, 1);
    }
    // crow's feet
    for (int side : {-1, 1}) {
        // The crow's feet radiate from 1.3ew outside each eye centre in three short rays angled
        // up, level and down.
        const QPointF c = h.eye(side) + QPointF(side * ew * 1.3, 0);
        for (int i = -1; i <= 1; ++i)
            s.line(segment(c, c + QPointF(side * 1.6, i * 1.0)), 0.4 * amount, 0.35, 1, 0.05);
    }
    // The cheek lines are drawn at 0.45 of amount, so one call ages the whole face consistently.
    drawCheekLines(s, h, 0.45 * amount);
}

void drawCheekLines(Sketch& s, const Head& h, double dark) {
    const QPointF n = h.nose();
    const QPointF m = h.mouth();
    const double k = h.w / 15.0;
    for (int side : {-1, 1}) {
        // Each fold runs from beside the nose wing to just past the mouth corner. The corner
        // offset of 0.32w+2.2 clears a width-1 mouth by 2.2.
        const QPointF a = n + QPointF(side * 3.2 * k, -1.2);
        const QPointF b = m + QPointF(side * (h.w * 0.32 + 2.2), 1.2);
        // Pushing the midpoint 1.3 outward bows each fold away from the mouth.
        const QPointF mid = (a + b) / 2 + QPointF(side * 1.3, 0);
        s.line(curveThrough(a, mid, b), dark, 0.5, 1);
    }
}

QPainterPath torsoPath(const Head& h, double shoulderY, double halfWidth, double neckHalf) {
    const double cx = h.cx;
    // The neck opening sits 3.5 above shoulderY, and the shoulders round out to the full halfWidth
    // 6 below it.
    const double neckY = shoulderY - 3.5;
    QPainterPath p;
    p.moveTo(cx - neckHalf, neckY);
    p.cubicTo(cx - neckHalf - 7, shoulderY - 1, cx - halfWidth + 9, shoulderY - 1.5, cx - halfWidth,
              shoulderY + 6);
    // The sides run down to the fixed y of 96, flaring 3 more units. The bottom edge is therefore
    // at that absolute coordinate wherever the head is.
    p.cubicTo(cx - halfWidth - 2, shoulderY + 10, cx - halfWidth - 3, 88, cx - halfWidth - 3, 96);
    p.lineTo(cx + halfWidth + 3, 96);
    p.cubicTo(cx + halfWidth + 3, 88, cx + halfWidth + 2, shoulderY + 10, cx + halfWidth,
              shoulderY + 6);
    p.cubicTo(cx + halfWidth - 9, shoulderY - 1.5, cx + neckHalf + 7, shoulderY - 1, cx + neckHalf,
              neckY);
    p.closeSubpath();
    return p;
}

void drawStrands(Sketch& s, const Pts& roots, const Pts& tips, int count, double dark, double width,
                 double bend, double jitter) {
    const QPainterPath r = smoothOpen(roots);
    const QPainterPath t = smoothOpen(tips);
    for (int i = 0; i < count; ++i) {
        // Strand i takes its slot centre (i+0.5)/count with a random shift, clamped to the ends of
        // the root curve. The tip uses nearly the same fraction, so strands stay roughly parallel.
        const double u = std::clamp((i + 0.5 + s.rng().sym(0.4)) / count, 0.0, 1.0);
        const QPointF a = r.pointAtPercent(u);
        const QPointF b = t.pointAtPercent(std::clamp(u + s.rng().sym(0.015), 0.0, 1.0));
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        // Strands that are nearly zero length are skipped, because the normal below divides by
        // len.
        if (len < 0.1)
            continue;
        const QPointF nrm(-d.y() / len, d.x() / len);
        // The bend offset is proportional to strand length, so long and short strands curve by a
        // similar angle. Its sign is set by bend.
        const QPointF mid = (a + b) / 2 + nrm * (bend * len * s.rng().range(0.7, 1.3));
        s.line(quadPath(a, mid, b), dark * s.rng().range(0.7, 1.0), width * s.rng().range(0.8, 1.2),
               1, jitter);
    }
}

QPainterPath handPath(QPointF c, double degrees, double scale) {
    QPainterPath palm;
    // The hand is built in local units around the origin with the fingers pointing toward negative
    // y. Each finger rectangle reaches down to y=1, overlapping the palm top at -1.5, so united()
    // leaves no seams.
    palm.addRoundedRect(QRectF(-3.6, -1.5, 7.2, 6.8), 2.2, 2.2);
    QPainterPath hand = palm;
    // The finger lengths are unequal, and the two middle fingers are the longest.
    const double lens[4] = {4.6, 5.4, 5.1, 4.0};
    for (int i = 0; i < 4; ++i) {
        QPainterPath f;
        f.addRoundedRect(QRectF(-3.6 + i * 1.8, -1.0 - lens[i], 1.75, lens[i] + 2.0), 0.85, 0.85);
        hand = hand.united(f);
    }
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-1.0, -4.2, 1.9, 5.2), 0.9, 0.9);
    // The thumb is turned 40° about the origin and then shifted to the lower left of the palm.
    thumb = rotated(thumb, QPointF(0, 0), -40).translated(-3.2, 2.2);
    hand = hand.united(thumb);
    // QTransform applies these in reverse order to points: scale about the local origin, then
    // rotate, then move to c.
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    t.scale(scale, scale);
    return t.map(hand);
}

void drawHand(Sketch& s, QPointF c, double degrees, double scale, const Skin& skin, double shade) {
    const QPainterPath hand = handPath(c, degrees, scale);
    if (s.colour()) {
        s.fill(hand, skin.base);
        // The shadow gradient uses unrotated x, so the shading stays right-heavy however the hand
        // is turned.
        s.multiply(hand, sideShadow(c.x() - 3 * scale, c.x() + 4 * scale, skin.shadow));
    } else {
        s.blank(hand);
        s.hatch(hand, shade, kHatchAngle, 1.2, [c, scale](QPointF p) {
            return smoothstep(c.x() - 2 * scale, c.x() + 4 * scale, p.x());
        });
    }
    s.line(hand, 0.8, 0.6);
    // The same transform as in handPath is rebuilt here, so the finger separation lines land in
    // the same places on the hand.
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    t.scale(scale, scale);
    for (int i = 1; i < 4; ++i) {
        // The lines fall on the three boundaries between the four fingers, at -1.8, 0 and 1.8
        // local units, and run from the finger bases into the palm.
        const double x = -3.6 + i * 1.8 - 0.03;
        s.line(t.map(segment({x, -2.0}, {x, 0.6})), 0.5, 0.35, 1, 0.05);
    }
}

void drawDie(Sketch& s, QPointF c, double size, double degrees, int value, QColor body,
             QColor pip) {
    const double hs = size / 2;
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    QPainterPath face;
    face.addRoundedRect(QRectF(-hs, -hs, size, size), size * 0.2, size * 0.2);
    // The side is the face shifted 16% of size down and right. It is drawn first, so the face
    // covers all but a thickness edge.
    QPainterPath side = face.translated(size * 0.16, size * 0.16);
    const QPainterPath sideT = t.map(side);
    const QPainterPath faceT = t.map(face);
    if (s.colour()) {
        s.fill(sideT, body.darker(140));
        // The gradient runs across the rotated face's bounding box from top-left to bottom-right,
        // so the light direction does not turn with the die.
        QLinearGradient g(faceT.boundingRect().topLeft(), faceT.boundingRect().bottomRight());
        g.setColorAt(0, body.lighter(105));
        g.setColorAt(1, body.darker(110));
        s.fill(faceT, g);
    } else {
        s.blank(sideT);
        s.hatch(sideT, 0.6, kHatchAngle, 0.8);
        s.blank(faceT);
    }
    s.line(sideT, 0.6, 0.45, 1, 0.1);
    s.line(faceT, 0.85, 0.5, 1, 0.1);
    // Each row lists pip positions on a 3×3 grid of -1, 0 and 1 for that value. Row 0 is empty, so
    // value must be 0 to 6; 0 draws no pips.
    static const int kPips[7][6][2] = {
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    // A single pip is larger, at 0.15 of size instead of 0.1, and in colour mode it is red instead
    // of pip.
    const double r = size * (value == 1 ? 0.15 : 0.1);
    for (int i = 0; i < value; ++i) {
        // Grid units are 0.27 of size, so outer pips sit at 0.27·size from the centre, well inside
        // the 0.5·size half-width.
        const QPointF pp(kPips[value][i][0] * size * 0.27, kPips[value][i][1] * size * 0.27);
        const QColor pc = (value == 1 && s.colour()) ? QColor(200, 30, 30) : pip;
        s.blank(t.map(circlePath(pp, r)), pc);
    }
}
