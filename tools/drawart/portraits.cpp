// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portraits.h"

#include "face.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

// Drawn at 4x (2x for the large sizes, which have pixels enough), then scaled down smoothly.
int canvasFor(int size) {
    // Sizes below 180 are drawn at 4x and larger ones at 2x, so 90 and 180 both draw on a
    // 360-pixel canvas, and 200 on a 400-pixel one.
    return size * (size >= 180 ? 2 : 4);
}
// The default hatch angle in degrees, shared by most shading so that separate parts of one picture
// hatch in the same direction.
constexpr double kHatch = -55;
// The usual lead colour. Pictures that switch lead with setLead switch back to this; otherwise
// every later line would keep the temporary colour.
const QColor kInk(60, 38, 30);

// ============================================================ shared bits

// Loose graphite tone behind the sitter so a pale face stands off the paper.
void backdrop(Sketch& s, double dark, QPointF centre = {52, 44}, double rx = 40, double ry = 46) {
    const QPainterPath area = ellipsePath(centre, rx, ry);
    auto tone = [=](QPointF p) {
        // d is the distance from the centre measured in radii, so it is 1.0 on the ellipse's edge.
        // The tone stays 1 up to d = 0.5 and fades to 0 at the edge; d = 0.75 gives 0.5.
        const double d = std::hypot((p.x() - centre.x()) / rx, (p.y() - centre.y()) / ry);
        return 1.0 - smoothstep(0.5, 1.0, d);
    };
    // Two passes 20 degrees apart, the second at half darkness and wider spacing, so the strokes
    // cross where the tone is strongest.
    s.hatch(area, dark, kHatch, 1.8, tone, 0.5);
    s.hatch(area, dark * 0.5, kHatch + 20, 2.2, tone, 0.45);
}

void colourBackground(Sketch& s, QColor top, QColor bottom) {
    // The gradient spans the 90-unit height and the rectangle covers the whole 90 x 90 square, so
    // the white canvas is painted over completely.
    QLinearGradient g(0, 0, 0, 90);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPainterPath all;
    all.addRect(0, 0, 90, 90);
    s.fill(all, g);
}

// Pencil cloth: blank, hatch for tone (darker to the right), outline.
void cloth(Sketch& s, const QPainterPath& region, double dark, double angle = 70,
           double spacing = 1.5, double outline = 0.85) {
    // Every cloth helper keeps the same order: blank, then tone, then outline. The outline ends on
    // top, and the blanked region hides whatever was drawn there before.
    s.blank(region);
    if (dark > 0) {
        const QRectF b = region.boundingRect();
        // The tone factor runs from 0.5 at the left edge of the region's bounding box to 1 at its
        // right edge, so the right side comes out darker.
        s.hatch(region, dark, angle, spacing,
                [b](QPointF p) { return 0.5 + 0.5 * smoothstep(b.left(), b.right(), p.x()); });
    }
    s.line(region, outline, 0.8);
}

// Dark pencil cloth (black suits, coats): rubbed tone plus cross-hatching.
void darkCloth(Sketch& s, const QPainterPath& region, double dark) {
    s.blank(region);
    // A rubbed base at 30% of `dark` lies under the cross-hatching, whose factor rises from 0.6 at
    // the left of the region to 1 at the right.
    s.smudge(region, dark * 0.3);
    const QRectF b = region.boundingRect();
    s.crossHatch(region, dark, 65, 1.2,
                 [b](QPointF p) { return 0.6 + 0.4 * smoothstep(b.left(), b.right(), p.x()); });
    s.line(region, 0.9, 0.8);
}

// Colour cloth: gradient fill, shadow to the right, ink outline.
void paint(Sketch& s, const QPainterPath& region, QColor c, double shadow = 0.3) {
    const QRectF b = region.boundingRect();
    QLinearGradient g(b.left(), b.top(), b.right(), b.bottom());
    g.setColorAt(0, c.lighter(115));
    // `shadow` is a fraction of extra darkness for the lower-right corner: 0.3 gives darker(130)
    // and 0.1 gives darker(110). int() truncates the product.
    g.setColorAt(1, c.darker(100 + int(shadow * 100)));
    s.fill(region, g);
    s.line(region, 0.85, 0.7);
}

// White-to-shadow horizontal gradient, for multiply shading in colour.
QBrush sideShade(double x0, double x1, QColor shadow) {
    // Multiplying by white leaves a colour unchanged, so after s.multiply the left end (x0) stays
    // as painted and the right end (x1) is tinted by `shadow`. Beyond x1 the last colour
    // continues.
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, shadow);
    return g;
}

// A hair mass: blank it and give it a tone; strands are drawn over it.
void hairMass(Sketch& s, const QPainterPath& region, double tone, double angle = 75) {
    s.blank(region);
    // A smudge at 35% of the tone, then hatching at half the tone whose factor rises from 0.6 to 1
    // across the region, so a hair mass darkens towards the right before strands go over it.
    s.smudge(region, tone * 0.35);
    const QRectF b = region.boundingRect();
    s.hatch(region, tone * 0.5, angle, 1.1,
            [b](QPointF p) { return 0.6 + 0.4 * smoothstep(b.left(), b.right(), p.x()); });
}

// Pointed shirt collar either side of the neck, `y` at the neck line.
void shirtCollar(Sketch& s, double cx, double y, double spread, QColor fill = Qt::white,
                 double tone = 0.0) {
    for (int side : {-1, 1}) {
        // Both wings use the same four points, mirrored by `side`: from near the centre below the
        // neck line, up to 1.8 above it at 6.8 out, out to the tip at `spread`, and back down to
        // 8.5 below. A larger spread gives longer collar points.
        const QPainterPath wing = polyPath({{cx + side * 0.6, y + 6.5},
                                            {cx + side * 6.8, y - 1.8},
                                            {cx + side * spread, y + 2.5},
                                            {cx + side * (spread - 1.5), y + 8.5}},
                                           true);
        s.blank(wing, fill);
        // Hatching is added only for a positive tone; colour pictures pass a fill colour and leave
        // the tone at 0.
        if (tone > 0)
            s.hatch(wing, tone, kHatch, 1.2);
        s.line(wing, 0.8, 0.6);
    }
}

void necktie(Sketch& s, double cx, double y, double bottom, double dark, bool striped,
             double lean = 0) {
    // The knot is a trapezoid 4.6 units wide at `y`, narrowing to 3 units at y + 3.2, where the
    // blade begins.
    const QPainterPath knot =
        polyPath({{cx - 2.3, y}, {cx + 2.3, y}, {cx + 1.5, y + 3.2}, {cx - 1.5, y + 3.2}}, true);
    // The blade widens to ±3.4 three units above `bottom` and ends in a point at `bottom`. `lean`
    // shifts all three lower points sideways while the top stays under the knot.
    QPainterPath blade = polyPath({{cx - 1.5, y + 3.2},
                                   {cx + 1.5, y + 3.2},
                                   {cx + 3.4 + lean, bottom - 3},
                                   {cx + lean, bottom},
                                   {cx - 3.4 + lean, bottom - 3}},
                                  true);
    // The blade is drawn before the knot so the knot covers the blade's top edge.
    for (const QPainterPath& part : {blade, knot}) {
        // In colour the tie is plain red with no hatching; in pencil it is blank paper hatched to
        // `dark`.
        s.blank(part, s.colour() ? QColor(170, 30, 40) : QColor(Qt::white));
        if (!s.colour())
            s.hatch(part, dark, kHatch, 0.9);
        s.line(part, 0.85, 0.6);
    }
    if (striped && !s.colour())
        for (double t = y + 5; t < bottom - 2; t += 3.2) {
            QPainterPath band = polyPath(
                {{cx - 5, t}, {cx + 5, t - 2.5}, {cx + 5, t - 1.3}, {cx - 5, t + 1.2}}, true);
            s.smudge(band.intersected(blade), 0.5);
        }
}

QPainterPath heartPath(QPointF c, double r) {
    // The heart starts at its bottom point, 0.95r below c, and both lobes meet at the dip 0.4r
    // above c.
    QPainterPath p(c + QPointF(0, r * 0.95));
    p.cubicTo(c + QPointF(-r * 1.5, -r * 0.1), c + QPointF(-r * 0.7, -r * 1.3),
              c + QPointF(0, -r * 0.4));
    p.cubicTo(c + QPointF(r * 0.7, -r * 1.3), c + QPointF(r * 1.5, -r * 0.1),
              c + QPointF(0, r * 0.95));
    return p;
}

QPainterPath spadePath(QPointF c, double r) {
    // The spade's body is the heart turned upside down, starting from the top point, and a
    // triangular stem is added below it.
    QPainterPath p(c + QPointF(0, -r));
    p.cubicTo(c + QPointF(r * 1.5, r * 0.1), c + QPointF(r * 0.7, r * 1.1),
              c + QPointF(0, r * 0.4));
    p.cubicTo(c + QPointF(-r * 0.7, r * 1.1), c + QPointF(-r * 1.5, r * 0.1), c + QPointF(0, -r));
    p.addPolygon(QPolygonF({c + QPointF(0, r * 0.2), c + QPointF(r * 0.45, r * 1.15),
                            c + QPointF(-r * 0.45, r * 1.15)}));
    // simplified() merges the body and the stem into one path with no crossing edges, so a stroke
    // along it goes once round the whole shape.
    return p.simplified();
}

QPainterPath starPath(QPointF c, double r, double inner = 0.45, int points = 5) {
    Pts pts;
    for (int i = 0; i < points * 2; ++i) {
        // The points start at -90 degrees, straight up because y points down, and step by
        // pi/points; 5 points give 10 vertices 36 degrees apart.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        // Even vertices lie on radius r and odd ones on r*inner, which makes the notches between
        // the points.
        const double rr = (i % 2) ? r * inner : r;
        pts.push_back(c + QPointF(std::cos(a) * rr, std::sin(a) * rr));
    }
    return polyPath(pts, true);
}

// A playing card; `spade` chooses the suit, an ace either way.
void playingCard(Sketch& s, QPointF c, double degrees, bool spade, double scale = 1.0) {
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    // A QTransform applies the last-called operation to a point first, so the card is scaled, then
    // rotated, then moved to c.
    t.scale(scale, scale);
    QPainterPath card;
    // The card is 10 x 14 units, centred on its own origin, so `c` is the card's centre.
    card.addRoundedRect(QRectF(-5, -7, 10, 14), 1.2, 1.2);
    s.blank(t.map(card), s.colour() ? QColor(252, 250, 244) : QColor(Qt::white));
    s.line(t.map(card), 0.85, 0.55, 2, 0.15);
    const QPainterPath suit = spade ? spadePath({0, 0.5}, 2.6) : heartPath({0, 0.5}, 2.6);
    if (s.colour())
        s.fill(t.map(suit), spade ? QColor(20, 20, 25) : QColor(210, 30, 40));
    else
        s.smudge(t.map(suit), spade ? 0.85 : 0.55);
    s.line(t.map(suit), 0.7, 0.35, 1, 0.05);
    // "A" in the corner
    QPainterPath a(QPointF(-4.1, -3.6));
    a.lineTo(-3.3, -6.2);
    a.lineTo(-2.5, -3.6);
    a.moveTo(-3.8, -4.6);
    a.lineTo(-2.8, -4.6);
    s.line(t.map(a), 0.9, 0.4, 1, 0.02);
}

// ============================================================ 0 職業賭徒

void professionalGambler(Sketch& s) {
    // The backdrop is centred to the right of the face at (58, 40), so most of the tone sits
    // behind the sitter's right side.
    backdrop(s, 0.5, {58, 40});
    Head h;
    h.w = 15;
    h.h = 21;
    h.jaw = 0.74;
    h.chin = 0.3;
    const double cx = h.cx;
    // P(dx, dy) gives a point relative to the face centre, here (45, 41), so features can be
    // placed in face coordinates.
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // shabby jacket over a crumpled open shirt
    const QPainterPath body = torsoPath(h, 73, 39, 7);
    // The jacket goes down first; the shirt, lapels, neck and head are then layered over it in
    // drawing order.
    cloth(s, body, 0.5, 70, 1.4);
    const QPainterPath shirt =
        polyPath({{cx - 8, 66}, {cx + 8, 66}, {cx + 1, 92}, {cx - 1, 92}}, true);
    s.blank(shirt);
    s.hatch(shirt, 0.15, kHatch, 1.6);
    // The lapels are mirrored by side. The right one is hatched darker (0.6 against 0.4), matching
    // the darker right side of the cloth.
    for (int side : {-1, 1}) {
        const QPainterPath lapel = polyPath({{cx + side * 8, 65},
                                             {cx + side * 15, 73},
                                             {cx + side * 12.5, 75},
                                             {cx + side * 15.5, 79},
                                             {cx + side * 2, 93},
                                             {cx + side * 1, 92}},
                                            true);
        s.blank(lapel);
        s.hatch(lapel, side > 0 ? 0.6 : 0.4, 70, 1.3);
        s.line(lapel, 0.85, 0.75);
        const QPainterPath collar = polyPath(
            {{cx + side * 6.5, 63.5}, {cx + side * 11.5, 71}, {cx + side * 3.5, 72.5}}, true);
        s.blank(collar);
        s.line(collar, 0.75, 0.6);
    }
    // elbow-style patch with stitches, and creases
    QPainterPath patch;
    patch.addRoundedRect(QRectF(11, 80, 8, 7), 1.5, 1.5);
    s.blank(patch);
    s.crossHatch(patch, 0.4, 20, 1.0);
    s.line(patch, 0.85, 0.6);
    // Five short slanted stitches, 1.9 units apart, run along the patch's top edge at y 80.
    for (int i = 0; i < 5; ++i)
        s.line(segment({10.5 + i * 1.9, 79.3}, {11.3 + i * 1.9, 80.7}), 0.75, 0.3, 1, 0.05);
    s.line(quadPath({70, 78}, {73, 84}, {71, 90}), 0.55, 0.5, 1);
    s.line(quadPath({20, 75}, {23, 78}, {22, 84}), 0.5, 0.5, 1);

    // The neck, ears and head come after the clothes, so they cover the torso's neck opening; the
    // features then go on top of the head.
    drawNeck(s, h, 6.2, 70);
    drawEars(s, h);
    drawHead(s, h, 0.45);
    drawStubble(s, h, 0.45);
    drawEyes(s, h, Eyes::Tired, {0.15, 0.3});
    drawBrows(s, h, -0.6, -1.4, 1.3);
    drawNose(s, h, Nose::Long);
    drawMouth(s, h, Mouth::Frown, 0.85);
    drawCheekLines(s, h, 0.45);

    // a cigarette drooping from the corner of the mouth, smoke rising
    const QPointF m = h.mouth() + QPointF(-3.2, 0.8);
    QPainterPath cig;
    // The cigarette is a 12 x 1.7 strip ending at m, then turned -24 degrees about m.
    cig.addRect(QRectF(m.x() - 12, m.y() - 0.8, 12, 1.7));
    cig = rotated(cig, m, -24);
    s.blank(cig);
    s.line(cig, 1.0, 0.55, 1);
    // `turn` repeats the -24-degree turn about m to find the far end. QTransform maps (-12, 0) to
    // about (-10.96, 4.88), so the tip lands near (30.8, 60.1), below the mouth, which makes the
    // droop.
    QTransform turn;
    turn.translate(m.x(), m.y());
    turn.rotate(-24);
    const QPointF tip = turn.map(QPointF(-12, 0));
    // The ash end is a small grey ellipse 11.2 units along the cigarette, mapped by the same
    // transform so it turns with it.
    s.blank(turn.map(ellipsePath({-11.2, 0}, 1.1, 0.95)), QColor(60, 60, 60));
    // The smoke wavers upward from the tip for about 19 units.
    s.line(smoothOpen({tip + QPointF(0, -1), tip + QPointF(-1.5, -4), tip + QPointF(0.5, -7),
                       tip + QPointF(-1, -11), tip + QPointF(1, -15), tip + QPointF(0, -19)}),
           0.45, 0.5, 2, 0.4);

    // greasy hair with a limp fringe
    const QPainterPath hair =
        smoothClosed({P(-h.w - 0.8, -1), P(-h.w - 2.0, -12), P(-8, -h.h - 3.5), P(4, -h.h - 4.5),
                      P(h.w + 2.0, -12), P(h.w + 0.6, 0), P(h.w - 2.0, -11), P(8, -15), P(3, -16),
                      P(-1, -13.5), P(-5, -15.5), P(-h.w + 1.5, -9)});
    // The hair outline runs from the left temple over the crown to the right side, then back along
    // a ragged hairline 13 to 16 units above the face centre, forming the fringe. The mass is
    // toned before the strands and outlined last.
    hairMass(s, hair, 0.7);
    // Three sets of strands: the fringe falling from the crown to the hairline, then the left and
    // right sides. The bend signs are mirrored so each side curves outward.
    drawStrands(s, {P(-4, -h.h - 2.5), P(2, -h.h - 3.5), P(8, -h.h - 2)},
                {P(-10, -13), P(-1, -13.5), P(11, -13)}, 30, 0.8, 0.5, 0.1);
    drawStrands(s, {P(-6, -h.h - 2), P(-12, -h.h + 4)}, {P(-h.w - 1, -9), P(-h.w, -1)}, 10, 0.8,
                0.5, -0.1);
    drawStrands(s, {P(7, -h.h - 2), P(12, -h.h + 4)}, {P(h.w + 1, -9), P(h.w, 0)}, 10, 0.8, 0.5,
                0.1);
    s.line(hair, 0.8, 0.7);

    // sunglasses pushed up on the head, resting on the hairline
    const double gy = h.cy - 14.8;
    // The glasses' line is gy = 41 - 14.8 = 26.2, up on the hair. The lenses are 9.2 x 5.6,
    // centred 6.8 either side of cx.
    for (int side : {-1, 1}) {
        QPainterPath lens;
        lens.addRoundedRect(QRectF(cx + side * 6.8 - 4.6, gy - 2.8, 9.2, 5.6), 2.6, 2.6);
        s.blank(lens);
        s.smudge(lens, 0.8);
        s.line(lens, 1.0, 0.9);
        // A light ellipse up and to the left inside each lens is its glint.
        s.blank(ellipsePath({cx + side * 6.8 - 2.0, gy - 1.2}, 1.6, 0.7), QColor(230, 230, 230));
        // Each arm curves outward and down from the lens edge to 16.2 units from the centre, past
        // the sides of the head.
        s.line(quadPath({cx + side * 11.3, gy - 0.8}, {cx + side * 14.5, gy + 0.5},
                        {cx + side * 16.2, gy + 4}),
               0.9, 0.6, 1);
    }
    // The bridge arches 2.2 units above gy between the two inner lens edges.
    s.line(quadPath({cx - 2.3, gy - 1}, {cx, gy - 2.2}, {cx + 2.3, gy - 1}), 0.95, 0.8, 1);
}

// ============================================================ 1 賭瓜你

