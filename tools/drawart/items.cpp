// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "items.h"

#include "sketch.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Drawn at 8x, then scaled down smoothly; the large sizes at no more than 2048 pixels.
int oversampleFor(int size) {
    // Sizes up to 256 ask for 8x and anything larger for 2x; transparentCanvas then takes the
    // smaller of this factor and 2048/size, never going below 2.
    return size <= 256 ? 8 : 2;
}

QImage transparentCanvas(int size) {
    // Worked sizes: 32 gives min(8, 64) = 8 and a 256-pixel canvas, 256 gives min(8, 8) = 8 and
    // 2048 pixels, and 512 gives min(2, 4) = 2 and 1024 pixels.
    const int side = size * std::min(oversampleFor(size), std::max(2, 2048 / size));
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    // The canvas starts fully transparent, so whatever no shape covers keeps alpha 0 through the
    // scaling. That is what leaves a chip transparent outside its disc.
    img.fill(Qt::transparent);
    return img;
}

QImage finish(const QImage& big, int size) {
    // Smooth scaling averages the oversampled pixels into antialiased edges. The conversion
    // returns plain, non-premultiplied ARGB32, the form main then writes to PNG.
    return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

void beginPainter(QPainter& p, QImage& img, double units) {
    // The painter must not already be active. Every caller calls p.end() before finish, so all
    // painting has reached the image before it is scaled down.
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps a square of `units` logical units onto the whole image, so the drawing code uses the
    // same coordinates at any output size. A 256-pixel canvas with 32 units gives 8 pixels per
    // unit.
    p.scale(img.width() / units, img.height() / units);
}

// Annular sector between radii r0 and r1, centred on angle a (degrees).
QPainterPath ringSector(QPointF c, double r0, double r1, double a, double span) {
    QPainterPath p;
    const QRectF outer(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1);
    const QRectF inner(c.x() - r0, c.y() - r0, 2 * r0, 2 * r0);
    // arcMoveTo puts the current point on the outer circle at the start angle without drawing
    // anything. Qt angles are in degrees and run counter-clockwise from three o'clock.
    p.arcMoveTo(outer, a - span / 2);
    p.arcTo(outer, a - span / 2, span);
    // The inner arc has a negative span, so it runs from the end angle back to the start. arcTo
    // first joins the current point to the arc's start with a straight edge, so the outline is one
    // wedge of the ring.
    p.arcTo(inner, a + span / 2, -span);
    p.closeSubpath();
    return p;
}

// "100" drawn with strokes (no font needed), centred on c, glyph height hgt.
void drawHundred(QPainter& p, QPointF c, double hgt, QColor colour, double pen) {
    p.save();
    p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const double zw = hgt * 0.28; // half width of a zero
    const double gap = hgt * 0.16;
    const double oneW = hgt * 0.3;
    // The total width also counts a gap after the second zero, and that gap is part of the
    // centring. With hgt 10: zw 2.8, gap 1.6, oneW 3, so total = 3 + 1.6 + 11.2 + 3.2 = 19.
    const double total = oneW + gap + 4 * zw + gap * 2;
    double x = c.x() - total / 2;
    const double top = c.y() - hgt / 2, bottom = c.y() + hgt / 2;
    // 1
    QPainterPath one;
    // The flag of the 1 starts at its left, 22% of the height down, and climbs to the top of the
    // stem, which stands three quarters of oneW across.
    one.moveTo(x, top + hgt * 0.22);
    one.lineTo(x + oneW * 0.75, top);
    one.lineTo(x + oneW * 0.75, bottom);
    p.drawPath(one);
    x += oneW + gap;
    // 0 0
    for (int i = 0; i < 2; ++i) {
        // Each zero is an ellipse with half width zw and the full glyph height, placed left to
        // right after the 1.
        p.drawEllipse(QPointF(x + zw, c.y()), zw, hgt / 2);
        x += 2 * zw + gap;
    }
    p.restore();
}

struct ChipLook {
    QColor rimLight, rimDark, spot, centre, ink;
};

ChipLook chipLook(ChipColour colour) {
    // Only Red is tested, so any other ChipColour gets the silver look below. The five colours
    // follow ChipLook's field order: rim light, rim dark, spot, centre, ink.
    if (colour == ChipColour::Red)
        return {QColor(235, 60, 60), QColor(150, 15, 20), QColor(250, 245, 235),
                QColor(250, 244, 228), QColor(185, 20, 25)};
    return {QColor(245, 246, 250), QColor(140, 145, 158), QColor(55, 75, 120),
            QColor(250, 250, 252), QColor(50, 60, 85)};
}

// A chip face of radius r at c, in the given look; shared by chips and icons.
void paintChipFace(QPainter& p, QPointF c, double r, const ChipLook& look, bool withText) {
    // The notch spots and the centre inlay are both sized from this radius, so the coloured rim is
    // the outer 28% of the chip.
    const double rim = r * 0.72; // inner edge of the rim
    // rim
    QRadialGradient rg(c - QPointF(r * 0.45, r * 0.45), r * 1.9);
    rg.setColorAt(0, look.rimLight);
    rg.setColorAt(1, look.rimDark);
    p.setPen(Qt::NoPen);
    p.setBrush(rg);
    p.drawEllipse(c, r, r);
    // edge spots (the notches)
    for (int i = 0; i < 8; ++i) {
        // Eight notches, 17 degrees wide, centred at 22.5 + 45i degrees. Their outer radius r +
        // 0.1 pokes just past the disc, and the outline drawn last covers that overhang.
        const QPainterPath spot = ringSector(c, rim, r + 0.1, 22.5 + i * 45, 17);
        p.fillPath(spot, look.spot);
    }
    // small cut marks at the very edge between the spots
    p.setPen(QPen(look.rimDark.darker(130), r * 0.05));
    for (int i = 0; i < 8; ++i) {
        const double a = (i * 45) * std::numbers::pi / 180;
        // The cut marks fall on multiples of 45 degrees, halfway between the spots. The sine is
        // negated because y grows downwards, so the angles turn counter-clockwise on screen, as
        // Qt's arc angles do.
        const QPointF d(std::cos(a), -std::sin(a));
        p.drawLine(c + d * (r * 0.86), c + d * (r * 0.99));
    }
    // inner ring and centre inlay
    p.setPen(QPen(look.rimDark.darker(120), r * 0.06));
    p.setBrush(look.centre);
    // At 0.97 of the rim radius, the inlay leaves a thin band of rim colour inside the notches.
    p.drawEllipse(c, rim * 0.97, rim * 0.97);
    if (withText)
        drawHundred(p, c + QPointF(0, r * 0.02), r * 0.5, look.ink, r * 0.12);
    // shine and outline
    QRadialGradient shine(c - QPointF(r * 0.4, r * 0.5), r * 1.1);
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(0.6, QColor(255, 255, 255, 0));
    shine.setColorAt(1, QColor(0, 0, 0, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(look.rimDark.darker(160), r * 0.045));
    p.setBrush(Qt::NoBrush);
    // The outline's radius, 0.98r, plus half its pen width keeps the stroke inside the disc. For r
    // = 15.4 the stroke reaches about 15.44 units from the centre.
    p.drawEllipse(c, r - r * 0.02, r - r * 0.02);
}

// A crisp die with a hint of its side, for the icons.
void iconDie(QPainter& p, QPointF c, double size, double degrees, int value) {
    // Row v holds the pip offsets for value v on a -1..1 grid, and row 0 is empty. Only values 0
    // to 6 fall inside the table.
    static const int kPips[7][6][2] = {
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    const double hs = size / 2;
    p.save();
    // The painter is translated, then rotated, so every shape below is drawn about the die's own
    // centre and turns with it.
    p.translate(c);
    p.rotate(degrees);
    // shadow on the felt
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    // The drawing order gives the die its depth. The dark shadow is offset furthest down and
    // right, the side is offset less, and the face goes on top; all three are the same rounded
    // square.
    p.drawRoundedRect(QRectF(-hs + size * 0.12, -hs + size * 0.2, size, size), size * 0.22,
                      size * 0.22);
    // side
    p.setBrush(QColor(200, 196, 185));
    p.drawRoundedRect(QRectF(-hs + size * 0.07, -hs + size * 0.1, size, size), size * 0.22,
                      size * 0.22);
    // face
    QLinearGradient g(-hs, -hs, hs, hs);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(228, 224, 214));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 115, 105), size * 0.04));
    p.drawRoundedRect(QRectF(-hs, -hs, size, size), size * 0.22, size * 0.22);
    p.setPen(Qt::NoPen);
    // A 1 gets one larger red pip; every other value gets small dark pips. Pips sit 0.27 of the
    // size from the centre, so 5.4 units for a size-20 die.
    const double r = size * (value == 1 ? 0.16 : 0.1);
    p.setBrush(value == 1 ? QColor(200, 25, 30) : QColor(25, 25, 30));
    for (int i = 0; i < value; ++i)
        p.drawEllipse(QPointF(kPips[value][i][0] * size * 0.27, kPips[value][i][1] * size * 0.27),
                      r, r);
    // Restoring the painter undoes the translate and rotate, so the next die starts from the
    // icon's plain coordinates.
    p.restore();
}