void melonSeller(Sketch& s) {
    // The backdrop sits left of the face this time, clear of the melon on the right.
    backdrop(s, 0.3, {40, 40});
    Head h;
    h.cy = 44;
    h.w = 17;
    h.h = 19;
    h.jaw = 0.86;
    h.chin = 0.45;
    h.cheek = 1.04;
    const double cx = h.cx;

    // singlet and a towel round the neck
    const QPainterPath body = torsoPath(h, 75, 38, 8);
    // The light tone (0.2) and wide spacing keep the singlet pale against the melon and towel.
    cloth(s, body, 0.2, 70, 1.7);
    for (int side : {-1, 1}) {
        // Each towel end starts as an open curve down its outer edge; lineTo and quadTo then come
        // back up the inner edge and close it into a band.
        QPainterPath towel = smoothOpen({{cx + side * 7.5, 66},
                                         {cx + side * 13, 71},
                                         {cx + side * 12, 82},
                                         {cx + side * 11, 92}});
        towel.lineTo(cx + side * 5, 92);
        towel.quadTo(QPointF(cx + side * 6, 80), QPointF(cx + side * 3, 70));
        towel.closeSubpath();
        s.blank(towel);
        // Texture lines run across each towel end every 4 units from y 74 to 90, five per side.
        for (double y = 74; y < 92; y += 4)
            s.line(segment({cx + side * 5.5, y}, {cx + side * 12, y + 0.4}), 0.35, 0.4, 1, 0.1);
        s.line(towel, 0.8, 0.6);
    }

    // the melon he used to sell, held up by his shoulder
    const QPointF mc(69, 76);
    // The melon is a 15 x 13 ellipse centred at (69, 76), low on the right shoulder.
    const QPainterPath melon = ellipsePath(mc, 15, 13);
    s.blank(melon);
    // There are seven stripes, 4.3 units apart, centred on the melon.
    for (int i = -3; i <= 3; ++i) {
        QPainterPath stripe;
        const double x = mc.x() + i * 4.3;
        // The bulge grows with the stripe's offset from centre: the outer stripe at 12.9 units
        // bows 4.5 further out, so the stripes curve round the melon's shape.
        const double bulge = (x - mc.x()) * 0.35;
        stripe.moveTo(x - 1.3, mc.y() - 13);
        stripe.cubicTo(x - 2.4 + bulge, mc.y() - 5, x - 0.3 + bulge, mc.y() + 5, x - 1.3,
                       mc.y() + 13);
        stripe.lineTo(x + 1.3, mc.y() + 13);
        stripe.cubicTo(x + 0.3 + bulge, mc.y() + 5, x + 2.4 + bulge, mc.y() - 5, x + 1.3,
                       mc.y() - 13);
        stripe.closeSubpath();
        // Each stripe shape spans the melon's full height and is cut to the ellipse before it is
        // toned.
        const QPainterPath st = stripe.intersected(melon);
        s.smudge(st, 0.35);
        s.hatch(st, 0.75, 80, 0.8);
    }
    // The shading is measured along a diagonal, x plus half the drop below the centre. It is 0 at
    // mc.x - 4 and full at mc.x + 14, so the lower right is darkest; point (77, 76) gives
    // smoothstep(65, 83, 77), about 0.74.
    s.hatch(melon, 0.45, kHatch, 1.2, [mc](QPointF p) {
        return smoothstep(mc.x() - 4, mc.x() + 14, p.x() + (p.y() - mc.y()) * 0.5);
    });
    // A blank ellipse up and to the left is the melon's highlight, set after the shading so it
    // stays light.
    s.blank(ellipsePath(mc + QPointF(-6, -6), 3, 1.8), QColor(235, 235, 235));
    s.line(melon, 0.9, 0.8);
    s.line(quadPath(mc + QPointF(-1, -13), mc + QPointF(0, -15.5), mc + QPointF(1.8, -15.5)), 0.85,
           0.8, 1);
    // The hand is drawn after the melon, so it sits over the melon's left side.
    drawHand(s, {56.5, 77}, 95, 1.05);

    drawNeck(s, h, 7.5, 70);
    drawEars(s, h, {}, 1.1);
    drawHead(s, h, 0.28);
    drawEyes(s, h, Eyes::Happy);
    drawBrows(s, h, 1.2, -0.5, 1.4);
    drawNose(s, h, Nose::Broad);
    drawMouth(s, h, Mouth::Grin, 1.15);
    // The cheek patches sit below and outside each eye. With w 17 and cy 44, eye(side) is (45 ±
    // 7.14, 44.57), so each centre c is (45 ± 8.64, 51.07).
    for (int side : {-1, 1}) {
        const QPointF c = h.eye(side) + QPointF(side * 1.5, 6.5);
        // The tone is full within 0.5 of c and fades to nothing at radius 2.8, giving a soft round
        // patch.
        s.hatch(circlePath(c, 2.8), 0.35, kHatch, 0.9, [c](QPointF p) {
            return 1.0 - smoothstep(0.5, 2.8, std::hypot(p.x() - c.x(), p.y() - c.y()));
        });
    }
    // short hair at the sides under the hat
    for (int side : {-1, 1}) {
        // Side tufts are outlined through five points from inside the face edge to 1.3 beyond it,
        // between 11 above the centre and 1 below it.
        const QPainterPath sideHair = smoothClosed({{cx + side * (h.w - 1.5), h.cy - 11},
                                                    {cx + side * (h.w + 1.3), h.cy - 9},
                                                    {cx + side * (h.w + 0.6), h.cy},
                                                    {cx + side * (h.w - 0.8), h.cy + 1},
                                                    {cx + side * (h.w - 1.4), h.cy - 6}});
        s.blank(sideHair);
        s.hatch(sideHair, 0.85, 80, 0.8);
        s.line(sideHair, 0.6, 0.5, 1);
    }

    // straw hat, pushed back, woven texture and a dark band
    const double brimY = h.top() + 7;
    // brimY is 44 - 19 + 7 = 32. The brim's shadow is the head cut to an ellipse just below the
    // brim, hatched before the hat so the brim covers its upper part.
    const QPainterPath brimShadow =
        headPath(h).intersected(ellipsePath({cx, brimY + 1.5}, 20, 5.5));
    s.hatch(brimShadow, 0.75, kHatch, 0.9);
    // The brim is a 28 x 6.8 ellipse tilted -4 degrees about its centre; the crown and band are
    // turned the same way about the same point.
    QPainterPath brim = rotated(ellipsePath({cx, brimY}, 28, 6.8), {cx, brimY}, -4);
    s.blank(brim);
    s.crossHatch(brim, 0.25, 20, 1.4);
    // Thirty weave spokes run from 55% to 97% of the brim's radii, each turned with the brim.
    for (int i = 0; i < 30; ++i) {
        const double a = i * std::numbers::pi * 2 / 30;
        const QPointF d(std::cos(a) * 28, std::sin(a) * 6.8);
        s.line(rotated(segment(QPointF(cx, brimY) + d * 0.55, QPointF(cx, brimY) + d * 0.97),
                       {cx, brimY}, -4),
               0.4, 0.35, 1, 0.05);
    }
    s.line(brim, 0.9, 0.8);
    // The crown is built level and rotated afterwards, so its base stays matched to the tilted
    // brim.
    QPainterPath crown;
    crown.moveTo(cx - 14.5, brimY + 0.5);
    crown.cubicTo(cx - 15.5, brimY - 10, cx - 9, brimY - 14.5, cx + 1, brimY - 14.5);
    crown.cubicTo(cx + 11, brimY - 14.5, cx + 15.5, brimY - 10, cx + 14, brimY - 0.5);
    crown.quadTo(cx, brimY + 3, cx - 14.5, brimY + 0.5);
    crown = rotated(crown, {cx, brimY}, -4);
    s.blank(crown);
    s.crossHatch(crown, 0.28, 25, 1.3);
    // This pass adds tone from cx to cx + 14, so the crown's right half is darker.
    s.hatch(crown, 0.4, kHatch, 1.1, [cx](QPointF p) { return smoothstep(cx, cx + 14, p.x()); });
    QPainterPath band;
    band.moveTo(cx - 15, brimY - 3.8);
    band.quadTo(cx, brimY - 0.8, cx + 14.5, brimY - 4.8);
    band.lineTo(cx + 14.3, brimY - 0.8);
    band.quadTo(cx, brimY + 3, cx - 14.5, brimY + 0.3);
    band.closeSubpath();
    // The band is turned like the crown and cut to it, so its ends do not stick out past the
    // crown's outline.
    s.smudge(rotated(band, {cx, brimY}, -4).intersected(crown), 0.7);
    s.line(crown, 0.9, 0.8);
}

// ============================================================ 2 賭你個頭

void holeyHead(Sketch& s) {
    // The backdrop sits slightly right and low, behind the broad head.
    backdrop(s, 0.35, {50, 46});
    Head h;
    h.cy = 44;
    h.w = 18;
    h.h = 20.5;
    h.jaw = 0.88;
    h.chin = 0.5;
    h.cheek = 1.05;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // striped polo shirt with a collar and buttons
    const QPainterPath body = torsoPath(h, 76, 38, 8.5);
    s.blank(body);
    // The stripes start at 74 and repeat every 4.2 units: 74, 78.2, 82.4, 86.6, 90.8. Each is a
    // full-width band 1.8 tall, cut to the body before hatching.
    for (double y = 74; y < 92; y += 4.2) {
        QPainterPath stripe;
        stripe.addRect(QRectF(0, y, 90, 1.8));
        s.hatch(stripe.intersected(body), 0.6, 70, 0.9);
    }
    // A second pass over the whole shirt adds tone from x 45 to 85, shading the right side over
    // the stripes.
    s.hatch(body, 0.3, kHatch, 1.5, [](QPointF p) { return smoothstep(45, 85, p.x()); });
    s.line(body, 0.85, 0.8);
    const QPainterPath placket =
        polyPath({{cx - 2, 70}, {cx + 2, 70}, {cx + 2, 86}, {cx - 2, 86}}, true);
    s.blank(placket);
    s.line(placket, 0.7, 0.5);
    for (double y : {75.0, 80.0})
        s.line(circlePath({cx, y}, 0.8), 0.8, 0.45, 1);
    // The collar is drawn after the placket, so its points cover the placket's top.
    shirtCollar(s, cx, 69, 13.5);

    // The wide neck (half width 8) and cheek 1.05 give a heavier build than the default head.
    drawNeck(s, h, 8, 71);
    drawEars(s, h, {}, 1.1);
    drawHead(s, h, 0.3);
    // shine on the bald dome
    s.blank(ellipsePath(P(-6, -h.h + 5), 4.5, 2.2), QColor(255, 255, 255));
    s.line(quadPath(P(-10, -h.h + 7.5), P(-8, -h.h + 3), P(-2, -h.h + 2.5)), 0.25, 0.5, 1);
    // a bump and a few worry lines
    for (int i = 0; i < 2; ++i)
        s.line(smoothOpen({P(-6, -8.5 - i * 2), P(-2, -9.2 - i * 2), P(2, -8.8 - i * 2),
                           P(6, -9.4 - i * 2)}),
               0.35, 0.4, 1);

    // tufts of hair left above the ears and a sad comb-over
    for (int side : {-1, 1}) {
        // The tufts reach from inside the face edge to 2.6 units beyond it, between 9 above the
        // centre and 2 below, over where the ears sit.
        const QPainterPath tuft = smoothClosed(
            {P(side * (h.w - 3), -9), P(side * (h.w + 1.8), -8.5), P(side * (h.w + 2.6), -3),
             P(side * (h.w + 1.2), 2), P(side * (h.w - 0.5), 0), P(side * (h.w - 1.5), -5)});
        hairMass(s, tuft, 0.75);
        drawStrands(s, {P(side * (h.w - 2.5), -8.5), P(side * (h.w + 0.5), -8)},
                    {P(side * (h.w + 0.2), 1.5), P(side * (h.w + 2.2), -2)}, 8, 0.8, 0.45,
                    side * 0.1);
        s.line(tuft, 0.65, 0.5, 1);
    }
    // The comb-over is four strands arching from the left temple over the bald top. Each one
    // starts 1.2 units higher and ends one unit further right than the last.
    for (int i = 0; i < 4; ++i)
        s.line(smoothOpen({P(-h.w + 1, -8 - i * 1.2), P(-8, -h.h + 2 - i * 0.5),
                           P(2, -h.h - 1.5 + i * 0.3), P(5 + i, -h.h - 0.5 + i * 0.6)}),
               0.8, 0.45, 1, 0.15);

    // criss-cross sticking plasters on the crown, another on the forehead
    auto plaster = [&](QPointF c, double len, double wid, double deg) {
        // The plaster strip has rounded ends of radius wid/2 and is turned `deg` degrees about c.
        QPainterPath strip;
        strip.addRoundedRect(QRectF(c.x() - len / 2, c.y() - wid / 2, len, wid), wid / 2, wid / 2);
        strip = rotated(strip, c, deg);
        s.blank(strip);
        // Hatching at deg + 90 runs across the strip, whatever its own angle.
        s.hatch(strip, 0.22, deg + 90, 1.0);
        s.line(strip, 0.9, 0.65);
        QPainterPath pad;
        // The pad covers the middle 32% of the length, inset 0.3 from each long edge, and is
        // turned with the strip.
        pad.addRect(QRectF(c.x() - len * 0.16, c.y() - wid / 2 + 0.3, len * 0.32, wid - 0.6));
        pad = rotated(pad, c, deg);
        s.blank(pad);
        s.flecks(pad, 25, 0.6, 0.3, 0.4, 0, 180);
        s.line(pad, 0.6, 0.4, 1);
    };
    // Two strips at the same centre, turned +35 and -35 degrees, cross to form an X.
    plaster(P(5, -h.h + 3.5), 13, 4, 35);
    plaster(P(5, -h.h + 3.5), 13, 4, -35);
    plaster(P(-7.5, -h.h + 9), 8, 3, -15);

    // The gaze is up and to the right (0.2, -0.55), and the brows are raised 1.8 with a worried
    // slant.
    drawEyes(s, h, Eyes::Normal, {0.2, -0.55});
    drawBrows(s, h, 1.8, -1.6, 1.3);
    drawNose(s, h, Nose::Button);
    drawMouth(s, h, Mouth::Open, 0.9);
    // a drop of nervous sweat
    QPainterPath drop(P(-h.w + 2, -6));
    // The sweat drop is two quadratic curves from its top point down and back, a teardrop beside
    // the left temple.
    drop.quadTo(P(-h.w + 0.2, -2.5), P(-h.w + 1.3, -1.8));
    drop.quadTo(P(-h.w + 3, -2.5), P(-h.w + 2, -6));
    s.blank(drop);
    s.line(drop, 0.7, 0.45, 1);
}

// ============================================================ 3 賭鬼

void gamblingGhost(Sketch& s) {
    // darker surround so the pale face glows
    backdrop(s, 0.75, {45, 45}, 48, 50);
    // The gloom is a radial tint from 40/255 black at the centre to clear at radius 55, laid over
    // the backdrop before anything else.
    QRadialGradient gloom(QPointF(45, 45), 55);
    gloom.setColorAt(0, QColor(0, 0, 0, 40));
    gloom.setColorAt(1, QColor(0, 0, 0, 0));
    s.fill(circlePath({45, 45}, 55), gloom);
    Head h;
    // The narrow, long face (w 13, h 21.5) with jaw 0.6 and chin 0.26 gives a gaunt, pointed head.
    h.w = 13;
    h.h = 21.5;
    h.jaw = 0.6;
    h.chin = 0.26;
    h.cheek = 0.88;
    h.cy = 40;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // long lank hair behind the head and shoulders
    const QPainterPath backHair = smoothClosed(
        {P(0, -h.h - 4), P(h.w + 5, -h.h + 4), P(h.w + 8, 8), P(h.w + 12, 30), P(h.w + 9, 44),
         P(0, 40), P(-h.w - 9, 44), P(-h.w - 12, 30), P(-h.w - 8, 8), P(-h.w - 5, -h.h + 4)});
    // The back hair is drawn before the robe and face, so everything else covers it. It reaches 44
    // units below the face centre, past the shoulders.
    hairMass(s, backHair, 1.0, 85);
    // Strands on each side run down the length of the back hair, with mirrored bend signs.
    drawStrands(s, {P(-h.w - 4, -10), P(-h.w - 7, 10), P(-h.w - 10, 30)},
                {P(-h.w - 7, 20), P(-h.w - 11, 35), P(-h.w - 9, 44)}, 18, 0.9, 0.5, -0.05);
    drawStrands(s, {P(h.w + 4, -10), P(h.w + 7, 10), P(h.w + 10, 30)},
                {P(h.w + 7, 20), P(h.w + 11, 35), P(h.w + 9, 44)}, 18, 0.9, 0.5, 0.05);

    // pale burial robe, crossed at the front, ragged
    const QPainterPath body = torsoPath(h, 74, 33, 6);
    // The robe is barely hatched (0.2), so it stays pale.
    s.blank(body);
    s.hatch(body, 0.2, 80, 1.6);
    s.line(body, 0.75, 0.7);
    // The long front edge runs from the left of the neck down to the right; the shorter one stops
    // at 80, where it meets the long edge.
    s.line(polyPath({{cx - 6, 69}, {cx + 8, 92}}), 0.8, 0.7);
    s.line(polyPath({{cx + 6, 69}, {cx - 1, 80}}), 0.8, 0.7);
    // Short hooked strokes along the bottom of the robe make its ragged fringe.
    for (double x : {20.0, 30.0, 62.0, 72.0})
        s.line(quadPath({x, 80}, {x + 2, 85}, {x + 0.5, 91}), 0.4, 0.45, 1);

    // hair hanging down over the shoulders in front
    for (int side : {-1, 1}) {
        // The front locks start just inside the face edge (h.w - 1). The head is drawn after them
        // and covers that inner part, so the hair appears to fall from behind the cheeks.
        const QPainterPath lock = smoothClosed({P(side * (h.w - 1), 0), P(side * (h.w + 3), 12),
                                                P(side * (h.w + 7), 30), P(side * (h.w + 4), 45),
                                                P(side * (h.w + 1), 34), P(side * (h.w - 2), 18)});
        hairMass(s, lock, 0.9, 85);
        drawStrands(s, {P(side * (h.w - 1), 0), P(side * (h.w + 2), 2)},
                    {P(side * (h.w + 1.5), 40), P(side * (h.w + 6), 38)}, 12, 0.9, 0.5,
                    side * 0.06);
    }

    // A thin neck (half width 4.8) and very light head shading (0.18) keep the face pale against
    // the dark surround.
    drawNeck(s, h, 4.8, 68);
    drawHead(s, h, 0.18);
    // sunken cheeks and temples
    for (int side : {-1, 1}) {
        // Each hollow is an ellipse below the cheekbone, cut to the head outline so its shading
        // stays on the face.
        const QPainterPath hollow =
            ellipsePath(P(side * 8.5, 8), 3.2, 5.5).intersected(headPath(h));
        // The distance from the hollow's centre counts the vertical offset at 0.6, so the fall-off
        // stretches up and down: full tone within 0.5, none by 4.5. `side` is captured by value
        // for each pass.
        s.hatch(hollow, 0.45, kHatch, 0.9, [&, side](QPointF p) {
            return 1.0 -
                   smoothstep(0.5, 4.5,
                              std::hypot(p.x() - (cx + side * 8.5), (p.y() - h.cy - 8) * 0.6));
        });
        s.line(quadPath(P(side * 6.5, 3), P(side * 8.5, 9), P(side * 7, 15)), 0.45, 0.45, 1);
    }
    drawEyes(s, h, Eyes::Hollow);
    drawNose(s, h, Nose::Long);
    // a thin, gaping mouth
    const QPointF m = h.mouth() + QPointF(0, 1);
    // h.mouth() is (45, 40 + 0.64*21.5) = (45, 53.76), so the dark gaping ellipse is centred at y
    // 54.76.
    QPainterPath mouth = ellipsePath(m, 3.2, 2.4);
    s.blank(mouth, QColor(60, 60, 60));
    s.line(mouth, 0.85, 0.6);

    // hair parted in the middle, strands over the brow and cheeks
    const QPainterPath fringe =
        smoothClosed({P(0, -h.h - 3.5), P(h.w + 1, -h.h + 5), P(h.w + 1.5, 2), P(h.w - 1.5, 4),
                      P(h.w - 3, -8), P(1, -h.h + 4), P(-h.w + 3, -8), P(-h.w + 1.5, 4),
                      P(-h.w - 1.5, 2), P(-h.w - 1, -h.h + 5)});
    // The fringe is drawn after the face features, so it falls over the brow. It is parted at the
    // centre, with the parting point pulled down to 4 units below the top.
    hairMass(s, fringe, 1.0, 85);
    // Each side's strands run from near the parting down to the cheek; the bends are mirrored so
    // both sides sweep outward.
    drawStrands(s, {P(-0.5, -h.h - 2), P(-h.w, -h.h + 6)}, {P(-h.w + 3, -6), P(-h.w - 0.5, 3)}, 12,
                0.95, 0.5, 0.1);
    drawStrands(s, {P(0.5, -h.h - 2), P(h.w, -h.h + 6)}, {P(h.w - 3, -6), P(h.w + 0.5, 3)}, 12,
                0.95, 0.5, -0.1);
    // a stray lock straggling down over one eye
    s.line(smoothOpen({P(2, -h.h + 3), P(4.5, -10), P(4, -3), P(6, 2)}), 0.85, 0.6, 1);

    // will-o'-the-wisp drifting by: a ball of pale fire with flickering tongues
    const QPointF f(14, 30);
    // The flame is seven cubic segments: from the left of the base up three tongues (peaks 12, 17
    // and 11 above f) and back along a rounded bottom.
    QPainterPath flame(f + QPointF(-4.5, 0));
    flame.cubicTo(f + QPointF(-5.5, -4), f + QPointF(-4, -7), f + QPointF(-3.5, -12));
    flame.cubicTo(f + QPointF(-2, -9), f + QPointF(-1, -8), f + QPointF(0, -8.5));
    flame.cubicTo(f + QPointF(0, -12), f + QPointF(1.5, -14), f + QPointF(1, -17));
    flame.cubicTo(f + QPointF(3.5, -13), f + QPointF(4, -10), f + QPointF(3.5, -7));
    flame.cubicTo(f + QPointF(4.5, -8), f + QPointF(5.5, -9), f + QPointF(6, -11));
    flame.cubicTo(f + QPointF(6.5, -7), f + QPointF(5.5, -3), f + QPointF(4.5, 0));
    flame.cubicTo(f + QPointF(4, 4), f + QPointF(-4, 4), f + QPointF(-4.5, 0));
    flame.closeSubpath();
    s.blank(flame);
    // The hatching darkens with distance from f: none within 2.5, full by 8, so the core of the
    // flame stays pale.
    s.hatch(flame, 0.4, 80, 0.9, [f](QPointF p) {
        return smoothstep(2.5, 8, std::hypot(p.x() - f.x(), p.y() - f.y()));
    });
    s.line(flame, 0.85, 0.55);
    QPainterPath core(f + QPointF(-2, 0.5));
    core.cubicTo(f + QPointF(-2.5, -3), f + QPointF(0, -4), f + QPointF(0.5, -6.5));
    core.cubicTo(f + QPointF(2, -4), f + QPointF(2.5, -2), f + QPointF(2, 0.5));
    core.cubicTo(f + QPointF(1.5, 2), f + QPointF(-1.5, 2), f + QPointF(-2, 0.5));
    s.line(core, 0.4, 0.45, 1);
    // Seven sparks at angles pi*(0.1 + 0.3i), from 18 to 342 degrees in 54-degree steps. Each is a
    // dash 9 to 11 units from a point 3 above f.
    for (int i = 0; i < 7; ++i) {
        const double a = std::numbers::pi * (0.1 + i * 0.3);
        const QPointF d(std::cos(a), std::sin(a));
        s.line(segment(f + QPointF(0, -3) + d * 9, f + QPointF(0, -3) + d * 11), 0.35, 0.4, 1,
               0.05);
    }
}

// ============================================================ 4 賭命

void desperado(Sketch& s) {
    backdrop(s, 0.45, {55, 42});
    Head h;
    h.cy = 42;
    h.w = 17;
    h.h = 20;
    // Jaw 0.95 and chin 0.52 give the squarest jaw of these heads.
    h.jaw = 0.95;
    h.chin = 0.52;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // bare muscular shoulders in a vest, a chain and a tattoo
    const QPainterPath body = torsoPath(h, 73, 41, 10);
    s.blank(body);
    // The skin tone rises from 0.3 at the left to full at x 86, so the bare shoulders are shaded
    // more on the right.
    s.hatch(body, 0.35, kHatch, 1.3,
            [](QPointF p) { return 0.3 + 0.7 * smoothstep(45, 86, p.x()); });
    s.line(body, 0.9, 0.85);
    QPainterPath vest;
    // The vest has a U-shaped opening down to y 89 at the centre, sides out to the arm holes, and
    // a base below the canvas at 96. It is cut to the body before the cloth is drawn.
    vest.moveTo(cx - 17, 73);
    vest.quadTo(cx - 12, 88, cx, 89);
    vest.quadTo(cx + 12, 88, cx + 17, 73);
    vest.lineTo(cx + 22, 74);
    vest.lineTo(cx + 25, 96);
    vest.lineTo(cx - 25, 96);
    vest.lineTo(cx - 22, 74);
    vest.closeSubpath();
    cloth(s, vest.intersected(body), 0.55, 80, 1.1);
    // Each muscle line is a short curve on the upper arm, mirrored left and right.
    s.line(quadPath({cx - 30, 82}, {cx - 26, 78}, {cx - 24, 88}), 0.5, 0.5, 1); // muscle
    s.line(quadPath({cx + 30, 82}, {cx + 26, 78}, {cx + 24, 88}), 0.5, 0.5, 1);
    // tattoo: coiled pattern on the left arm
    const QPointF tc(14, 83);
    // The tattoo is one smooth curve coiling inward around tc at (14, 83), plus a small wave
    // beside it.
    s.line(smoothOpen({tc + QPointF(-3, 4), tc + QPointF(-4, -1), tc + QPointF(0, -4),
                       tc + QPointF(4, -2), tc + QPointF(2, 2), tc + QPointF(-1, 0),
                       tc + QPointF(1, -1)}),
           0.85, 0.55, 1);
    s.line(smoothOpen({tc + QPointF(3, 5), tc + QPointF(6, 2), tc + QPointF(8, 5)}), 0.7, 0.5, 1);
    // gold chain
    for (int i = 0; i <= 14; ++i) {
        // There are fifteen links, evenly spaced in t from 0 to 1.
        const double t = i / 14.0;
        // This evaluates a quadratic Bézier with ends (cx ± 11, 67) and control point (cx, 83). At
        // t = 0.5 the y is 0.25*67 + 0.5*83 + 0.25*67 = 75, so the chain hangs 8 below its ends.
        const QPointF c((1 - t) * (1 - t) * (cx - 11) + 2 * t * (1 - t) * cx + t * t * (cx + 11),
                        (1 - t) * (1 - t) * 67 + 2 * t * (1 - t) * 83 + t * t * 67);
        s.line(ellipsePath(c, 0.9, 0.6), 0.9, 0.35, 1, 0.05);
    }

    // The neck is as wide as the torso's neck opening (10), making it very thick.
    drawNeck(s, h, 10, 72);
    drawEars(s, h, {}, 1.0);
    drawHead(s, h, 0.42);
    drawStubble(s, h, 0.35);
    drawEyes(s, h, Eyes::Narrow, {0, 0.1});
    // The brows are lowered 1.3 and slanted 1.9 with the inner ends low.
    drawBrows(s, h, -1.3, 1.9, 1.8);
    drawNose(s, h, Nose::Broad);
    drawMouth(s, h, Mouth::Grimace, 1.0);
    drawCheekLines(s, h, 0.5);

    // flat crew cut
    const QPainterPath crew =
        smoothClosed({P(-h.w - 0.5, -7), P(-h.w - 0.5, -16), P(-10, -h.h - 2.2), P(10, -h.h - 2.2),
                      P(h.w + 0.5, -16), P(h.w + 0.5, -7), P(h.w - 1.5, -11), P(8, -14.5),
                      P(0, -15), P(-8, -14.5), P(-h.w + 1.5, -11)});
    // The crew cut is drawn after the face, so it covers the top of the head. Its dense flecks
    // (650) stand for short bristles.
    s.blank(crew);
    s.smudge(crew, 0.3);
    s.flecks(crew, 650, 0.9, 0.9, 0.35, -90, 20);
    s.line(crew, 0.75, 0.6);

    // scar down over the left eye, with stitch marks
    const QPainterPath scar = smoothOpen({P(-10, -15), P(-8, -5), P(-6.5, 3), P(-6, 9)});
    // The scar runs from above the left brow at P(-10, -15) down past the eye to the cheek.
    s.line(scar, 0.95, 0.8);
    // Stitch ticks go at 10%, 26%, 42%, 58%, 74% and 90% of the scar's length, six in all; the
    // next step, 1.06, ends the loop.
    for (double t = 0.1; t < 1.0; t += 0.16) {
        const QPointF c = scar.pointAtPercent(t);
        s.line(segment(c + QPointF(-1.4, -0.2), c + QPointF(1.4, 0.2)), 0.85, 0.4, 1, 0.05);
    }
    // gauze pad taped over a knife wound on the right cheek
    QPainterPath pad;
    // The pad starts at (cx + 5, cy + 2.5) and is 7 units square. Its centre P(8.5, 6) is the
    // pivot for the pad, the blood mark and the tapes.
    pad.addRect(QRectF(cx + 5, h.cy + 2.5, 7, 7));
    pad = rotated(pad, P(8.5, 6), 10);
    s.blank(pad);
    s.line(pad, 0.85, 0.6);
    // The blood mark is a diagonal inside the pad, turned about the same pivot so it stays in
    // place on the pad.
    s.line(rotated(segment(P(7, 4.5), P(10, 7.5)), P(8.5, 6), 10), 0.35, 0.4, 1); // a seep of blood
    for (int side : {-1, 1}) {
        QPainterPath tape;
        // The tapes are 1.8 tall and centred 3.2 above and below the pad's centre. At 10 long from
        // cx + 3.5, they overhang the pad by 1.5 each side.
        tape.addRect(QRectF(cx + 3.5, h.cy + 6 + side * 3.2 - 0.9, 10, 1.8));
        tape = rotated(tape, P(8.5, 6), 10);
        s.blank(tape);
        s.hatch(tape, 0.3, 90, 0.7);
        s.line(tape, 0.8, 0.45, 1);
    }
}

// ============================================================ 5 賭痴

void addict(Sketch& s) {
    backdrop(s, 0.3, {45, 42});
    Head h;
    h.cy = 39;
    h.w = 15.5;
    h.h = 20;
    h.jaw = 0.78;
    h.chin = 0.35;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // baggy sweater
    const QPainterPath body = torsoPath(h, 72, 38, 7.5);
    cloth(s, body, 0.3, 80, 1.6);
    // Seventeen vertical rib lines, from x 14 to 78, 4 apart.
    for (double x = 14; x < 80; x += 4)
        s.line(quadPath({x, 76}, {x + 0.5, 84}, {x, 92}), 0.3, 0.4, 1, 0.2);
    // The inner ellipse is smaller and raised 1.5, so the ribbed collar is thickest at the front.
    QPainterPath rib = ellipsePath({cx, 67.5}, 9.5, 4.5).subtracted(ellipsePath({cx, 66}, 7, 3));
    s.blank(rib);
    s.hatch(rib, 0.45, 90, 0.8);
    s.line(rib, 0.7, 0.5, 1);

    drawNeck(s, h, 6, 66);
    drawEars(s, h);
    drawHead(s, h, 0.3);
    drawEyes(s, h, Eyes::Wide, {0.2, 0.55});
    drawBrows(s, h, 2.2, -0.8, 1.2);
    drawNose(s, h, Nose::Small);
    drawMouth(s, h, Mouth::Grin, 1.2);
    // drool and sweat
    const QPointF dm = h.mouth() + QPointF(-3.5, 2.5);
    // The drool hangs from a point 3.5 left of and 2.5 below the mouth, ending in a small circle
    // as a drop.
    QPainterPath drool(dm);
    drool.quadTo(dm + QPointF(-0.5, 2.5), dm + QPointF(-0.2, 4));
    s.line(drool, 0.6, 0.5, 1);
    s.line(circlePath(dm + QPointF(-0.2, 4.6), 0.7), 0.6, 0.4, 1);
    // Two sweat drops near the right temple, at P(h.w - 1, -10) and P(h.w + 2.5, -5).
    for (int i = 0; i < 2; ++i) {
        const QPointF d = P(h.w - 1 + i * 3.5, -10 + i * 5);
        QPainterPath drop(d);
        drop.quadTo(d + QPointF(1.5, 3), d + QPointF(0.2, 3.6));
        drop.quadTo(d + QPointF(-1.2, 3), d);
        s.blank(drop);
        s.line(drop, 0.75, 0.45, 1);
    }

    // unkempt, shaggy bed hair
    Rng& r = s.rng();
    Pts outline;
    // The outline has nineteen points, i = 0 to 18, spread evenly along an arc.
    for (int i = 0; i <= 18; ++i) {
        // The arc runs from 0.9pi to 2.1pi. With y pointing down, sin is negative between pi and
        // 2pi, so the arc passes over the top of the head from just below the left side to just
        // below the right.
        const double a = std::numbers::pi * (0.9 + 1.2 * i / 18.0);
        // The random lengths come from the Sketch's generator. Odd points push out 3 to 4.5 units
        // and even points 1.2 to 2.2, so the outline zigzags into shaggy points.
        const double grow = (i % 2) ? r.range(3.0, 4.5) : r.range(1.2, 2.2);
        // The growth is scaled by 0.7 sideways and used in full vertically, and the whole arc is
        // lifted 2 units.
        outline.push_back(P(std::cos(a) * (h.w + grow * 0.7), std::sin(a) * (h.h + grow) - 2));
    }
    // The hairline points are appended from right to left, continuing on from where the arc ended
    // on the right.
    for (const QPointF f :
         {QPointF(h.w - 1.5, -9), QPointF(9, -13), QPointF(5, -10.5), QPointF(1, -13.5),
          QPointF(-4, -10.5), QPointF(-8, -13), QPointF(-h.w + 1.5, -8.5)})
        outline.push_back(P(f.x(), f.y()));
    const QPainterPath hair = smoothClosed(outline);
    hairMass(s, hair, 0.55);
    // Two sets of strands spread from near the crown, one out to the sides and one down to the
    // fringe.
    drawStrands(s, {P(-3, -h.h + 1), P(3, -h.h + 1)}, {P(-h.w - 3, -14), P(h.w + 3, -12)}, 18, 0.75,
                0.45, 0.08);
    drawStrands(s, {P(-4, -h.h + 2), P(4, -h.h + 2)}, {P(-9, -12), P(7, -11)}, 16, 0.75, 0.45, 0.1);
    s.line(hair, 0.8, 0.7);
    // a few stray hairs sticking out
    for (const QPointF a : {P(-10, -h.h), P(2, -h.h - 3), P(11, -h.h + 1)})
        s.line(smoothOpen({a, a + QPointF(1.5, -3), a + QPointF(4, -3.5), a + QPointF(4.5, -2)}),
               0.8, 0.45, 1);

    // a fan of cards in the right hand, a pair of dice in the left
    const QPointF pivot(72, 86);
    for (int i = 0; i < 4; ++i) {
        // The four cards are fanned at -30, -15, 0 and 15 degrees.
        const double deg = -30 + i * 15;
        QTransform t;
        t.translate(pivot.x(), pivot.y());
        t.rotate(deg);
        // Each card's centre is 13 units up from the pivot, turned by `deg`, and the card is
        // turned by the same angle, so all four spread out from the pivot. Even i are spades; the
        // scale is 1.4.
        playingCard(s, t.map(QPointF(0, -13)), deg, i % 2 == 0, 1.4);
    }
    // The hands are drawn after the cards, so the right hand grips the fan's base; the dice come
    // after the left hand so they sit in it.
    drawHand(s, {72, 83}, -10, 1.3);
    drawHand(s, {17, 83}, 10, 1.3);
    drawDie(s, {13, 71}, 8, -15, 5);
    drawDie(s, {22.5, 70}, 8, 12, 6);
}

// ============================================================ 6 高級文員

void officeClerk(Sketch& s) {
    backdrop(s, 0.3, {48, 42});
    Head h;
    h.w = 15;
    h.h = 20.5;
    h.jaw = 0.78;
    h.chin = 0.36;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // suit jacket, white shirt, striped tie, pen in the pocket
    const QPainterPath body = torsoPath(h, 73, 38, 7);
    // The jacket is fairly dark (0.55) with close hatching (1.1), against the blank shirt front.
    cloth(s, body, 0.55, 75, 1.1);
    const QPainterPath shirt =
        polyPath({{cx - 8, 66}, {cx + 8, 66}, {cx + 4, 92}, {cx - 4, 92}}, true);
    s.blank(shirt);
    s.line(shirt, 0.6, 0.5, 1);
    // The tie is drawn before the collar, so the collar wings cover the knot's top corners.
    necktie(s, cx, 68.5, 93, 0.45, true);
    shirtCollar(s, cx, 66, 9.5);
    // The lapels come after the tie and collar, so they cover the edges of the shirt front.
    for (int side : {-1, 1}) {
        const QPainterPath lapel = polyPath({{cx + side * 8.5, 66},
                                             {cx + side * 15, 73},
                                             {cx + side * 13, 75},
                                             {cx + side * 16, 79},
                                             {cx + side * 5, 93},
                                             {cx + side * 4, 92}},
                                            true);
        s.blank(lapel);
        s.hatch(lapel, 0.45, 75, 1.1);
        s.line(lapel, 0.85, 0.7);
    }
    // The pocket line is at y 83, and the pen runs from 78 to 84, so it sticks up 5 units above
    // it.
    s.line(segment({59, 83}, {68, 83}), 0.7, 0.5, 1);
    QPainterPath pen;
    pen.addRoundedRect(QRectF(61, 78, 1.6, 6), 0.6, 0.6);
    s.blank(pen);
    s.smudge(pen, 0.6);
    s.line(pen, 0.8, 0.4, 1);

    drawNeck(s, h, 6, 68);
    drawEars(s, h);
    drawHead(s, h, 0.3);
    drawEyes(s, h, Eyes::Normal);
    drawBrows(s, h, 0.5, 0.2, 1.1);
    drawNose(s, h, Nose::Small);
    drawMouth(s, h, Mouth::Gentle, 0.9);

    // neat hair with a side parting, combed across
    const QPainterPath hair =
        smoothClosed({P(-h.w - 0.3, -4), P(-h.w - 1.2, -14), P(-7, -h.h - 2.5), P(5, -h.h - 3),
                      P(h.w + 1.2, -13), P(h.w + 0.3, -4), P(h.w - 1.2, -10), P(8, -14.5),
                      P(0, -15.5), P(-6, -14.5), P(-h.w + 1.5, -10)});
    // An angle of 10 degrees makes the base strokes nearly horizontal, following the hair combed
    // across.
    hairMass(s, hair, 0.75, 10);
    // The parting is at P(-6, -h.h - 1.5) = (39, 19). All three sets of strands start there, going
    // right to the far side, across the top, and down the short left side.
    const QPointF part = P(-6, -h.h - 1.5);
    drawStrands(s, {part, P(-5, -15)}, {P(h.w + 0.5, -7), P(h.w - 1, -10)}, 8, 0.8, 0.45, -0.08);
    drawStrands(s, {part + QPointF(0.6, 0), P(-4, -h.h - 0.5)}, {P(h.w, -12), P(6, -14.8)}, 22, 0.8,
                0.45, -0.12);
    drawStrands(s, {part, P(-9, -h.h)}, {P(-h.w - 1, -10), P(-h.w, -4)}, 8, 0.8, 0.45, 0.08);
    // A short stroke from the parting down towards the forehead marks the part line.
    s.line(segment(part, part + QPointF(-1.5, 5)), 0.9, 0.5, 1);
    s.line(hair, 0.8, 0.7);

    // rectangular glasses
    for (int side : {-1, 1}) {
        // With w 15 and cy 41, eye(side) is (45 ± 6.3, 41.615), so each frame is centred 0.4
        // further out and 0.2 lower, at (45 ± 6.7, 41.815).
        const QPointF c = h.eye(side) + QPointF(side * 0.4, 0.2);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(c.x() - 4.6, c.y() - 3, 9.2, 6), 1.3, 1.3);
        s.line(frame, 0.95, 0.75);
        s.line(segment(c + QPointF(-2.6, -1.8), c + QPointF(-0.8, -2.4)), 0.3, 0.4, 1);
        // Each arm runs from the frame's outer edge to half a unit past the side of the face,
        // rising 0.5 on the way.
        s.line(segment(QPointF(c.x() + side * 4.6, c.y() - 2),
                       QPointF(cx + side * (h.w + 0.5), c.y() - 2.5)),
               0.9, 0.6, 1);
    }
    // The bridge's ends lie on the frames' inner edges: eye(-1).x + 4.2 = 42.9, which is the left
    // frame's right edge (38.3 + 4.6), and 47.1 on the right.
    s.line(quadPath(h.eye(-1) + QPointF(4.2, -1), P(0, -1), h.eye(1) + QPointF(-4.2, -1)), 0.9, 0.6,
           1);
}