// Stack of chips seen from the side: n chips, centre of the bottom chip at c.
void chipStack(QPainter& p, QPointF c, double rx, double ry, double thick, int n,
               const ChipLook& look) {
    // Chips are drawn from the bottom up, each `thick` units higher, so every chip's side band
    // covers the top edge of the band below it.
    for (int i = 0; i < n; ++i) {
        const QPointF cc = c - QPointF(0, i * thick);
        QPainterPath side;
        // The side band runs down the left edge, round the lower half of the ellipse (Qt angles
        // 180 to 360, passing under the centre) and back up the right edge.
        side.moveTo(cc.x() - rx, cc.y() - thick);
        side.lineTo(cc.x() - rx, cc.y());
        side.arcTo(QRectF(cc.x() - rx, cc.y() - ry, 2 * rx, 2 * ry), 180, 180);
        side.lineTo(cc.x() + rx, cc.y() - thick);
        side.closeSubpath();
        QLinearGradient g(cc.x() - rx, 0, cc.x() + rx, 0);
        g.setColorAt(0, look.rimLight);
        g.setColorAt(1, look.rimDark);
        p.setPen(QPen(look.rimDark.darker(170), rx * 0.06));
        p.setBrush(g);
        p.drawPath(side);
        // edge stripes
        p.setPen(QPen(look.spot, rx * 0.16));
        // The stripe offsets are fractions of rx. Adding ry*sqrt(1 - f*f) puts each stripe on the
        // ellipse's lower curve at that x; f = 0.62 gives 0.785 ry.
        for (double f : {-0.62, 0.0, 0.62})
            p.drawLine(QPointF(cc.x() + f * rx,
                               cc.y() - thick * 0.15 + ry * std::sqrt(1 - f * f) - ry * 0.05),
                       QPointF(cc.x() + f * rx,
                               cc.y() - thick * 0.85 + ry * std::sqrt(1 - f * f) - ry * 0.05));
    }
    // The top face sits where an (n+1)th chip would start, covering the upper edge of the last
    // side band. With n = 0 only this face is drawn, centred on c.
    const QPointF top = c - QPointF(0, n * thick);
    QRadialGradient g(top - QPointF(rx * 0.3, ry * 0.4), rx * 1.2);
    g.setColorAt(0, look.rimLight);
    g.setColorAt(1, look.rimDark);
    p.setPen(QPen(look.rimDark.darker(170), rx * 0.06));
    p.setBrush(g);
    p.drawEllipse(top, rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(look.centre);
    p.drawEllipse(top, rx * 0.62, ry * 0.62);
    p.setPen(QPen(look.spot, rx * 0.14));
    // Four short marks on the top face run between 75% and 95% of the radii, at unevenly spaced
    // angles.
    for (double a : {20.0, 110.0, 200.0, 290.0}) {
        const double rad = a * std::numbers::pi / 180;
        const QPointF d(std::cos(rad) * rx, std::sin(rad) * ry);
        p.drawLine(top + d * 0.75, top + d * 0.95);
    }
}

void person(QPainter& p, QPointF headCentre, double scale, QColor colour, QColor outline) {
    QPainterPath body;
    const double s = scale;
    // The body starts 22 units below the head's centre at the lower left, rises to shoulders 8.5
    // below it, and falls again on the right. The head is drawn afterwards, so it sits on the
    // shoulders.
    body.moveTo(headCentre + QPointF(-9 * s, 22 * s));
    body.cubicTo(headCentre + QPointF(-9 * s, 11 * s), headCentre + QPointF(-5 * s, 8.5 * s),
                 headCentre + QPointF(0, 8.5 * s));
    body.cubicTo(headCentre + QPointF(5 * s, 8.5 * s), headCentre + QPointF(9 * s, 11 * s),
                 headCentre + QPointF(9 * s, 22 * s));
    body.closeSubpath();
    QPainterPath head;
    head.addEllipse(headCentre, 5.2 * s, 5.6 * s);
    // The gradient runs diagonally from the upper left of the body to its lower right, so each
    // figure is lighter at the top left.
    QLinearGradient g(headCentre.x() - 9 * s, headCentre.y(), headCentre.x() + 9 * s,
                      headCentre.y() + 20 * s);
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(115));
    p.setPen(QPen(outline, 1.6 * s));
    p.setBrush(g);
    p.drawPath(body);
    p.drawPath(head);
}

} // namespace