// ============================================================ 7 建築工人 (colour)

void constructionWorker(Sketch& s) {
    // The sky runs from blue at the top to pale at the bottom over the whole 90-unit square.
    colourBackground(s, QColor(70, 140, 220), QColor(190, 225, 245));
    // a crane in the distance and a couple of clouds
    s.setLead(QColor(110, 130, 165));
    // Nine braces between the two mast lines, each 4 units across and 6 down, repeated every 6.5
    // units down the mast.
    for (int i = 0; i < 9; ++i)
        s.line(segment({10 + i * 2.0, 10 + i * 6.5}, {14 + i * 2.0, 16 + i * 6.5}), 0.6, 0.4, 1,
               0.05);
    // The two mast lines lean from the top left (x 8 and 14) down to x 26 and 32 at y 72.
    s.line(segment({8, 7}, {26, 72}), 0.7, 0.7, 1, 0.05);
    s.line(segment({14, 7}, {32, 72}), 0.7, 0.7, 1, 0.05);
    // The jib is two horizontal lines at y 9 and 7; a cable drops from x 64 to y 26.
    s.line(segment({0, 9}, {72, 9}), 0.7, 0.8, 1, 0.05);
    s.line(segment({2, 7}, {72, 7}), 0.7, 0.5, 1, 0.05);
    s.line(segment({64, 9}, {64, 26}), 0.7, 0.4, 1, 0.05);
    // The ink lead is restored before the clouds and the figure; the clouds are fills, which do
    // not use the lead.
    s.setLead(kInk);
    s.fill(ellipsePath({74, 19}, 12, 4), QColor(255, 255, 255, 170));
    s.fill(ellipsePath({82, 16}, 8, 4), QColor(255, 255, 255, 170));

    Head h;
    h.cy = 45;
    h.w = 16;
    h.h = 18.5;
    h.jaw = 0.92;
    h.chin = 0.46;
    // The skin is darker than the default, with matching shadow and lips; it is passed to every
    // face part below.
    Skin skin;
    skin.base = QColor(200, 140, 95);
    skin.shadow = QColor(175, 115, 85);
    skin.lips = QColor(165, 85, 70);
    const double cx = h.cx;

    // grey T-shirt, orange hi-vis vest with silver stripes
    const QPainterPath body = torsoPath(h, 75, 39, 8);
    paint(s, body, QColor(150, 150, 155));
    // Each half of the vest runs from the neck out over the shoulder and down off the canvas,
    // ending 3 to 4 units from the centre line to leave the shirt showing.
    for (int side : {-1, 1}) {
        QPainterPath vest;
        vest.moveTo(cx + side * 9, 69);
        vest.cubicTo(cx + side * 18, 70, cx + side * 28, 71, cx + side * 33, 77);
        vest.lineTo(cx + side * 35, 96);
        vest.lineTo(cx + side * 4, 96);
        vest.lineTo(cx + side * 3, 84);
        vest.closeSubpath();
        // The vest is cut to the torso so it never pokes past the shoulders.
        vest = vest.intersected(body);
        paint(s, vest, QColor(255, 115, 15), 0.2);
        // The reflective stripes are at y 81 and 88, 3 units tall and cut to this half of the
        // vest, with a vertical gradient from near-white to grey.
        for (double y : {81.0, 88.0}) {
            QPainterPath stripe;
            stripe.addRect(QRectF(0, y, 90, 3));
            stripe = stripe.intersected(vest);
            QLinearGradient g(0, y, 0, y + 3);
            g.setColorAt(0, QColor(245, 248, 250));
            g.setColorAt(1, QColor(175, 180, 190));
            s.fill(stripe, g);
            s.line(stripe, 0.4, 0.4, 1);
        }
    }

    drawNeck(s, h, 7.5, 71, skin);
    drawEars(s, h, skin, 1.05);
    drawHead(s, h, 0.3, skin);
    drawStubble(s, h, 0.3);
    drawEyes(s, h, Eyes::Normal, {0, 0}, skin);
    drawBrows(s, h, 0.3, 0.4, 1.7, 0.9, QColor(45, 28, 18));
    drawNose(s, h, Nose::Broad, skin);
    drawMouth(s, h, Mouth::Grin, 1.05, skin);
    // The sweat drop at the right temple is a light blue teardrop built from two quadratic curves.
    QPainterPath drop(QPointF(cx + 12.5, h.cy - 6));
    drop.quadTo(QPointF(cx + 14.2, h.cy - 3), QPointF(cx + 13.1, h.cy - 2));
    drop.quadTo(QPointF(cx + 11.5, h.cy - 2.5), QPointF(cx + 12.5, h.cy - 6));
    s.fill(drop, QColor(220, 240, 255));
    s.line(drop, 0.5, 0.35, 1);

    // yellow hard hat
    const double brimY = h.top() + 8.5;
    // brimY is 45 - 18.5 + 8.5 = 35. Multiplying by skin.shadow darkens the forehead just under
    // the brim, and the hat is drawn after this shadow.
    s.multiply(headPath(h).intersected(ellipsePath({cx, brimY + 1.5}, 18, 3.5)), skin.shadow);
    // The dome spans cx ± 17.5 at brimY and rises 19.5 above it.
    QPainterPath dome(QPointF(cx - 17.5, brimY));
    dome.cubicTo(cx - 18.5, brimY - 14, cx - 8, brimY - 19.5, cx, brimY - 19.5);
    dome.cubicTo(cx + 8, brimY - 19.5, cx + 18.5, brimY - 14, cx + 17.5, brimY);
    dome.closeSubpath();
    // The gradient's bright centre sits up and to the left, matching the light used elsewhere.
    QRadialGradient yg(QPointF(cx - 6, brimY - 14), 22);
    yg.setColorAt(0, QColor(255, 240, 120));
    yg.setColorAt(0.5, QColor(250, 205, 30));
    yg.setColorAt(1, QColor(210, 150, 0));
    s.fill(dome, yg);
    s.line(dome, 0.9, 0.75);
    QPainterPath ridge;
    // The ridge is a rounded bar down the middle, cut to the dome.
    ridge.addRoundedRect(QRectF(cx - 2.3, brimY - 20, 4.6, 19.5), 2, 2);
    ridge = ridge.intersected(dome);
    s.fill(ridge, QColor(255, 225, 70));
    s.line(ridge, 0.6, 0.5, 1);
    // The brim is a thin crescent, wider than the dome at ±21.5, drawn over the dome's base.
    QPainterPath brim(QPointF(cx - 21.5, brimY + 1.5));
    brim.quadTo(cx, brimY - 3, cx + 21.5, brimY + 1.5);
    brim.quadTo(cx + 22.5, brimY + 3.5, cx + 19.5, brimY + 3.5);
    brim.quadTo(cx, brimY + 0.5, cx - 19.5, brimY + 3.5);
    brim.quadTo(cx - 22.5, brimY + 3.5, cx - 21.5, brimY + 1.5);
    s.fill(brim, QColor(235, 175, 10));
    s.line(brim, 0.9, 0.7);
    // A translucent pale ellipse up on the left of the dome is its shine.
    s.fill(ellipsePath({cx - 8, brimY - 13}, 3, 1.5), QColor(255, 255, 230, 200));
}

// ============================================================ 8 家庭主婦

void housewife(Sketch& s) {
    backdrop(s, 0.3, {45, 40});
    Head h;
    h.cy = 43;
    h.w = 15.5;
    h.h = 19.5;
    h.jaw = 0.8;
    h.chin = 0.4;
    h.cheek = 1.03;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // permed hair behind the head: a cloud of tight curls
    QPainterPath perm;
    // Curl positions use the Sketch's generator, and the same generator `r` places the curl marks
    // further down.
    Rng& r = s.rng();
    // Thirty-two circles of radius 4.2 build the bumpy outline of the perm.
    for (int i = 0; i < 32; ++i) {
        // The angle runs from 0.7pi to 2.3pi; dividing by 31 makes the last circle land exactly on
        // 2.3pi. Both ends lie below the face centre, so curls hang beside the cheeks.
        const double a = std::numbers::pi * (0.7 + 1.6 * i / 31.0);
        // The ring's radii sit 4.5 and 3.5 outside the face, each jittered by up to ±0.8.
        const double rx = h.w + 4.5 + r.sym(0.8), ry = h.h + 3.5 + r.sym(0.8);
        const QPointF c = P(std::cos(a) * rx, std::sin(a) * ry - 2);
        perm.addEllipse(c, 4.2, 4.2);
    }
    // A large ellipse fills the middle, so the perm is solid rather than a ring of circles.
    perm.addEllipse(P(0, -5), h.w + 3, h.h);
    // simplified() merges the overlapping circles and the ellipse into one outline for blanking,
    // toning and clipping.
    perm = perm.simplified();

    // blouse with round collar, and an apron over it
    const QPainterPath body = torsoPath(h, 75, 36, 7);
    // The blouse is drawn before the perm, so the hanging curls overlap the shoulders.
    cloth(s, body, 0.25, 70, 1.6);
    s.flecks(body, 120, 0.7, 0.6, 0.6, 0, 180);
    QPainterPath apron(QPointF(cx - 14, 77));
    apron.lineTo(cx + 14, 77);
    apron.lineTo(cx + 16, 96);
    apron.lineTo(cx - 16, 96);
    apron.closeSubpath();
    s.blank(apron);
    s.hatch(apron, 0.12, kHatch, 1.8);
    s.line(apron, 0.85, 0.7);
    // Ruffle circles every 2.2 units from cx - 13.5 while below cx + 14: thirteen along the
    // apron's top.
    for (double x = cx - 13.5; x < cx + 14; x += 2.2)
        s.line(circlePath({x + 0.6, 78.2}, 1.0), 0.55, 0.35, 1); // ruffle
    QPainterPath pocket;
    pocket.addRoundedRect(QRectF(cx - 6, 84, 12, 8), 1.5, 1.5);
    s.line(pocket, 0.6, 0.5, 1);
    s.line(heartPath({cx, 87.5}, 1.6), 0.6, 0.4, 1);
    // Apron straps run from the top corners up and out towards the shoulders.
    for (int side : {-1, 1})
        s.line(segment({cx + side * 12.5, 77}, {cx + side * 17, 69}), 0.85, 0.9);
    for (int side : {-1, 1}) {
        const QPainterPath collar = smoothClosed({{cx + side * 1, 73},
                                                  {cx + side * 7, 67},
                                                  {cx + side * 12, 70},
                                                  {cx + side * 9, 74.5}});
        s.blank(collar);
        s.line(collar, 0.8, 0.6);
    }

    // perm drawn first (behind), then the head
    s.blank(perm);
    // The perm is toned only here; its curl marks come later, once the face is in place.
    s.smudge(perm, 0.25);
    s.hatch(perm, 0.4, 75, 1.2);
    // The neck and head are drawn after the perm, so the face covers its middle.
    drawNeck(s, h, 6, 69);
    drawHead(s, h, 0.25);
    // the curls come down over the forehead to a soft hairline
    QPainterPath above(P(-h.w - 8, 4));
    // `above` is everything higher than an arched hairline, from temple to temple, plus a margin 8
    // units wide on each side.
    above.lineTo(P(-h.w - 1, 2));
    // Both control points are 16 above the centre and the ends are 2 below it, so the arch peaks
    // 11.5 above the centre, at y 31.5.
    above.cubicTo(P(-h.w + 2, -16), P(h.w - 2, -16), P(h.w + 1, 2));
    above.lineTo(P(h.w + 8, 4));
    above.lineTo(P(h.w + 8, -h.h - 14));
    above.lineTo(P(-h.w - 8, -h.h - 14));
    above.closeSubpath();
    // The part of the perm above the hairline is drawn again over the forehead and toned the same
    // way.
    const QPainterPath front = perm.intersected(above);
    s.blank(front);
    s.smudge(front, 0.25);
    s.hatch(front, 0.4, 75, 1.2);
    // `visible` is the perm minus the head, plus the restored fringe. That is exactly where hair
    // shows, and the only place curl marks may go.
    const QPainterPath visible = perm.subtracted(headPath(h)).united(front);
    std::vector<QPointF> placed;
    // Random placement, at most 600 tries and 44 curls. If fewer fit within the tries, fewer are
    // drawn.
    for (int tries = 0; tries < 600 && placed.size() < 44; ++tries) {
        const QPointF c = P(r.sym(h.w + 8), r.range(-h.h - 8, 12));
        if (!visible.contains(c))
            continue;
        bool close = false;
        for (const QPointF& q : placed)
            close |= std::hypot(q.x() - c.x(), q.y() - c.y()) < 3.6;
        if (close)
            continue;
        placed.push_back(c);
        // Each curl is scaled by a random 0.8 to 1.05, so the curls are not all the same size.
        const double k = r.range(0.8, 1.05);
        // Each curl mark is a short spiral: a loop round c ending turned inward.
        s.line(smoothOpen({c + QPointF(2.6, 0.4) * k, c + QPointF(0, 2.6) * k,
                           c + QPointF(-2.6, 0) * k, c + QPointF(0, -2.5) * k,
                           c + QPointF(1.6, -0.5) * k, c + QPointF(0.3, 1.1) * k}),
               0.85, 0.5, 1, 0.15);
    }
    // Only the fringe gets an outline; the rest of the perm's edge is left to the curl marks.
    s.line(front, 0.5, 0.5, 1);
    drawEyes(s, h, Eyes::Closed);
    drawBrows(s, h, 1.2, -0.6, 0.9, 0.7);
    drawNose(s, h, Nose::Small);
    drawMouth(s, h, Mouth::Smile, 0.9);
    for (int side : {-1, 1}) {
        // The cheek patches sit 1.2 units outside each eye and 6 below, as on the other smiling
        // faces.
        const QPointF c = h.eye(side) + QPointF(side * 1.2, 6);
        s.hatch(circlePath(c, 2.8), 0.3, kHatch, 0.9, [c](QPointF p) {
            return 1.0 - smoothstep(0.5, 2.8, std::hypot(p.x() - c.x(), p.y() - c.y()));
        });
        // The pearl's x offset is 0.42w + 0.58w + 0.2 from the centre, i.e. w + 0.2. With w 15.5
        // that is 45 ± 15.7, just outside the face edge, 9.5 below the eye line.
        s.line(circlePath(h.eye(side) + QPointF(side * (h.w * 0.58 + 0.2), 9.5), 0.8), 0.75, 0.4,
               1); // pearl
    }
    drawCheekLines(s, h, 0.25);
}

// ============================================================ 9 問題少年

void problemTeen(Sketch& s) {
    backdrop(s, 0.45, {50, 40});
    Head h;
    h.cy = 42;
    h.w = 14.8;
    h.h = 20;
    h.jaw = 0.74;
    h.chin = 0.32;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // school shirt, collar up and open, loosened tie askew
    const QPainterPath body = torsoPath(h, 74, 35, 6.5);
    cloth(s, body, 0.15, 75, 1.8);
    // The shirt is open in a V down to y 84 at cx + 1, hatched as skin showing.
    const QPainterPath chest = polyPath({{cx - 6, 67}, {cx + 6, 67}, {cx + 1, 84}}, true);
    s.blank(chest);
    s.hatch(chest, 0.35, kHatch, 1.1);
    s.line(chest, 0.7, 0.6);
    // The tie starts low, at 76, is shifted 3 right of centre and leans 2, so it hangs loose and
    // crooked; it has no stripes.
    necktie(s, cx + 3, 76, 93, 0.6, false, 2);
    // The collar wings rise to y 58, well above the neck line, so the collar stands up.
    for (int side : {-1, 1}) {
        const QPainterPath wing = polyPath({{cx + side * 5.5, 70},
                                            {cx + side * 6, 58},
                                            {cx + side * 14, 63},
                                            {cx + side * 14, 73}},
                                           true);
        s.blank(wing);
        s.hatch(wing, 0.25, kHatch, 1.3);
        s.line(wing, 0.85, 0.7);
    }
    s.line(circlePath({cx + 1.8, 86}, 0.7), 0.8, 0.4, 1);

    drawNeck(s, h, 5.8, 68);
    drawEars(s, h);
    // hoop earring and a stud
    const QPointF ear(cx - h.w - 2.2, h.nose().y() + 1.2);
    // ear is (45 - 14.8 - 2.2, nose y + 1.2) = (28, 51.2), since the nose is at 42 + 0.4*20 = 50.
    // The hoop hangs 1.6 below and the stud sits 2.8 above. Both are drawn before the head.
    s.line(circlePath(ear + QPointF(0, 1.6), 1.7), 0.95, 0.6, 1);
    s.line(circlePath(ear + QPointF(-0.6, -2.8), 0.6), 0.9, 0.5, 1);
    drawHead(s, h, 0.32);
    // The eyes are Sly with the gaze far to the viewer's right (0.75).
    drawEyes(s, h, Eyes::Sly, {0.75, 0.1});
    drawBrows(s, h, -0.8, 0.8, 1.2);
    drawNose(s, h, Nose::Small);
    drawMouth(s, h, Mouth::Pout, 0.9);
    // spiky hair: dark roots, bleached tips, a long fringe falling over one eye
    Rng& r = s.rng();
    Pts outline;
    const int spikes = 8;
    // Seventeen points, i = 0 to 16, along the same kind of arc over the head as the shaggy hair.
    for (int i = 0; i <= spikes * 2; ++i) {
        const double a = std::numbers::pi * (0.9 + 1.2 * i / (spikes * 2.0));
        const bool tip = i % 2 == 1;
        // Odd points are spike tips, pushed out a random 7 to 11 units; even points are the
        // valleys between spikes, only 1.5 out.
        const double grow = tip ? r.range(7, 11) : 1.5;
        const QPointF base = P(std::cos(a) * (h.w + grow * 0.9), std::sin(a) * (h.h + grow) - 3);
        // Tips are moved 3 right and 1 up, so every spike leans the same way.
        outline.push_back(base + (tip ? QPointF(3.0, -1.0) : QPointF(0, 0))); // swept to one side
    }
    // fringe, right to left, long points hanging over the brow
    const double fringe[][2] = {{h.w - 0.5, -8}, {h.w - 3, -4},   {7, -12},    {4, -2},
                                {1, -12.5},      {-3, -3.5},      {-5, -12.5}, {-9, -5},
                                {-11, -11},      {-h.w + 0.5, -7}};
    // The fringe points alternate between high ones (about -12) and long ones hanging down to -2
    // to -5 over the brow, closing the outline from right to left.
    for (const auto& f : fringe)
        outline.push_back(P(f[0], f[1]));
    // polyPath with straight edges keeps the spike and fringe points sharp, where other heads use
    // smoothClosed.
    const QPainterPath hair = polyPath(outline, true);
    s.blank(hair);
    const QPointF core = P(0, -5);
    // rootTone gives darkness near the head and lightness at the spike tips and fringe points.
    auto rootTone = [&, core](QPointF p) {
        // d is the distance from P(0, -5) in units of a little more than the head's half sizes, so
        // 1 is just outside the face oval.
        const double d = std::hypot((p.x() - core.x()) / (h.w + 1), (p.y() - core.y()) / (h.h + 1));
        // `outer` is full tone inside d 0.85 and zero beyond d 1.2, leaving the spike tips light.
        const double outer = 1.0 - smoothstep(0.85, 1.2, d);
        // `below` fades from full at h.cy - 11 to zero at h.cy - 5, so the fringe points that hang
        // lowest over the brow are light too.
        const double below =
            (p.y() > h.cy - 11) ? 1.0 - smoothstep(h.cy - 11, h.cy - 5, p.y()) : 1.0;
        // Taking the minimum keeps a point dark only if both rules call it root.
        return std::min(outer, below);
    };
    s.smudge(hair, 0.08);
    // Two hatch passes at 80 and 20 degrees use the same tone, so the roots are cross-hatched
    // darkest.
    s.hatch(hair, 0.95, 80, 0.75, rootTone);
    s.hatch(hair, 0.6, 20, 1.1, rootTone);
    // A centre line goes from P(0, -8) to every odd index below 16, which are the eight spike
    // tips. The test on spikes * 2 leaves out the fringe points appended after them.
    for (std::size_t i = 1; i < outline.size(); i += 2)
        if (i < static_cast<std::size_t>(spikes * 2))
            s.line(quadPath(P(0, -8), P(0, -h.h), outline[i]), 0.45, 0.4, 1);
    // The outline is drawn last, over the hatching.
    s.line(hair, 0.9, 0.65);
}

// ============================================================ 10 雲雲星君 (colour)

QPainterPath cloudPath(QPointF c, double w) {
    QPainterPath p;
    // Three overlapping ellipses form the puffs, with the middle one taller and raised.
    p.addEllipse(c + QPointF(-w * 0.35, 0), w * 0.3, w * 0.22);
    p.addEllipse(c + QPointF(0, -w * 0.12), w * 0.33, w * 0.27);
    p.addEllipse(c + QPointF(w * 0.35, 0), w * 0.3, w * 0.22);
    // A rectangle under the puffs gives the cloud a flat base; simplified() then merges all four
    // into one outline.
    p.addRect(QRectF(c.x() - w * 0.5, c.y(), w, w * 0.18));
    return p.simplified();
}

void starDeity(Sketch& s) {
    // deep night sky
    QRadialGradient sky(QPointF(45, 35), 65);
    // The sky is a radial gradient from violet near the centre to deep blue at the corners,
    // filling the whole square.
    sky.setColorAt(0, QColor(60, 40, 130));
    sky.setColorAt(1, QColor(12, 12, 50));
    QPainterPath all;
    all.addRect(0, 0, 90, 90);
    s.fill(all, sky);
    Rng& r = s.rng();
    // Forty small stars at random spots, with y kept to 80 or less.
    for (int i = 0; i < 40; ++i) {
        const QPointF c(r.range(1, 89), r.range(1, 80));
        s.fill(circlePath(c, r.range(0.25, 0.6)), QColor(255, 240, 190, 200));
    }
    // Six large gold stars with brown outlines, at fixed places around the head.
    const QPointF bigStars[] = {{9, 12}, {80, 9}, {14, 50}, {79, 45}, {70, 25}, {20, 28}};
    for (const QPointF& c : bigStars) {
        s.fill(starPath(c, 3.2, 0.42), QColor(255, 215, 70));
        // The lead is set for each star's outline and only restored after the loop.
        s.setLead(QColor(170, 110, 20));
        s.line(starPath(c, 3.2, 0.42), 0.7, 0.3, 1, 0.05);
    }
    s.setLead(kInk);
    // halo
    QRadialGradient halo(QPointF(45, 36), 30);
    // The halo goes from warm and fairly opaque at its centre to clear at radius 30, and is drawn
    // behind the head.
    halo.setColorAt(0, QColor(255, 230, 140, 200));
    halo.setColorAt(0.7, QColor(255, 200, 90, 90));
    halo.setColorAt(1, QColor(255, 200, 90, 0));
    s.fill(circlePath({45, 36}, 30), halo);

    Head h;
    h.cy = 40;
    h.w = 14.5;
    h.h = 18.5;
    h.jaw = 0.8;
    h.chin = 0.4;
    Skin skin;
    skin.base = QColor(250, 222, 192);
    skin.shadow = QColor(225, 180, 160);
    skin.lips = QColor(210, 110, 100);
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // red robe with golden crossed collar and cloud pattern
    const QPainterPath body = torsoPath(h, 70, 42, 7);
    // The robe is red, with darker red towards the lower right.
    paint(s, body, QColor(190, 30, 40));
    // Gold lead for the cloud motifs, which are outlines only, then back to ink.
    s.setLead(QColor(230, 170, 40));
    for (const QPointF c : {QPointF(15, 84), QPointF(75, 84), QPointF(24, 76), QPointF(68, 76)})
        s.line(cloudPath(c, 8), 0.9, 0.45, 1, 0.05);
    s.setLead(kInk);
    // Each band runs from a shoulder at 64 to 66 down across the chest to the other side at the
    // bottom, so the two form a crossed collar.
    for (int side : {-1, 1}) {
        QPainterPath band = polyPath(
            {{cx + side * 7, 64}, {cx + side * 12, 66}, {cx - side * 5, 96}, {cx - side * 11, 96}},
            true);
        // The left band has a polygon near the right-hand band's path cut out of it, so where they
        // cross the right-hand band shows.
        if (side < 0)
            band = band.subtracted(
                polyPath({{cx + 12, 66}, {cx + 7, 64}, {cx - 11, 96}, {cx + 5, 96}}, true));
        // The bands are gold and only lightly shaded (0.2).
        paint(s, band, QColor(240, 190, 50), 0.2);
    }

    drawNeck(s, h, 6, 66, skin);
    drawEars(s, h, skin, 1.1);
    drawHead(s, h, 0.3, skin);
    drawEyes(s, h, Eyes::Closed, {0, 0}, skin);
    // The brows are pale (almost white) for an old man, raised 0.8.
    drawBrows(s, h, 0.8, -0.4, 1.3, 0.9, QColor(245, 245, 250));
    drawNose(s, h, Nose::Long, skin);
    // mark of the star on the forehead
    s.fill(starPath(P(0, -9), 2.0, 0.45), QColor(230, 40, 50));
    // long white beard and drooping moustache
    QPainterPath beard(P(-h.w * 0.95, 2));
    // The beard runs from the cheeks down to a point 48 below the face centre, then back up along
    // the upper lip at 13.
    beard.cubicTo(P(-h.w - 1, 20), P(-9, 38), P(0, 48));
    beard.cubicTo(P(9, 38), P(h.w + 1, 20), P(h.w * 0.95, 2));
    beard.cubicTo(P(10, 14), P(5, 13), P(0, 13));
    beard.cubicTo(P(-5, 13), P(-10, 14), P(-h.w * 0.95, 2));
    // The beard's gradient darkens from white at the face centre's height to pale grey at its tip.
    QLinearGradient bg(0, h.cy, 0, h.cy + 48);
    bg.setColorAt(0, QColor(250, 250, 252));
    bg.setColorAt(1, QColor(205, 210, 225));
    s.fill(beard, bg);
    // Grey lead for the strands, so they show on the white beard; the beard's outline goes back to
    // ink.
    s.setLead(QColor(150, 150, 170));
    drawStrands(s, {P(-10, 10), P(0, 15), P(10, 10)}, {P(-5, 38), P(0, 47), P(5, 38)}, 20, 0.7,
                0.35, 0.05);
    s.setLead(kInk);
    s.line(beard, 0.7, 0.6);
    // The moustache halves both start under the nose at P(0, 10.5) and droop out to 10 units and
    // 20 down.
    for (int side : {-1, 1}) {
        QPainterPath mo(P(0, 10.5));
        mo.cubicTo(P(side * 4, 9), P(side * 8, 11), P(side * 10, 20));
        mo.cubicTo(P(side * 7, 14), P(side * 4, 13), P(0, 12.5));
        s.fill(mo, QColor(245, 245, 250));
        s.line(mo, 0.6, 0.45, 1);
    }

    // golden crown with a flaming pearl and official's wings
    const double cy0 = h.top() + 4;
    // cy0 is 40 - 18.5 + 4 = 25.5. The official's wings are rounded bars 18 long, 3.2 tall, 5
    // above cy0.
    for (int side : {-1, 1}) {
        QPainterPath wing;
        // The right wing spans cx + 12 to cx + 30 and the left one cx - 30 to cx - 12; a gold bead
        // caps each at ±28.5.
        wing.addRoundedRect(QRectF(side > 0 ? cx + 12 : cx - 30, cy0 - 5, 18, 3.2), 1.5, 1.5);
        paint(s, wing, QColor(40, 40, 60), 0.1);
        s.fill(circlePath({cx + side * 28.5, cy0 - 3.4}, 1.4), QColor(240, 200, 60));
    }
    // The crown's zigzag has a tall middle point at cy0 - 16 (9.5), two at -13 and two low ones at
    // -7, over a curved base.
    QPainterPath crown(QPointF(cx - 14, cy0 + 3));
    crown.lineTo(cx - 15, cy0 - 7);
    crown.lineTo(cx - 9, cy0 - 4);
    crown.lineTo(cx - 6, cy0 - 13);
    crown.lineTo(cx - 2.5, cy0 - 6);
    crown.lineTo(cx, cy0 - 16);
    crown.lineTo(cx + 2.5, cy0 - 6);
    crown.lineTo(cx + 6, cy0 - 13);
    crown.lineTo(cx + 9, cy0 - 4);
    crown.lineTo(cx + 15, cy0 - 7);
    crown.lineTo(cx + 14, cy0 + 3);
    crown.quadTo(cx, cy0 + 5, cx - 14, cy0 + 3);
    QLinearGradient cg(cx - 14, 0, cx + 14, 0);
    cg.setColorAt(0, QColor(255, 235, 120));
    cg.setColorAt(1, QColor(205, 145, 20));
    s.fill(crown, cg);
    s.line(crown, 0.9, 0.6);
    // A red jewel sits in the middle of the base with a small highlight up to its left.
    s.fill(ellipsePath({cx, cy0 - 1}, 2.4, 2.4), QColor(220, 30, 50));
    s.fill(ellipsePath({cx - 0.6, cy0 - 1.7}, 0.8, 0.6), QColor(255, 200, 200));
    // Blue gems 7 units either side, then pale dots on the three tall points.
    for (int side : {-1, 1})
        s.fill(circlePath({cx + side * 7, cy0}, 1.3), QColor(60, 160, 220));
    for (const QPointF c :
         {QPointF(cx, cy0 - 16), QPointF(cx - 6, cy0 - 13), QPointF(cx + 6, cy0 - 13)})
        s.fill(circlePath(c, 1.1), QColor(255, 250, 220));
    // hanging beads
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i)
            s.fill(circlePath({cx + side * 14.2, cy0 + 4 + i * 2.4}, 0.8), QColor(255, 235, 150));
}

// ============================================================ 11 賭皇

void gamblingKing(Sketch& s) {
    backdrop(s, 0.35, {46, 40});
    Head h;
    h.w = 15.5;
    h.h = 20.5;
    h.jaw = 0.88;
    h.chin = 0.42;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // black tuxedo, satin lapels, white shirt, bow tie, crown pin
    const QPainterPath body = torsoPath(h, 73, 39, 7.5);
    // The tuxedo gets the darkest cloth here (0.75).
    darkCloth(s, body, 0.75);
    const QPainterPath shirt =
        polyPath({{cx - 8, 66}, {cx + 8, 66}, {cx + 3, 93}, {cx - 3, 93}}, true);
    s.blank(shirt);
    // Three pleat lines at x -2, 0 and 2 from cx, narrowing towards the bottom.
    for (double x = -2; x <= 2; x += 2)
        s.line(segment({cx + x, 74}, {cx + x * 0.7, 92}), 0.25, 0.35, 1);
    s.line(circlePath({cx, 80}, 0.6), 0.9, 0.5, 1);
    s.line(circlePath({cx, 86}, 0.6), 0.9, 0.5, 1);
    for (int side : {-1, 1}) {
        // Each lapel is a curved outer edge from the shoulder to y 93, closed by straight lines
        // back to its start. The hatching angle is mirrored by side (±60).
        const QPainterPath lapel =
            smoothOpen({{cx + side * 8, 66}, {cx + side * 16, 75}, {cx + side * 4, 93}});
        QPainterPath lap = lapel;
        lap.lineTo(cx + side * 3, 93);
        lap.lineTo(cx + side * 8, 66);
        s.blank(lap);
        s.smudge(lap, 0.5);
        s.hatch(lap, 0.6, side * 60, 0.9);
        s.line(lap, 0.9, 0.7);
    }
    // The shirt collar goes over the lapels' tops; the bow tie then covers the collar's middle.
    shirtCollar(s, cx, 66, 8.5);
    // bow tie
    const QPointF bt(cx, 70);
    // Each bow wing is a triangle from the tie's centre to a curved outer edge 6 to 7 units out;
    // the knot ellipse goes over both.
    for (int side : {-1, 1}) {
        QPainterPath wing(bt);
        wing.lineTo(bt + QPointF(side * 6, -3));
        wing.quadTo(bt + QPointF(side * 7, 0), bt + QPointF(side * 6, 3));
        wing.closeSubpath();
        s.blank(wing);
        s.smudge(wing, 0.75);
        s.line(wing, 0.95, 0.6);
    }
    s.blank(ellipsePath(bt, 1.6, 2.0));
    s.smudge(ellipsePath(bt, 1.6, 2.0), 0.85);
    // crown pin on the lapel
    const QPointF cp(cx - 14, 79);
    // The crown pin is a seven-point outline: three peaks over a base 6 wide, on the left lapel.
    const QPainterPath pin = polyPath(
        {cp + QPointF(-3, 2), cp + QPointF(-3.3, -2), cp + QPointF(-1.5, 0), cp + QPointF(0, -2.8),
         cp + QPointF(1.5, 0), cp + QPointF(3.3, -2), cp + QPointF(3, 2)},
        true);
    s.blank(pin);
    s.line(pin, 0.95, 0.5);
    // pocket square
    const QPainterPath sq = polyPath({{63, 80}, {65, 77}, {67, 79.5}, {69, 77.2}, {70, 80}}, true);
    // The pocket square is a zigzag of points showing above the breast pocket on the right.
    s.blank(sq);
    s.line(sq, 0.8, 0.45, 1);

    drawNeck(s, h, 6.5, 68);
    drawEars(s, h);
    drawHead(s, h, 0.32);
    drawEyes(s, h, Eyes::Normal, {0, 0});
    drawBrows(s, h, 0.4, 0.6, 1.5);
    drawNose(s, h, Nose::Long);
    drawMouth(s, h, Mouth::Smirk, 1.05);
    drawCheekLines(s, h, 0.3);

    // slicked-back hair with a glossy highlight
    const QPainterPath hair =
        smoothClosed({P(-h.w - 0.3, -3), P(-h.w - 1.8, -14), P(-9, -h.h - 4), P(4, -h.h - 5.5),
                      P(h.w + 1.8, -14), P(h.w + 0.3, -3), P(h.w - 1.8, -9), P(9, -13.5), P(2, -14),
                      P(0, -12.5), P(-2, -14), P(-9, -13.5), P(-h.w + 1.8, -9)});
    // The slicked hair gets only a smudge, with no hatched mass, so the strands carry the texture.
    s.blank(hair);
    s.smudge(hair, 0.5);
    // Here the strands start along the hairline (12.5 to 13.5 above the centre) and end on the
    // crown, so they read as combed straight back.
    drawStrands(s, {P(-10, -13.5), P(0, -12.5), P(10, -13.5)},
                {P(-12, -h.h - 2.5), P(0, -h.h - 5), P(12, -h.h - 2.5)}, 30, 0.9, 0.45, 0.05);
    // Six short strands on each side sweep from the temples up and back.
    drawStrands(s, {P(-h.w + 1.8, -9), P(-h.w - 0.3, -3)}, {P(-h.w - 1.8, -14), P(-h.w - 0.8, -8)},
                6, 0.9, 0.45, 0);
    drawStrands(s, {P(h.w - 1.8, -9), P(h.w + 0.3, -3)}, {P(h.w + 1.8, -14), P(h.w + 0.8, -8)}, 6,
                0.9, 0.45, 0);
    // A pale sliver near the top is the gloss on the oiled hair.
    s.blank(smoothClosed({P(-8, -h.h - 1), P(-2, -h.h - 3.2), P(4, -h.h - 2.8), P(-2, -h.h - 1.8)}),
            QColor(235, 235, 235));
    s.line(hair, 0.9, 0.75);

    // a little crown worn at a jaunty angle
    const QPointF kc = P(6, -h.h - 6);
    // kc is P(6, -h.h - 6) = (51, 14.5), above and right of the crown of the head.
    QPainterPath crown(kc + QPointF(-6, 3));
    crown.lineTo(kc + QPointF(-6.5, -3.5));
    crown.lineTo(kc + QPointF(-3, -0.5));
    crown.lineTo(kc + QPointF(0, -5));
    crown.lineTo(kc + QPointF(3, -0.5));
    crown.lineTo(kc + QPointF(6.5, -3.5));
    crown.lineTo(kc + QPointF(6, 3));
    crown.closeSubpath();
    // Tilted 16 degrees about its own centre, the crown leans to the right.
    crown = rotated(crown, kc, 16);
    s.blank(crown);
    s.hatch(crown, 0.3, kHatch, 0.9);
    s.line(crown, 0.95, 0.65);
    s.line(rotated(segment(kc + QPointF(-6, 1.2), kc + QPointF(6, 1.2)), kc, 16), 0.8, 0.45, 1);
    // Three jewels, the middle at -0.4 and the outer two 0.8 lower at 0.4, turned with the crown.
    for (double x : {-3.5, 0.0, 3.5})
        s.smudge(rotated(circlePath(kc + QPointF(x, -0.4 + (x == 0 ? 0 : 0.8)), 0.75), kc, 16),
                 0.7);
}

// ============================================================ 12 賭俠

void knightErrant(Sketch& s) {
    backdrop(s, 0.4, {40, 42});
    Head h;
    h.w = 14.5;
    h.h = 20.5;
    h.jaw = 0.8;
    h.chin = 0.33;
    // The face is moved left to 42 to leave room for the card on the right.
    h.cx = 42;
    h.cy = 40;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // long dark coat with the collar turned up, white scarf
    const QPainterPath body = torsoPath(h, 72, 41, 7);
    darkCloth(s, body, 0.6);
    // The collar halves rise to y 55, beside the jaw, turned up; the hatching is mirrored by side.
    for (int side : {-1, 1}) {
        QPainterPath collar(QPointF(cx + side * 7, 70));
        collar.lineTo(cx + side * 9, 55);
        collar.lineTo(cx + side * 17, 60);
        collar.lineTo(cx + side * 19, 74);
        collar.lineTo(cx + side * 10, 86);
        collar.closeSubpath();
        s.blank(collar);
        s.smudge(collar, 0.3);
        s.hatch(collar, 0.65, side * 70, 1.0);
        s.line(collar, 0.95, 0.75);
    }
    QPainterPath scarf(QPointF(cx - 7, 66));
    // The scarf hangs in a V from the neck and runs off the bottom of the canvas.
    scarf.quadTo(cx, 72, cx + 7, 66);
    scarf.lineTo(cx + 6, 72);
    scarf.lineTo(cx + 2, 96);
    scarf.lineTo(cx - 5, 96);
    scarf.lineTo(cx - 6, 72);
    scarf.closeSubpath();
    s.blank(scarf);
    s.hatch(scarf, 0.18, 80, 1.4);
    s.line(scarf, 0.85, 0.65);
    // Five short fringe strokes on the scarf's lower end, 1.5 units apart.
    for (int i = 0; i < 5; ++i)
        s.line(segment({cx - 4.5 + i * 1.5, 96}, {cx - 4.3 + i * 1.5, 93.5}), 0.6, 0.35, 1);

    drawNeck(s, h, 5.8, 67);
    drawEars(s, h);
    drawHead(s, h, 0.38);
    // Narrow eyes glance right, towards the card.
    drawEyes(s, h, Eyes::Narrow, {0.45, 0});
    drawBrows(s, h, -0.4, 1.2, 1.4);
    drawNose(s, h, Nose::Long);
    drawMouth(s, h, Mouth::Smirk, 0.85);
    drawCheekLines(s, h, 0.25);

    // swept-back hair with loose strands falling forward
    const QPainterPath hair =
        smoothClosed({P(-h.w - 0.5, 2), P(-h.w - 2, -12), P(-7, -h.h - 4), P(6, -h.h - 4),
                      P(h.w + 2.5, -12), P(h.w + 3, 4), P(h.w + 0.5, 6), P(h.w - 1, -8),
                      P(7, -13.5), P(0, -14), P(-7, -13.5), P(-h.w + 1, -8)});
    // The swept-back hair reaches further down on the right, to 6 below the face centre.
    hairMass(s, hair, 0.9, 80);
    drawStrands(s, {P(-8, -13.5), P(0, -14), P(8, -13.5)},
                {P(-11, -h.h - 2), P(0, -h.h - 4), P(11, -h.h - 2)}, 24, 0.9, 0.45, 0.05);
    // Loose strands on the right side fall towards the cheek.
    drawStrands(s, {P(h.w - 1, -8), P(h.w + 0.5, 5)}, {P(h.w + 2, -12), P(h.w + 3, 3)}, 8, 0.85,
                0.45, 0);
    s.line(hair, 0.85, 0.75);
    // A single lock falls forward over the left of the forehead, toned and outlined on its own.
    QPainterPath lock(P(-2, -14.5));
    lock.cubicTo(P(-6, -11), P(-7, -6), P(-5, -1));
    lock.cubicTo(P(-5, -5), P(-3, -9), P(1, -13.5));
    lock.closeSubpath();
    hairMass(s, lock, 0.9, 70);
    s.line(lock, 0.85, 0.5, 1);

    // a playing card held up between two fingers
    playingCard(s, {73, 45}, 15, true, 1.3);
    // The hand goes after the card so the fingers sit in front of it. At scale 1.3 the card is 13
    // x 18.2, so its lower edge is near the hand.
    drawHand(s, {72, 59}, 12, 1.25);
}