QImage drawChip(ChipColour colour, int size) {
    QImage big = transparentCanvas(size);
    QPainter p;
    beginPainter(p, big, 32);
    // A radius of 15.4 in the 32-unit square leaves room for the outline's stroke. Chips are
    // always drawn with the "100" on them.
    paintChipFace(p, QPointF(16, 16), 15.4, chipLook(colour), true);
    p.end();
    return finish(big, size);
}

QImage drawTableIcon(int size) {
    QImage big = transparentCanvas(size);
    QPainter p;
    beginPainter(p, big, 64);
    // wooden rail around green felt
    QLinearGradient wood(0, 0, 64, 64);
    wood.setColorAt(0, QColor(170, 110, 60));
    wood.setColorAt(1, QColor(95, 55, 25));
    p.setPen(QPen(QColor(60, 35, 15), 1.5));
    p.setBrush(wood);
    // The rail is inset 1.5 units, so its 1.5-unit outline stays inside the 64-unit square; the
    // felt is inset a further 4.5 inside it.
    p.drawRoundedRect(QRectF(1.5, 1.5, 61, 61), 12, 12);
    QRadialGradient felt(QPointF(26, 22), 44);
    felt.setColorAt(0, QColor(50, 160, 85));
    felt.setColorAt(1, QColor(15, 95, 45));
    p.setPen(QPen(QColor(10, 60, 25), 1.0));
    p.setBrush(felt);
    p.drawRoundedRect(QRectF(6, 6, 52, 52), 8, 8);
    // The dice overlap in the order drawn, so the 6 lies on top of the other two.
    iconDie(p, QPointF(21, 22), 20, -14, 4);
    iconDie(p, QPointF(44, 24), 20, 11, 1);
    iconDie(p, QPointF(32, 44), 20, 3, 6);
    p.end();
    return finish(big, size);
}

QImage drawSettingIcon(int size) {
    QImage big = transparentCanvas(size);
    QPainter p;
    beginPainter(p, big, 64);
    const QColor outline(255, 255, 255);
    // The two small grey figures are drawn first and the larger blue one last, so it stands in
    // front of them.
    person(p, QPointF(16, 17), 1.05, QColor(110, 125, 150), outline);
    person(p, QPointF(46, 17), 1.05, QColor(110, 125, 150), outline);
    person(p, QPointF(30, 24), 1.35, QColor(45, 85, 160), outline);
    // The bottom chip is centred at (47, 55), and three chips 4.2 units thick put the top face at
    // y 42.4.
    chipStack(p, QPointF(47, 55), 12, 5, 4.2, 3, chipLook(ChipColour::Red));
    p.end();
    return finish(big, size);
}