// ============================================================ 13 賭后

void gamblingQueen(Sketch& s) {
    backdrop(s, 0.35, {45, 44});
    Head h;
    h.cy = 39;
    h.w = 14;
    h.h = 19.5;
    h.jaw = 0.7;
    h.chin = 0.28;
    h.cheek = 0.96;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // long hair behind the shoulders
    const QPainterPath back = smoothClosed(
        {P(0, -h.h - 4), P(h.w + 6, -h.h + 3), P(h.w + 8, 8), P(h.w + 11, 30), P(h.w + 6, 42),
         P(0, 36), P(-h.w - 6, 42), P(-h.w - 11, 30), P(-h.w - 8, 8), P(-h.w - 6, -h.h + 3)});
    // The long back hair is drawn first, behind the shoulders and face.
    hairMass(s, back, 0.8, 80);
    drawStrands(s, {P(-h.w - 5, -8), P(-h.w - 9, 20)}, {P(-h.w - 10, 28), P(-h.w - 6, 42)}, 14, 0.8,
                0.45, -0.15);
    drawStrands(s, {P(h.w + 5, -8), P(h.w + 9, 20)}, {P(h.w + 10, 28), P(h.w + 6, 42)}, 14, 0.8,
                0.45, 0.15);

    // bare shoulders above an evening dress, necklace
    const QPainterPath body = torsoPath(h, 71, 35, 5.5);
    // The shoulders' tone rises from 0.2 to full across x 50 to 85, leaving the left shoulder
    // pale.
    s.blank(body);
    s.hatch(body, 0.3, kHatch, 1.4,
            [](QPointF p) { return 0.2 + 0.8 * smoothstep(50, 85, p.x()); });
    s.line(body, 0.85, 0.75);
    // Collarbones: a short curve either side of the neck at y 75.
    s.line(quadPath({cx - 10, 75}, {cx - 16, 73}, {cx - 22, 75}), 0.4, 0.45, 1); // collarbones
    s.line(quadPath({cx + 10, 75}, {cx + 16, 73}, {cx + 22, 75}), 0.4, 0.45, 1);
    QPainterPath dress(QPointF(10, 96));
    // The dress rises from the bottom left to a neckline that dips to 86 at the centre, with a
    // small peak between cx - 1 and cx + 1, then down the right side.
    dress.lineTo(12, 83);
    dress.cubicTo(20, 80, 30, 80, cx - 1, 86);
    dress.cubicTo(cx + 1, 84, cx + 0, 83, cx + 1, 86);
    dress.cubicTo(60, 80, 70, 80, 78, 83);
    dress.lineTo(80, 96);
    dress.closeSubpath();
    // The dress is cut to the torso before the dark cloth is drawn.
    dress = dress.intersected(body);
    darkCloth(s, dress, 0.7);
    for (double x = 20; x < 75; x += 7) // sequins
        s.blank(starPath({x, 90}, 0.9, 0.4, 4), QColor(235, 235, 235));
    // pearl necklace with a pendant
    for (int i = 0; i <= 16; ++i) {
        // Seventeen pearls at t = i/16 along a quadratic Bézier with ends (cx ± 9, 67) and control
        // point (cx, 79).
        const double t = i / 16.0;
        // At t = 0.5 the y is 0.25*67 + 0.5*79 + 0.25*67 = 73, so the lowest pearl sits at 73,
        // where the pendant starts.
        const QPointF c((1 - t) * (1 - t) * (cx - 9) + 2 * t * (1 - t) * cx + t * t * (cx + 9),
                        (1 - t) * (1 - t) * 67 + 2 * t * (1 - t) * 79 + t * t * 67);
        s.blank(circlePath(c, 0.7));
        s.line(circlePath(c, 0.7), 0.7, 0.3, 1, 0.02);
    }
    // The pendant is a diamond from 73 to 77.6, 3.2 wide.
    const QPainterPath gem = polyPath({{cx, 73}, {cx + 1.6, 75}, {cx, 77.6}, {cx - 1.6, 75}}, true);
    s.blank(gem);
    s.hatch(gem, 0.5, 45, 0.6);
    s.line(gem, 0.9, 0.45, 1);

    drawNeck(s, h, 5.2, 70);
    drawHead(s, h, 0.22);
    drawEyes(s, h, Eyes::Almond, {0.15, 0});
    drawBrows(s, h, 0.8, -0.2, 0.75, 0.9);
    drawNose(s, h, Nose::Small);
    // full painted lips
    const QPointF m = h.mouth();
    // The lips: two top curves meeting in a dip at the centre, and a fuller lower curve, 8.4 wide.
    QPainterPath lips(m + QPointF(-4.2, 0));
    lips.cubicTo(m + QPointF(-2.5, -2.2), m + QPointF(-0.8, -1.6), m + QPointF(0, -1.1));
    lips.cubicTo(m + QPointF(0.8, -1.6), m + QPointF(2.5, -2.2), m + QPointF(4.2, 0));
    lips.cubicTo(m + QPointF(2.5, 2.8), m + QPointF(-2.5, 2.8), m + QPointF(-4.2, 0));
    s.blank(lips);
    s.smudge(lips, 0.45);
    s.hatch(lips, 0.4, kHatch, 0.7);
    s.line(lips, 0.85, 0.5);
    // The line between the lips dips 0.6 below the corners at the centre.
    s.line(curveThrough(m + QPointF(-4.2, 0), m + QPointF(0, 0.6), m + QPointF(4.2, 0)), 0.95, 0.55,
           1);
    s.blank(ellipsePath(m + QPointF(-1.3, 1.3), 1.0, 0.4), QColor(235, 235, 235));
    s.smudge(circlePath(m + QPointF(5.5, -2.5), 0.5), 0.9); // beauty mark
    for (int side : {-1, 1}) {
        // The cheek patches are slightly smaller and lighter than on other smiling faces.
        const QPointF c = h.eye(side) + QPointF(side * 1, 6.5);
        s.hatch(circlePath(c, 2.6), 0.25, kHatch, 0.9, [c](QPointF p) {
            return 1.0 - smoothstep(0.5, 2.6, std::hypot(p.x() - c.x(), p.y() - c.y()));
        });
    }

    // front locks, sweeping from a side parting
    QPainterPath left = smoothClosed({P(-3, -h.h - 2.5), P(-h.w - 3, -h.h + 4), P(-h.w - 3, 6),
                                      P(-h.w - 4, 24), P(-h.w - 1, 34), P(-h.w + 1.5, 22),
                                      P(-h.w + 1, 4), P(-h.w + 3, -10), P(-6, -15)});
    // Both front locks start at the parting P(-3, -h.h - 2.5); the right one runs across the top
    // of the head before falling down that side.
    QPainterPath right =
        smoothClosed({P(-3, -h.h - 2.5), P(6, -h.h - 3), P(h.w + 3, -h.h + 4), P(h.w + 3, 6),
                      P(h.w + 4, 24), P(h.w + 1, 34), P(h.w - 1.5, 20), P(h.w - 0.5, 2),
                      P(h.w - 2.5, -9), P(6, -13), P(-1, -16)});
    // Each lock is toned, then outlined, before the strands go over both.
    for (const QPainterPath& lock : {left, right}) {
        hairMass(s, lock, 0.75, 80);
        s.line(lock, 0.8, 0.65);
    }
    drawStrands(s, {P(-3, -h.h - 2), P(-h.w, -h.h + 6)}, {P(-h.w + 2, 20), P(-h.w - 2, 32)}, 12,
                0.8, 0.45, 0.08);
    drawStrands(s, {P(-2, -h.h - 2), P(h.w, -h.h + 4)}, {P(h.w - 1, 18), P(h.w + 2, 32)}, 18, 0.8,
                0.45, -0.1);

    // drop earrings below the hair
    for (int side : {-1, 1}) {
        // e is P(±(w + 0.3), 9.5) = (45 ± 14.3, 48.5). Each earring is a short wire down to a
        // diamond 5.2 tall.
        const QPointF e = P(side * (h.w + 0.3), 9.5);
        s.line(segment(e, e + QPointF(0, 3)), 0.9, 0.4, 1);
        const QPainterPath drop = polyPath(
            {e + QPointF(0, 3), e + QPointF(1.4, 5.5), e + QPointF(0, 8.2), e + QPointF(-1.4, 5.5)},
            true);
        s.blank(drop);
        s.hatch(drop, 0.45, 45, 0.6);
        s.line(drop, 0.95, 0.5, 1);
    }

    // small tiara
    const double ty = h.top() - 1.5;
    // ty is 39 - 19.5 - 1.5 = 18, just above the head; the tiara's centre point reaches ty - 6 =
    // 12.
    QPainterPath tiara(QPointF(cx - 10, ty + 3));
    tiara.lineTo(cx - 8, ty - 1);
    tiara.lineTo(cx - 5, ty + 1);
    tiara.lineTo(cx - 2.5, ty - 3);
    tiara.lineTo(cx, ty - 6);
    tiara.lineTo(cx + 2.5, ty - 3);
    tiara.lineTo(cx + 5, ty + 1);
    tiara.lineTo(cx + 8, ty - 1);
    tiara.lineTo(cx + 10, ty + 3);
    tiara.quadTo(cx, ty + 0.5, cx - 10, ty + 3);
    s.blank(tiara);
    s.hatch(tiara, 0.25, 45, 0.8);
    s.line(tiara, 0.95, 0.55);
    // A round jewel sits 1.5 units above ty, in the middle of the tiara.
    s.blank(circlePath({cx, ty - 1.5}, 1.3));
    s.line(circlePath({cx, ty - 1.5}, 1.3), 0.9, 0.45, 1);
}

// ============================================================ 14 賭垃圾

void rubbishCollector(Sketch& s) {
    backdrop(s, 0.35, {48, 44});
    Head h;
    h.cy = 44;
    h.w = 16;
    h.h = 19.5;
    h.jaw = 0.86;
    h.chin = 0.42;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // torn, stained T-shirt
    const QPainterPath body = torsoPath(h, 75, 38, 7.5);
    // The T-shirt is drawn first, then the neck hole, tears, stains and patch go over it.
    cloth(s, body, 0.35, 80, 1.5);
    // The neck hole is a closed curve dipping to 78 at the front, blanked so it reads as a gap.
    QPainterPath neckHole = smoothClosed({{cx - 9, 69}, {cx, 78}, {cx + 9, 69}, {cx, 72}});
    s.blank(neckHole);
    s.line(neckHole, 0.75, 0.6);
    // ragged tears: a dark hole with a flap of cloth hanging from it
    auto tear = [&](QPointF c, double w, double hgt) {
        Pts jag;
        // Twelve points every 30 degrees; odd ones are pulled in to 55%, so the hole has six sharp
        // points.
        for (int i = 0; i < 12; ++i) {
            const double a = i * std::numbers::pi / 6;
            const double k = (i % 2) ? 0.55 : 1.0;
            jag.push_back(c + QPointF(std::cos(a) * w * k, std::sin(a) * hgt * k));
        }
        const QPainterPath hole = polyPath(jag, true);
        // The hole is filled grey to show what is beneath the cloth.
        s.blank(hole, QColor(90, 90, 90));
        s.line(hole, 0.9, 0.5);
        // The flap is a triangle hanging from the hole's upper left down below it, hatched as
        // cloth.
        const QPainterPath flap =
            polyPath({c + QPointF(-w * 0.8, -hgt * 0.3), c + QPointF(w * 0.2, -hgt * 0.6),
                      c + QPointF(-w * 0.1, hgt * 1.2)},
                     true);
        s.blank(flap);
        s.hatch(flap, 0.3, kHatch, 0.9);
        s.line(flap, 0.85, 0.5, 1);
    };
    // Three tears of different sizes on the shirt.
    tear({24, 84}, 4.5, 3.2);
    tear({62, 88}, 3.8, 2.8);
    tear({55, 79}, 2.5, 2.0);
    // Two faint stains, smudged only.
    for (const QPointF c : {QPointF(35, 86), QPointF(70, 79)}) {
        QPainterPath stain =
            smoothClosed({c + QPointF(-3, 0), c + QPointF(-1, -2), c + QPointF(2, -1.5),
                          c + QPointF(3, 1), c + QPointF(0, 2.2)});
        s.smudge(stain, 0.2);
    }
    // patch sewn on the shoulder
    QPainterPath patch;
    patch.addRect(QRectF(66, 74, 7, 6));
    // The patch is turned 15 degrees about its own centre (69.5, 77).
    patch = rotated(patch, {69.5, 77}, 15);
    s.blank(patch);
    s.crossHatch(patch, 0.35, 0, 1.1);
    s.line(patch, 0.85, 0.55);

    drawNeck(s, h, 6.5, 71);
    drawEars(s, h);
    drawHead(s, h, 0.35);
    drawStubble(s, h, 0.6);
    drawEyes(s, h, Eyes::Normal, {-0.2, 0});
    drawBrows(s, h, 0.2, -0.3, 1.6);
    drawNose(s, h, Nose::Broad);
    drawMouth(s, h, Mouth::GapGrin, 1.05);
    // dirt on the face
    for (const QPointF c : {P(-9, 5), P(8, -8), P(10, 10), P(-4, 15)}) {
        // The dirt smears are four irregular blobs on the face.
        const QPainterPath smear =
            smoothClosed({c + QPointF(-3, 0.5), c + QPointF(-1, -1.6), c + QPointF(2.5, -1.2),
                          c + QPointF(3, 0.8), c + QPointF(0.5, 1.8)});
        s.smudge(smear, 0.15);
        // The cross-hatch fades from the smear's centre, with the vertical offset counted 1.5
        // times, so the mark is wider than it is tall.
        s.crossHatch(smear, 0.55, 20, 0.7, [c](QPointF p) {
            return 1.0 - smoothstep(0.8, 3.0, std::hypot(p.x() - c.x(), (p.y() - c.y()) * 1.5));
        });
    }

    // short messy hair under a battered cap with a tear in the crown
    for (int side : {-1, 1}) {
        // Short side tufts show under the cap, between 12 and 2 above the face centre.
        const QPainterPath tuft =
            smoothClosed({P(side * (h.w - 2), -12), P(side * (h.w + 2.2), -11),
                          P(side * (h.w + 1.5), -2), P(side * (h.w - 0.8), -4)});
        hairMass(s, tuft, 0.8);
        s.line(tuft, 0.6, 0.5, 1);
    }
    // capY is 44 - 10.5 = 33.5; the crown rises to capY - 17 = 16.5.
    const double capY = h.cy - 10.5;
    // The crown is a dome from temple to temple over a slightly curved base.
    QPainterPath crown(QPointF(cx - h.w - 1.5, capY));
    crown.cubicTo(cx - h.w - 2, capY - 14, cx - 6, capY - 17, cx + 1, capY - 17);
    crown.cubicTo(cx + 9, capY - 17, cx + h.w + 2, capY - 13, cx + h.w + 1.5, capY - 0.5);
    crown.quadTo(cx, capY - 3, cx - h.w - 1.5, capY);
    s.blank(crown);
    s.hatch(crown, 0.5, 70, 1.1,
            [cx](QPointF p) { return 0.5 + 0.5 * smoothstep(cx - 10, cx + 16, p.x()); });
    s.line(crown, 0.9, 0.75);
    // The seam runs down the front of the crown from its top.
    s.line(quadPath({cx + 1, capY - 17}, {cx + 0.5, capY - 9}, {cx + 1.5, capY - 2.5}), 0.55, 0.5,
           1);
    // The button is a small circle on top of the crown.
    s.line(circlePath({cx + 1, capY - 17}, 1), 0.8, 0.5, 1);
    // The brim sticks out on the right, to cx + 26, like a peak turned sideways.
    QPainterPath brim(QPointF(cx - h.w + 1, capY - 1.5));
    brim.quadTo(cx - 2, capY - 3.5, cx + 14, capY - 1.5);
    brim.quadTo(cx + 25, capY + 1, cx + 26, capY + 4);
    brim.quadTo(cx + 12, capY + 4.5, cx - h.w + 1, capY + 1.5);
    brim.closeSubpath();
    s.blank(brim);
    s.hatch(brim, 0.6, 20, 0.9);
    s.line(brim, 0.9, 0.7);
    // The shadow under the cap's front falls on the forehead.
    s.hatch(headPath(h).intersected(ellipsePath({cx + 3, capY + 3.5}, 17, 2.5)), 0.6, kHatch, 0.9);
    // The hole is a small ellipse on the crown, filled with flecks.
    const QPainterPath hole = ellipsePath({cx - 7, capY - 9}, 2.2, 1.5);
    s.blank(hole);
    s.flecks(hole, 40, 0.9, 0.8, 0.35, 90, 40);
    s.line(hole, 0.85, 0.45, 1);

    // a fly buzzing about
    const QPointF fly(75, 22);
    // The fly's body is a dark ellipse with two wing ellipses above it.
    s.smudge(ellipsePath(fly, 1.3, 0.9), 0.9);
    s.line(ellipsePath(fly + QPointF(-0.8, -1.4), 1.0, 0.7), 0.7, 0.35, 1);
    s.line(ellipsePath(fly + QPointF(0.8, -1.4), 1.0, 0.7), 0.7, 0.35, 1);
    // A wavy trail behind the fly shows its path.
    s.line(smoothOpen({fly + QPointF(-2, 1), fly + QPointF(-5, 3), fly + QPointF(-7, 0),
                       fly + QPointF(-9, 2)}),
           0.4, 0.35, 1);
}

// ============================================================ 15 賭夜香

void nightSoilCarrier(Sketch& s) {
    backdrop(s, 0.35, {40, 44});
    Head h;
    h.cy = 44;
    h.w = 15;
    h.h = 19.5;
    h.jaw = 0.8;
    h.chin = 0.38;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // old cotton jacket with a standing collar and knotted buttons
    const QPainterPath body = torsoPath(h, 75, 37, 7.5);
    // The old cotton jacket is drawn first, with the collar and fastening lines over it.
    cloth(s, body, 0.3, 75, 1.5);
    QPainterPath collar;
    // The standing collar is a rounded band 16 wide and 4.5 tall at the neck.
    collar.addRoundedRect(QRectF(cx - 8, 67, 16, 4.5), 1.5, 1.5);
    s.blank(collar);
    s.hatch(collar, 0.3, 80, 1.0);
    s.line(collar, 0.8, 0.6);
    // The jacket's front opening curves from the collar down and right to the bottom.
    s.line(smoothOpen({{cx + 1, 71.5}, {cx + 4, 76}, {cx + 10, 78}, {cx + 12, 96}}), 0.85, 0.65);
    // Three frog fastenings at y 78, 84 and 90: a loop stroke and a knot circle each.
    for (double y : {78.0, 84.0, 90.0}) {
        s.line(segment({cx + 8.5, y}, {cx + 14, y}), 0.85, 0.55, 1);
        s.line(circlePath({cx + 14.8, y}, 0.8), 0.85, 0.45, 1);
    }
    QPainterPath patch;
    // A square patch on the left, hatched horizontally.
    patch.addRect(QRectF(17, 82, 7, 6));
    s.blank(patch);
    s.hatch(patch, 0.4, 0, 1.0);
    s.line(patch, 0.8, 0.5);

    drawNeck(s, h, 6, 70);
    // Larger ears (1.15) and deep wrinkles (1.6) age the face.
    drawEars(s, h, {}, 1.15);
    drawHead(s, h, 0.35);
    drawWrinkles(s, h, 1.6);
    // grey stubbly hair showing under the towel
    for (int side : {-1, 1}) {
        // Grey tufts show under the towel at the temples; flecks give them a stubbly look.
        const QPainterPath tuft =
            smoothClosed({P(side * (h.w - 1.5), -8), P(side * (h.w + 1.5), -7),
                          P(side * (h.w + 1.0), 0), P(side * (h.w - 0.5), -1.5)});
        s.blank(tuft);
        s.flecks(tuft, 60, 0.6, 0.8, 0.35, 90, 30);
        s.line(tuft, 0.5, 0.45, 1);
    }
    // Bags are curves under each eye, drawn before the eyes.
    for (int side : {-1, 1}) // sagging under the eyes
        s.line(curveThrough(h.eye(side) + QPointF(-2.6, 2.6), h.eye(side) + QPointF(0, 4.2),
                            h.eye(side) + QPointF(2.6, 2.4)),
               0.5, 0.45, 1);
    // The eyes are Squint, with low, pale brows.
    drawEyes(s, h, Eyes::Squint);
    drawBrows(s, h, 0.8, -0.8, 1.3, 0.55);
    drawNose(s, h, Nose::Hooked);
    drawMouth(s, h, Mouth::GapGrin, 0.95);
    drawStubble(s, h, 0.25);

    // towel tied round the head, knot and ends on one side
    QPainterPath band(P(-h.w - 1.8, -8.5));
    // The towel band goes over the top of the head from temple to temple and back along the
    // forehead.
    band.cubicTo(P(-h.w - 2, -h.h - 4), P(h.w + 2, -h.h - 4), P(h.w + 1.8, -8.5));
    band.quadTo(P(0, -13), P(-h.w - 1.8, -8.5));
    s.blank(band);
    s.hatch(band, 0.2, 80, 1.3);
    s.line(band, 0.85, 0.7);
    // The rolled edge is thicker, from 6 to 11 above the face centre, over the band's lower edge.
    QPainterPath roll(P(-h.w - 2.5, -6));
    roll.quadTo(P(0, -13.5), P(h.w + 2.5, -6));
    roll.lineTo(P(h.w + 2.2, -11));
    roll.quadTo(P(0, -19), P(-h.w - 2.2, -11));
    roll.closeSubpath();
    s.blank(roll);
    s.hatch(roll, 0.3, 10, 1.0);
    s.line(roll, 0.85, 0.7);
    // Fold lines at x -10 to 10, 5 apart; each starts a little higher towards the centre (-15 in
    // the middle, -14.5 at the ends), following the roll's curve.
    for (double x = -10; x <= 10; x += 5)
        s.line(quadPath(P(x, -14.5 - (10 - std::abs(x)) * 0.05), P(x + 1.5, -12), P(x + 0.5, -9)),
               0.4, 0.4, 1);
    // The knot is at P(h.w + 2, -9) = (62, 35), on the right temple.
    const QPointF knot = P(h.w + 2, -9);
    const QPainterPath kn = circlePath(knot, 2.4);
    // Two loose ends: the first points up and right, the second 6 units lower.
    for (int i = 0; i < 2; ++i) {
        const QPainterPath end =
            polyPath({knot + QPointF(0.5, -1), knot + QPointF(7 + i, -4 + i * 6),
                      knot + QPointF(8 + i, -1 + i * 6), knot + QPointF(1, 1)},
                     true);
        s.blank(end);
        s.hatch(end, 0.25, 80, 1.0);
        s.line(end, 0.8, 0.6);
    }
    // The knot is drawn after the ends, so it covers their roots.
    s.blank(kn);
    s.hatch(kn, 0.35, kHatch, 0.8);
    s.line(kn, 0.85, 0.6);

    // bamboo carrying pole resting on the shoulder; ropes drop to the
    // buckets behind him
    const QPointF back(95, 51), front(50, 97);
    // The pole runs from back (95, 51), off the right edge, to front (50, 97), off the bottom; len
    // is hypot(-45, 46), about 64.4.
    const double len = std::hypot(front.x() - back.x(), front.y() - back.y());
    // d, the unit direction along the pole, is about (-0.699, 0.715).
    const QPointF d = (front - back) / len;
    // n is perpendicular to d and 2.2 long, so the pole is 4.4 units thick.
    const QPointF n(-d.y() * 2.2, d.x() * 2.2);
    // The ropes hang from hook, 12 units along the pole, about (86.6, 59.6), and drop 40 units to
    // the buckets.
    const QPointF hook = back + d * 12;
    s.line(quadPath(hook, hook + QPointF(-1, 16), hook + QPointF(-3, 40)), 0.85, 0.6, 1);
    s.line(quadPath(hook, hook + QPointF(3, 14), hook + QPointF(4, 40)), 0.85, 0.6, 1);
    const QPainterPath pole = polyPath({back + n, front + n, front - n, back - n}, true);
    s.blank(pole);
    // The hatching follows the pole's direction: atan2 of d in degrees is about 134.4.
    s.hatch(pole, 0.45, std::atan2(d.y(), d.x()) * 180 / std::numbers::pi, 0.7);
    // A pale strip between 0.2n and 0.7n along one side is the pole's shine.
    s.blank(polyPath({back + n * 0.7, front + n * 0.7, front + n * 0.2, back + n * 0.2}, true),
            QColor(245, 245, 245));
    s.line(pole, 0.95, 0.75);
    // Node rings every 11 units from t = 5: at 5, 16, 27, 38, 49 and 60, six in all.
    for (double t = 5; t < len; t += 11)
        s.line(segment(back + d * t + n, back + d * t - n), 0.85, 0.55, 1);
    // The hand grips the pole 82% along its length, at about (58.1, 88.7), near the shoulder.
    drawHand(s, back + d * (len * 0.82), 45, 1.2);
}

// ============================================================ 16 賭米

void riceMan(Sketch& s) {
    backdrop(s, 0.3, {45, 40});
    Head h;
    h.cy = 38;
    h.w = 13.5;
    h.h = 20;
    h.jaw = 0.66;
    h.chin = 0.3;
    h.cheek = 0.9;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // bony shoulders in a worn singlet
    const QPainterPath body = torsoPath(h, 70, 33, 5);
    // The bony shoulders are barely toned, with light rising from x 50 to 82.
    s.blank(body);
    s.hatch(body, 0.25, kHatch, 1.4,
            [](QPointF p) { return 0.2 + 0.8 * smoothstep(50, 82, p.x()); });
    s.line(body, 0.85, 0.75);
    QPainterPath singlet(QPointF(cx - 15, 69));
    // The singlet's neckline dips in a U to 85 at the centre, and the shape is cut to the body.
    singlet.quadTo(cx - 12, 84, cx, 85);
    singlet.quadTo(cx + 12, 84, cx + 15, 69);
    singlet.lineTo(cx + 19, 70);
    singlet.lineTo(cx + 23, 96);
    singlet.lineTo(cx - 23, 96);
    singlet.lineTo(cx - 19, 70);
    singlet.closeSubpath();
    cloth(s, singlet.intersected(body), 0.12, 80, 1.8);
    // A collarbone curve on each side and a small hole in the cloth.
    for (int side : {-1, 1}) {
        s.line(quadPath({cx + side * 4, 69.5}, {cx + side * 10, 67.5}, {cx + side * 16, 68.5}), 0.6,
               0.5, 1);
        s.line(circlePath({cx + side * 25, 86}, 1.2), 0.7, 0.4, 1); // hole
    }
    // Three rib curves at y 76, 78.5 and 81.
    for (int i = 0; i < 3; ++i)
        s.line(quadPath({cx - 6, 76 + i * 2.5}, {cx, 75 + i * 2.5}, {cx + 6, 76 + i * 2.5}), 0.25,
               0.4, 1);

    // The very thin neck (half width 4.6) and narrow jaw make him gaunt.
    drawNeck(s, h, 4.6, 68);
    drawEars(s, h, {}, 1.15);
    drawHead(s, h, 0.3);
    // The hollow cheeks are flat-toned, with no fall-off, unlike the ghost's.
    for (int side : {-1, 1}) {
        const QPainterPath hollow = ellipsePath(P(side * 8.5, 9), 3, 5).intersected(headPath(h));
        s.hatch(hollow, 0.4, kHatch, 0.9);
    }
    drawCheekLines(s, h, 0.35);
    // Wide eyes look down (0.75), towards the rice.
    drawEyes(s, h, Eyes::Wide, {0, 0.75});
    drawBrows(s, h, 1.6, -1.4, 0.9);
    drawNose(s, h, Nose::Long);
    drawMouth(s, h, Mouth::Open, 0.8);
    // h.mouth() is (45, 38 + 0.64*20) = (45, 50.8), so the drool starts at (46.5, 53.3).
    const QPointF dm = h.mouth() + QPointF(1.5, 2.5);
    s.line(quadPath(dm, dm + QPointF(0.5, 2), dm + QPointF(0, 4)), 0.6, 0.5, 1);
    s.line(circlePath(dm + QPointF(0, 4.7), 0.7), 0.6, 0.4, 1);

    // thin, sparse bowl-cut hair
    const QPainterPath hair = smoothClosed(
        {P(-h.w - 0.8, -4), P(-h.w - 1.5, -13), P(-6, -h.h - 2.5), P(6, -h.h - 2.5),
         P(h.w + 1.5, -13), P(h.w + 0.8, -4), P(h.w - 1, -10.5), P(0, -11.5), P(-h.w + 1, -10.5)});
    // The sparse hair gets only a faint smudge, so scalp shows through the strands.
    s.blank(hair);
    s.smudge(hair, 0.12);
    // Thirty-four strands fall from the crown curve to the bowl-cut hairline.
    drawStrands(s, {P(-h.w, -12), P(0, -h.h - 1.5), P(h.w, -12)},
                {P(-h.w, -4), P(0, -11.5), P(h.w, -4)}, 34, 0.8, 0.45, 0.02);
    s.line(hair, 0.6, 0.55, 1);

    // a bowl of rice with chopsticks, held in both hands
    const QPointF bc(cx, 80);
    QPainterPath heap(bc + QPointF(-11, 0));
    // The rice heap is a mound 22 wide and about 7 high, closed along the bowl's rim at y 80.
    heap.cubicTo(bc + QPointF(-10, -9), bc + QPointF(10, -9), bc + QPointF(11, 0));
    heap.closeSubpath();
    s.blank(heap);
    Rng& r = s.rng();
    // Fifty-five random grain positions, from the Sketch's generator; those outside the heap are
    // skipped.
    for (int i = 0; i < 55; ++i) {
        const QPointF g = bc + QPointF(r.sym(10), -r.range(0.3, 7.5));
        if (!heap.contains(g))
            continue;
        // Each grain is a tiny ellipse turned to a random angle.
        s.line(rotated(ellipsePath(g, 0.9, 0.45), g, r.range(0, 180)), 0.55, 0.3, 1, 0.02);
    }
    // The heap's right side is shaded, from none at bc.x to full 11 units right.
    s.hatch(heap, 0.25, kHatch, 1.1,
            [bc](QPointF p) { return smoothstep(bc.x(), bc.x() + 11, p.x()); });
    s.line(heap, 0.75, 0.55, 1);
    // Two chopsticks go from the rice up and right to about 22 units above it.
    for (int i = 0; i < 2; ++i)
        s.line(segment(bc + QPointF(2 + i * 2.2, -3), bc + QPointF(12 + i * 3, -22)), 0.9, 0.9, 1,
               0.05);
    // The bowl is drawn after the heap and chopsticks, so its front covers their lower ends.
    QPainterPath bowl(bc + QPointF(-13, 0));
    bowl.lineTo(bc + QPointF(13, 0));
    bowl.cubicTo(bc + QPointF(12, 9), bc + QPointF(6, 11), bc + QPointF(0, 11));
    bowl.cubicTo(bc + QPointF(-6, 11), bc + QPointF(-12, 9), bc + QPointF(-13, 0));
    s.blank(bowl);
    s.hatch(bowl, 0.4, kHatch, 1.0,
            [bc](QPointF p) { return 0.3 + 0.7 * smoothstep(bc.x() - 10, bc.x() + 13, p.x()); });
    // A wavy pattern band round the bowl.
    s.line(smoothOpen({bc + QPointF(-12.5, 2.8), bc + QPointF(-8, 4.2), bc + QPointF(-4, 2.8),
                       bc + QPointF(0, 4.2), bc + QPointF(4, 2.8), bc + QPointF(8, 4.2),
                       bc + QPointF(12.5, 2.8)}),
           0.7, 0.5, 1);
    s.line(bowl, 0.9, 0.75);
    // The rim is a flat ellipse 13 wide along the top of the bowl.
    s.line(ellipsePath(bc, 13, 1.5), 0.8, 0.55, 1);
    // The hands are mirrored at ±60 degrees, holding the bowl from both sides.
    drawHand(s, bc + QPointF(-14, 6), 60, 1.05);
    drawHand(s, bc + QPointF(14, 6), -60, 1.05);
}

// ============================================================ 17 賭狂 (colour)

void gamblingManiac(Sketch& s) {
    // The background is a vertical fire gradient from dark red at the top to orange at the bottom.
    QLinearGradient fire(0, 0, 0, 90);
    fire.setColorAt(0, QColor(120, 0, 10));
    fire.setColorAt(0.5, QColor(220, 50, 10));
    fire.setColorAt(1, QColor(255, 170, 30));
    QPainterPath all;
    all.addRect(0, 0, 90, 90);
    s.fill(all, fire);
    Rng& r = s.rng();
    // Nine translucent flame tongues, 11 units apart with a little random offset.
    for (int i = 0; i < 9; ++i) {
        const double x = i * 11 + r.sym(2);
        // Each tongue's tip height is random between 12 and 40 units from the top.
        const double top = r.range(12, 40);
        QPainterPath tongue(QPointF(x - 7, 92));
        tongue.cubicTo(QPointF(x - 8, 70), QPointF(x + 4, 60), QPointF(x + r.sym(3), top));
        tongue.cubicTo(QPointF(x + 6, 60), QPointF(x + 9, 70), QPointF(x + 7, 92));
        tongue.closeSubpath();
        // The tongues start below the canvas at 92 and are only partly opaque, so they blend with
        // the fire behind.
        s.fill(tongue, QColor(255, 200, 40, 110));
    }

    Head h;
    h.cy = 45;
    h.w = 15.5;
    h.h = 19.5;
    h.jaw = 0.85;
    h.chin = 0.42;
    Skin skin;
    skin.base = QColor(245, 195, 155);
    skin.shadow = QColor(220, 140, 115);
    skin.lips = QColor(220, 80, 80);
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // wild red hair flaring out behind the head
    Pts flare;
    // Twenty-two points along an arc from 0.85pi to 2.15pi, over the top of the head.
    for (int i = 0; i < 22; ++i) {
        const double a = std::numbers::pi * (0.85 + 1.3 * i / 21.0);
        // Odd points sit close (w + 4) and even points far (w + 13, ±2.5 random), making the hair
        // flare into spikes.
        const double rr = (i % 2) ? h.w + 4 : h.w + 13 + r.sym(2.5);
        // The points are stretched 1.05 sideways and 1.15 up and down, and lifted 4 units.
        flare.push_back(P(std::cos(a) * rr * 1.05, std::sin(a) * rr * 1.15 - 4));
    }
    const QPainterPath hair = polyPath(flare, true);
    // The same hair gradient is used again for the fringe, so the two match.
    QRadialGradient hg(P(0, -6), 32);
    hg.setColorAt(0, QColor(255, 90, 40));
    hg.setColorAt(1, QColor(170, 20, 10));
    s.fill(hair, hg);
    s.line(hair, 0.9, 0.7);

    // loud purple shirt with yellow dots, collar open
    const QPainterPath body = torsoPath(h, 75, 38, 8);
    // The shirt is painted purple, and the dots are drawn on it.
    paint(s, body, QColor(120, 50, 160));
    // Thirty random dot positions; only those inside the shirt are drawn, so the count varies.
    for (int i = 0; i < 30; ++i) {
        const QPointF c(r.range(8, 82), r.range(76, 92));
        if (body.contains(c))
            s.fill(circlePath(c, 1.1), QColor(255, 220, 60));
    }
    // The V-neck shows skin, drawn over the shirt.
    const QPainterPath vneck = polyPath({{cx - 8, 70}, {cx + 8, 70}, {cx, 84}}, true);
    s.fill(vneck, skin.base);
    // Multiplying by a darker skin colour shades the neck opening.
    s.multiply(vneck, QColor(230, 170, 140));
    s.line(vneck, 0.8, 0.6);
    // The collar is light purple, to match the shirt.
    shirtCollar(s, cx, 69, 13, QColor(150, 80, 190));

    drawNeck(s, h, 7, 71, skin);
    drawEars(s, h, skin, 1.05);
    drawHead(s, h, 0.3, skin);
    // Bulging eyes, brows raised high (2.8) and red.
    drawEyes(s, h, Eyes::Bulging, {0.1, 0.1}, skin);
    drawBrows(s, h, 2.8, -0.6, 1.8, 0.9, QColor(190, 30, 15));
    drawNose(s, h, Nose::Small, skin);
    drawMouth(s, h, Mouth::Manic, 1.0, skin);
    // Two sweat drops: the first near the left temple, the second 28 units to its right.
    for (int i = 0; i < 2; ++i) {
        const QPointF d = P(-h.w + 1 + i * 28, -12 + i * 3);
        QPainterPath drop(d);
        drop.quadTo(d + QPointF(1.5, 3), d + QPointF(0.2, 3.6));
        drop.quadTo(d + QPointF(-1.2, 3), d);
        s.fill(drop, QColor(210, 240, 255));
        s.line(drop, 0.6, 0.35, 1);
    }
    // front spikes of hair over the forehead
    QPainterPath fringe(P(-h.w - 1, -8));
    // The fringe is a zigzag of spikes across the forehead, closed by a straight line back along
    // the top.
    fringe.lineTo(P(-h.w + 2, -h.h - 3));
    fringe.lineTo(P(-8, -12));
    fringe.lineTo(P(-4, -h.h - 5));
    fringe.lineTo(P(-1, -12));
    fringe.lineTo(P(4, -h.h - 5));
    fringe.lineTo(P(6, -12.5));
    fringe.lineTo(P(11, -h.h - 3));
    fringe.lineTo(P(h.w + 1, -8));
    // The closing top edge at -h.h - 1 cuts across the spikes, which rise to -h.h - 3 and -h.h -
    // 5.
    fringe.lineTo(P(h.w, -h.h - 1));
    fringe.lineTo(P(-h.w, -h.h - 1));
    fringe.closeSubpath();
    // simplified() returns a path with no crossing edges, which is needed because the closing edge
    // crosses the spikes.
    s.fill(fringe.simplified(), hg);
    s.line(fringe.simplified(), 0.9, 0.65);

    // dice flying around
    drawDie(s, {12, 20}, 9, -25, 6, Qt::white, QColor(20, 20, 20));
    // Four dice flying round the head, each at its own angle and size.
    drawDie(s, {78, 18}, 8, 20, 1, Qt::white, QColor(20, 20, 20));
    drawDie(s, {80, 58}, 7.5, -10, 4, Qt::white, QColor(20, 20, 20));
    drawDie(s, {9, 60}, 7, 30, 3, Qt::white, QColor(20, 20, 20));
    // Pale yellow lead for the speed lines.
    s.setLead(QColor(255, 240, 180));
    for (const QPointF c : {QPointF(12, 20), QPointF(78, 18), QPointF(80, 58), QPointF(9, 60)}) {
        // The streak direction points from the canvas centre (45, 45) out through the die.
        const QPointF away = c - QPointF(45, 45);
        const double len = std::hypot(away.x(), away.y());
        const QPointF d = away / len;
        // n is perpendicular to d, so the streaks are parallel.
        const QPointF n(-d.y(), d.x());
        // Three streaks side by side, 2 units apart, from 7 to 12 units back towards the centre.
        // For the die at (12, 20), d is about (-0.797, -0.604), so they start near (17.6, 24.2).
        for (int k = -1; k <= 1; ++k)
            s.line(segment(c - d * 7 + n * (k * 2.0), c - d * 12 + n * (k * 2.0)), 0.9, 0.5, 1,
                   0.05);
    }
    // The ink lead is restored after the speed lines.
    s.setLead(kInk);
}

// ============================================================ 18 過路人

void passerBy(Sketch& s) {
    backdrop(s, 0.3, {50, 42});
    Head h;
    h.cy = 44;
    h.w = 15;
    h.h = 19.5;
    h.jaw = 0.82;
    h.chin = 0.36;
    // A turn of -0.22 shifts the features left: the eyes by 0.99 (-0.22*15*0.3), the nose by 1.49
    // and the mouth by 1.16.
    h.turn = -0.22;
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };

    // plain zip jacket with a bag strap across the chest
    const QPainterPath body = torsoPath(h, 75, 38, 7);
    // The jacket is drawn first; the collar, zip, strap and bag go over it.
    cloth(s, body, 0.35, 75, 1.5);
    // The collar halves fold out from the neck.
    for (int side : {-1, 1}) {
        const QPainterPath collar = polyPath(
            {{cx + side * 1, 72}, {cx + side * 7, 65}, {cx + side * 13, 70}, {cx + side * 9, 77}},
            true);
        s.blank(collar);
        s.hatch(collar, 0.3, 75, 1.2);
        s.line(collar, 0.85, 0.65);
    }
    // The zip runs down the middle with teeth every 1.6 units.
    s.line(segment({cx + 0.5, 73}, {cx + 1, 96}), 0.8, 0.6);
    for (double y = 75; y < 96; y += 1.6)
        s.line(segment({cx - 0.2, y}, {cx + 1.6, y}), 0.5, 0.3, 1, 0.02);
    QPainterPath strap(QPointF(20, 68));
    // The strap crosses from the left shoulder down to the bag on the right.
    strap.quadTo(QPointF(48, 77), QPointF(70, 84));
    strap.lineTo(QPointF(70, 86.6));
    strap.quadTo(QPointF(47, 79.6), QPointF(19, 70.6));
    strap.closeSubpath();
    strap = strap.intersected(body); // it runs over the shoulder to the back
    s.blank(strap);
    s.hatch(strap, 0.45, 20, 0.9);
    s.line(strap, 0.9, 0.55);
    QPainterPath buckle;
    buckle.addRect(QRectF(43.5, 76, 3.2, 3.4));
    // The buckle is turned 18 degrees about its centre, to lie along the strap.
    buckle = rotated(buckle, {45, 77.8}, 18);
    s.blank(buckle);
    s.line(buckle, 0.9, 0.5, 1);
    QPainterPath bag;
    // The bag is 20 x 14 at the lower right, off the canvas edge.
    bag.addRoundedRect(QRectF(66, 82, 20, 14), 2, 2);
    s.blank(bag);
    s.hatch(bag, 0.45, 80, 1.1);
    s.line(bag, 0.9, 0.75);
    QPainterPath flap;
    // The flap covers the bag's top with a curved lower edge and a button.
    flap.moveTo(66, 82);
    flap.lineTo(86, 82);
    flap.lineTo(86, 88);
    flap.quadTo(76, 91, 66, 88);
    flap.closeSubpath();
    s.blank(flap);
    s.hatch(flap, 0.55, 80, 1.0);
    s.line(flap, 0.9, 0.7);
    s.line(circlePath({76, 89.3}, 0.9), 0.9, 0.4, 1);

    drawNeck(s, h, 6, 71);
    drawEars(s, h);
    drawHead(s, h, 0.35);
    // The gaze is far to the viewer's left (-0.85), the same way the face is turned.
    drawEyes(s, h, Eyes::Normal, {-0.85, 0.05});
    drawBrows(s, h, 0.1, 0.3, 1.3);
    drawNose(s, h, Nose::Small);
    // The mouth is flat, neutral.
    drawMouth(s, h, Mouth::Flat, 0.85);

    // short hair at the sides under a trilby hat
    for (int side : {-1, 1}) {
        // Short side hair shows under the hat.
        const QPainterPath sideHair =
            smoothClosed({P(side * (h.w - 2), -11), P(side * (h.w + 1.2), -10),
                          P(side * (h.w + 0.6), -2), P(side * (h.w - 0.8), -4)});
        hairMass(s, sideHair, 0.8);
        s.line(sideHair, 0.6, 0.5, 1);
    }
    // brimY is 44 - 11 = 33.
    const double brimY = h.cy - 11;
    // The shadow under the brim falls on the forehead, drawn before the hat.
    s.hatch(headPath(h).intersected(ellipsePath({cx, brimY + 2}, 17, 3)), 0.6, kHatch, 0.9);
    QPainterPath crown(QPointF(cx - 13, brimY));
    // The crown rises from the brim.
    crown.lineTo(cx - 12, brimY - 13);
    // The crown's top dips at cx - 1 between two curves, the pinch in a trilby.
    crown.quadTo(cx - 6, brimY - 17, cx - 1, brimY - 13.5);
    crown.quadTo(cx + 5, brimY - 17, cx + 12, brimY - 13);
    crown.lineTo(cx + 13, brimY);
    crown.closeSubpath();
    s.blank(crown);
    // The crown darkens from 0.6 to full across its width.
    s.hatch(crown, 0.55, 75, 1.1,
            [cx](QPointF p) { return 0.6 + 0.4 * smoothstep(cx - 12, cx + 13, p.x()); });
    s.line(crown, 0.9, 0.75);
    // A crease runs down the front from the pinch.
    s.line(quadPath({cx - 1, brimY - 13.5}, {cx - 0.5, brimY - 9}, {cx - 1.5, brimY - 6}), 0.6, 0.5,
           1);
    QPainterPath hatBand;
    // The hat band is the bottom 4 units of the crown, smudged dark.
    hatBand.moveTo(cx - 12.7, brimY - 4);
    hatBand.lineTo(cx + 12.7, brimY - 4);
    hatBand.lineTo(cx + 13, brimY);
    hatBand.lineTo(cx - 13, brimY);
    hatBand.closeSubpath();
    s.smudge(hatBand, 0.65);
    s.line(hatBand, 0.8, 0.5, 1);
    QPainterPath brim(QPointF(cx - 20, brimY + 1.5));
    // The brim is wider than the crown and drawn last, covering the crown's bottom edge.
    brim.quadTo(cx - 18, brimY - 2.5, cx, brimY - 2);
    brim.quadTo(cx + 18, brimY - 2.5, cx + 20, brimY + 1.5);
    brim.quadTo(cx, brimY + 2.5, cx - 20, brimY + 1.5);
    s.blank(brim);
    s.hatch(brim, 0.5, 10, 0.9);
    s.line(brim, 0.9, 0.75);
}

// ============================================================ 19 骰仙明 (colour)

void diceImmortal(Sketch& s) {
    // The background is a vertical gradient from deep teal to pale green.
    colourBackground(s, QColor(20, 110, 105), QColor(120, 200, 175));
    // misty mountains and swirls of mist
    s.fill(smoothClosed({{-5, 70}, {10, 40}, {20, 52}, {30, 35}, {40, 60}, {50, 70}}),
           QColor(40, 130, 120, 150));
    // Two translucent mountain shapes, left and right.
    s.fill(smoothClosed({{50, 70}, {62, 38}, {72, 50}, {84, 32}, {96, 70}}),
           QColor(40, 130, 120, 150));
    // drifting bands of mist
    for (const QPointF c :
         {QPointF(12, 36), QPointF(80, 30), QPointF(20, 58), QPointF(76, 52), QPointF(45, 70)}) {
        // Each mist patch is a radial gradient from translucent pale to clear at radius 18.
        QRadialGradient mist(c, 18);
        mist.setColorAt(0, QColor(235, 255, 248, 170));
        mist.setColorAt(1, QColor(235, 255, 248, 0));
        // The painter is reached through the Sketch so its transform can be changed for this one
        // fill.
        QPainter& p = s.painter();
        p.save();
        // Translate, scale, translate back: this scales about c, squashing the circle to an
        // ellipse 36 wide and about 10 tall.
        p.translate(c);
        p.scale(1.0, 0.28);
        p.translate(-c);
        s.fill(circlePath(c, 18), mist);
        // Restore undoes the scaling, so later drawing is not squashed.
        p.restore();
    }
    // Pale lead for the cloud swirls, which are spiral curves.
    s.setLead(QColor(225, 250, 240));
    for (const QPointF c : {QPointF(14, 22), QPointF(77, 16)})
        s.line(smoothOpen({c + QPointF(-8, 2), c + QPointF(-3, 0), c + QPointF(0, -2.5),
                           c + QPointF(3, -1), c + QPointF(1.5, 1), c + QPointF(-0.5, 0),
                           c + QPointF(1, -1), c + QPointF(6, 1), c + QPointF(10, 0)}),
               0.9, 0.7, 1, 0.05);
    // The ink lead is restored after the swirls.
    s.setLead(kInk);

    Head h;
    h.cy = 41;
    h.w = 14;
    h.h = 18.5;
    h.jaw = 0.78;
    h.chin = 0.36;
    Skin skin;
    skin.base = QColor(240, 205, 175);
    skin.shadow = QColor(210, 165, 140);
    skin.lips = QColor(200, 110, 100);
    const double cx = h.cx;
    auto P = [&](double dx, double dy) { return QPointF(cx + dx, h.cy + dy); };
    // One shared white for the hair, brows, beard and moustache.
    const QColor white(245, 245, 242);

    // pale grey-blue Taoist robe with dark crossed collar
    const QPainterPath body = torsoPath(h, 70, 40, 7);
    // The robe is pale grey-blue, with crossed dark bands as on the star deity.
    paint(s, body, QColor(175, 195, 215));
    for (int side : {-1, 1}) {
        QPainterPath band = polyPath(
            {{cx + side * 7, 64}, {cx + side * 12, 66}, {cx - side * 5, 96}, {cx - side * 11, 96}},
            true);
        // The same cut-out as on the star deity's robe, so the right-hand band shows where they
        // cross.
        if (side < 0)
            band = band.subtracted(
                polyPath({{cx + 12, 66}, {cx + 7, 64}, {cx - 11, 96}, {cx + 5, 96}}, true));
        paint(s, band, QColor(40, 70, 90), 0.1);
    }

    // The skin is passed to every face part.
    drawNeck(s, h, 6, 66, skin);
    drawEars(s, h, skin, 1.15);
    drawHead(s, h, 0.3, skin);
    // Light wrinkles (0.7) mark his age.
    drawWrinkles(s, h, 0.7);
    drawEyes(s, h, Eyes::Happy, {0, 0}, skin);
    drawNose(s, h, Nose::Broad, skin);
    // long drooping white brows
    for (int side : {-1, 1}) {
        // Each long brow starts above the inner eye and droops out and down to 8.5 beyond the eye,
        // past its outer edge.
        const QPointF e = h.eye(side);
        QPainterPath brow(e + QPointF(-side * 3, -4.5));
        brow.cubicTo(e + QPointF(side * 1, -7), e + QPointF(side * 6, -5),
                     e + QPointF(side * 8.5, 2));
        brow.cubicTo(e + QPointF(side * 5, -2.5), e + QPointF(side * 1, -4),
                     e + QPointF(-side * 3, -3.2));
        s.fill(brow, white);
        s.line(brow, 0.55, 0.4, 1);
    }
    // white hair pulled back into a topknot with a jade pin
    QPainterPath hair(P(-h.w - 0.5, 0));
    // The hair covers the top of the head from temple to temple, with its lower edge at 14 above
    // the centre.
    hair.cubicTo(P(-h.w - 2, -h.h), P(h.w + 2, -h.h), P(h.w + 0.5, 0));
    hair.cubicTo(P(h.w - 1, -9), P(6, -14), P(0, -14));
    hair.cubicTo(P(-6, -14), P(-h.w + 1, -9), P(-h.w - 0.5, 0));
    s.fill(hair, white);
    // Grey lead for the strands on the white hair, then back to ink for the outline.
    s.setLead(QColor(150, 160, 165));
    drawStrands(s, {P(-h.w + 1, -6), P(0, -14), P(h.w - 1, -6)},
                {P(-6, -h.h - 1), P(0, -h.h - 1), P(6, -h.h - 1)}, 18, 0.7, 0.35, 0.02);
    s.setLead(kInk);
    s.line(hair, 0.7, 0.55);
    // knotC is P(0, -h.h - 5.5) = (45, 17), above the head.
    const QPointF knotC = P(0, -h.h - 5.5);
    QPainterPath bun(knotC + QPointF(-4.5, 4));
    // The bun is a rounded mound 9 wide, rising 6.5 above knotC.
    bun.cubicTo(knotC + QPointF(-6.5, -2), knotC + QPointF(-3, -6.5), knotC + QPointF(0, -6.5));
    bun.cubicTo(knotC + QPointF(3, -6.5), knotC + QPointF(6.5, -2), knotC + QPointF(4.5, 4));
    bun.closeSubpath();
    s.fill(bun, white);
    // Multiplying by sideShade darkens the bun's right side.
    s.multiply(bun, sideShade(knotC.x() - 5, knotC.x() + 6, QColor(215, 215, 220)));
    s.line(bun, 0.75, 0.55);
    s.setLead(QColor(150, 160, 165));
    // Three curved lines on the bun show the hair gathered in.
    for (double x : {-2.5, 0.0, 2.5})
        s.line(quadPath(knotC + QPointF(x * 1.4, 4), knotC + QPointF(x * 0.6, -1),
                        knotC + QPointF(0, -5.5)),
               0.7, 0.35, 1);
    s.setLead(kInk);
    QPainterPath pin;
    // The pin is a rounded bar 18 long through knotC.
    pin.addRoundedRect(QRectF(knotC.x() - 9, knotC.y() - 0.8, 18, 1.7), 0.8, 0.8);
    // Turned -30 degrees about knotC, the pin goes through the bun at an angle.
    pin = rotated(pin, knotC, -30);
    s.fill(pin, QColor(50, 175, 105));
    s.line(pin, 0.8, 0.45, 1);
    // A jade bead at one end of the pin, turned the same way.
    s.fill(rotated(circlePath(knotC + QPointF(9, 0), 1.4), knotC, -30), QColor(90, 210, 140));

    // long white beard and moustache
    QPainterPath beard(P(-h.w * 0.9, 3));
    // The beard is like the star deity's but slightly off-centre, its point at P(2, 48).
    beard.cubicTo(P(-h.w, 22), P(-8, 40), P(2, 48));
    beard.cubicTo(P(9, 38), P(h.w, 22), P(h.w * 0.9, 3));
    beard.cubicTo(P(10, 14), P(5, 13), P(0, 13));
    beard.cubicTo(P(-5, 13), P(-10, 14), P(-h.w * 0.9, 3));
    s.fill(beard, white);
    // Grey lead for the beard strands.
    s.setLead(QColor(160, 165, 170));
    drawStrands(s, {P(-10, 10), P(0, 15), P(10, 10)}, {P(-3, 38), P(2, 47), P(6, 38)}, 20, 0.7,
                0.35, 0.05);
    s.setLead(kInk);
    s.line(beard, 0.65, 0.55);
    // The moustache halves droop from under the nose.
    for (int side : {-1, 1}) {
        QPainterPath mo(P(0, 10.5));
        mo.cubicTo(P(side * 4, 9), P(side * 8, 11), P(side * 9, 19));
        mo.cubicTo(P(side * 7, 14), P(side * 4, 13), P(0, 12.5));
        s.fill(mo, white);
        s.line(mo, 0.6, 0.45, 1);
    }

    // three dice resting on an open palm
    const QPointF palm(70, 82);
    // A soft glow above the palm, behind the dice.
    QRadialGradient glow(palm + QPointF(0, -10), 17);
    glow.setColorAt(0, QColor(255, 255, 220, 170));
    glow.setColorAt(1, QColor(255, 255, 220, 0));
    s.fill(circlePath(palm + QPointF(0, -10), 17), glow);
    QPainterPath sleeve(palm + QPointF(-4, 14));
    // The sleeve comes up from off the canvas, painted a bit darker than the robe.
    sleeve.lineTo(palm + QPointF(-9, 3));
    sleeve.lineTo(palm + QPointF(9, 4));
    sleeve.lineTo(palm + QPointF(14, 14));
    sleeve.closeSubpath();
    paint(s, sleeve, QColor(160, 180, 205));
    QPainterPath hand(palm + QPointF(-13, -3));
    // The hand is an open, upturned palm shape.
    hand.cubicTo(palm + QPointF(-11, 7), palm + QPointF(10, 8), palm + QPointF(14, -2));
    hand.cubicTo(palm + QPointF(15, -4.5), palm + QPointF(11, -5), palm + QPointF(9, -2.5));
    hand.cubicTo(palm + QPointF(3, 0), palm + QPointF(-5, 0), palm + QPointF(-13, -3));
    s.fill(hand, skin.base);
    // sideShade darkens the hand's right side.
    s.multiply(hand, sideShade(palm.x() - 12, palm.x() + 14, skin.shadow));
    s.line(hand, 0.85, 0.6);
    // The dice are drawn last, so they rest on the palm.
    drawDie(s, palm + QPointF(-6, -5), 8, -12, 1);
    drawDie(s, palm + QPointF(4, -5), 8, 10, 4);
    drawDie(s, palm + QPointF(-1, -14), 8, 3, 6);
}

// One table row per portrait: the function that draws it and whether it is a colour picture.
struct PortraitDef {
    // The draw function receives the Sketch and paints everything on it.
    void (*draw)(Sketch&);
    // The colour flag is passed to the Sketch and also decides whether the pencil finish is
    // applied.
    bool colour;
};

// Indexed by portrait number; the array bound kPortraitCount keeps it in step with the count main
// loops over.
const PortraitDef kPortraits[kPortraitCount] = {
    {professionalGambler, false}, // 0 職業賭徒
    {melonSeller, false},         // 1 賭瓜你
    {holeyHead, false},           // 2 賭你個頭
    {gamblingGhost, false},       // 3 賭鬼
    {desperado, false},           // 4 賭命
    {addict, false},              // 5 賭痴
    {officeClerk, false},         // 6 高級文員
    {constructionWorker, true},   // 7 建築工人
    {housewife, false},           // 8 家庭主婦
    {problemTeen, false},         // 9 問題少年
    {starDeity, true},            // 10 雲雲星君
    {gamblingKing, false},        // 11 賭皇
    {knightErrant, false},        // 12 賭俠
    {gamblingQueen, false},       // 13 賭后
    {rubbishCollector, false},    // 14 賭垃圾
    {nightSoilCarrier, false},    // 15 賭夜香
    {riceMan, false},             // 16 賭米
    {gamblingManiac, true},       // 17 賭狂
    {passerBy, false},            // 18 過路人
    {diceImmortal, true},         // 19 骰仙明
};

} // namespace

QImage drawPortrait(int index, int size) {
    // index must be between 0 and kPortraitCount - 1; the table is read without a check.
    const PortraitDef& def = kPortraits[index];
    // The drawing is made on an oversampled canvas; for size 90 that is 360 pixels.
    const int side = canvasFor(size);
    // RGB32 has no alpha, so the canvas is filled white as paper.
    QImage canvas(side, side, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // Each index gets its own seed, so random choices differ between portraits and repeat exactly
    // on every run.
    const std::uint64_t seed = 0xD1CE0000ull + static_cast<std::uint64_t>(index) * 7919u;
    {
        // The Sketch lives only inside these braces, so it is destroyed before the canvas is
        // finished or scaled.
        Sketch s(canvas, seed, def.colour);
        def.draw(s);
    }
    // The pencil finish is applied only to pencil portraits, using the same seed.
    if (!def.colour)
        pencilFinish(canvas, seed);
    // Smooth scaling down to the requested size, then RGB32 again so the result has no alpha.
    return canvas.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}
