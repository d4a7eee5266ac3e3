#include "portraits.h"

#include "face.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace {

constexpr int kCanvas = 360; // drawn at 4x, then scaled down smoothly
constexpr double kHatch = -55;

// ------------------------------------------------------------ shared bits

// Loose graphite tone behind the sitter so a pale face stands off the paper.
void backdrop(Sketch& s, double dark, QPointF centre = {52, 44}, double rx = 40, double ry = 46)
{
    const QPainterPath area = ellipsePath(centre, rx, ry);
    auto tone = [=](QPointF p) {
        const double d = std::hypot((p.x() - centre.x()) / rx, (p.y() - centre.y()) / ry);
        return 1.0 - smoothstep(0.55, 1.0, d);
    };
    s.hatch(area, dark, kHatch, 1.9, tone, 0.5);
    s.hatch(area, dark * 0.5, kHatch + 20, 2.3, tone, 0.45);
}

void colourBackground(Sketch& s, QColor top, QColor bottom)
{
    QLinearGradient g(0, 0, 0, 90);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPainterPath all;
    all.addRect(0, 0, 90, 90);
    s.fill(all, g);
}

// Cloth: blank, hatch for tone (darker to the right), outline.
void cloth(Sketch& s, const QPainterPath& region, double dark, double angle = 70, double spacing = 1.5,
           double outline = 0.8)
{
    s.blank(region);
    if (dark > 0) {
        const QRectF b = region.boundingRect();
        s.hatch(region, dark, angle, spacing, [b](QPointF p) {
            return 0.55 + 0.45 * smoothstep(b.left(), b.right(), p.x());
        });
    }
    s.line(region, outline, 0.75);
}

// Colour cloth: gradient fill, shadow to the right, ink outline.
void paint(Sketch& s, const QPainterPath& region, QColor c, double shadow = 0.25)
{
    const QRectF b = region.boundingRect();
    QLinearGradient g(b.left(), b.top(), b.right(), b.bottom());
    g.setColorAt(0, c.lighter(115));
    g.setColorAt(1, c.darker(100 + int(shadow * 100)));
    s.fill(region, g);
    s.line(region, 0.85, 0.7);
}

// A hair mass: blank it, give it tone, draw strands that follow the flow,
// then outline it lightly.
void hairMass(Sketch& s, const QPainterPath& region, double tone)
{
    s.blank(region);
    s.smudge(region, tone * 0.35);
    s.hatch(region, tone * 0.5, 75, 1.1, [region](QPointF p) {
        const QRectF b = region.boundingRect();
        return 0.6 + 0.4 * smoothstep(b.left(), b.right(), p.x());
    });
}

// ------------------------------------------------------------ 0 職業賭徒

void professionalGambler(Sketch& s)
{
    backdrop(s, 0.45, {56, 40});
    Head h;
    h.cy = 42;
    h.w = 14;
    h.h = 19.5;
    h.jaw = 0.74;
    h.chin = 0.3;
    const double cx = h.cx;

    // shabby jacket over an open shirt
    const QPainterPath body = torsoPath(h, 72, 38, 7);
    cloth(s, body, 0.45, 70, 1.5);
    QPainterPath shirt = polyPath({{cx - 8, 66}, {cx + 8, 66}, {cx + 1, 92}, {cx - 1, 92}}, true);
    s.blank(shirt);
    s.hatch(shirt, 0.15, kHatch, 1.6);
    for (int side : {-1, 1}) {
        QPainterPath lapel = polyPath({{cx + side * 8, 65},
                                       {cx + side * 15, 72},
                                       {cx + side * 12.5, 74},
                                       {cx + side * 15.5, 78},
                                       {cx + side * 2, 93},
                                       {cx + side * 1, 92}},
                                      true);
        s.blank(lapel);
        s.hatch(lapel, side > 0 ? 0.55 : 0.35, 70, 1.3);
        s.line(lapel, 0.85, 0.7);
        // crumpled shirt collar
        QPainterPath collar = polyPath({{cx + side * 6.5, 63}, {cx + side * 11, 70}, {cx + side * 3.5, 72}}, true);
        s.blank(collar);
        s.line(collar, 0.7, 0.6);
    }
    // elbow patch with stitches and a couple of creases
    QPainterPath patch;
    patch.addRoundedRect(QRectF(11, 80, 8, 7), 1.5, 1.5);
    s.blank(patch);
    s.crossHatch(patch, 0.35, 20, 1.0);
    s.line(patch, 0.8, 0.6);
    for (int i = 0; i < 5; ++i)
        s.line(segment({10.5 + i * 1.9, 79.3}, {11.3 + i * 1.9, 80.7}), 0.7, 0.3, 1, 0.05);
    s.line(quadPath({70, 78}, {73, 84}, {71, 90}), 0.5, 0.5, 1);
    s.line(quadPath({20, 74}, {23, 77}, {22, 83}), 0.45, 0.5, 1);

    drawNeck(s, h, 6, 69);
    drawEars(s, h);
    drawHead(s, h, 0.4);
    drawStubble(s, h, 1.0);
    drawEyes(s, h, Eyes::Tired, {0.1, 0.25});
    drawBrows(s, h, -0.2, -1.3, 1.3);
    drawNose(s, h, Nose::Long);
    drawMouth(s, h, Mouth::Frown, 0.9);
    drawCheekLines(s, h, 0.4);

    // a cigarette hanging from the corner of the mouth, smoke rising
    const QPointF m = h.mouth() + QPointF(-3.0, 0.6);
    QPainterPath cig;
    cig.addRect(QRectF(m.x() - 8.5, m.y() - 0.6, 8.5, 1.3));
    cig = rotated(cig, m, -18);
    s.blank(cig);
    s.line(cig, 0.7, 0.45, 1);
    QTransform turn;
    turn.translate(m.x(), m.y());
    turn.rotate(-18);
    const QPointF tip = turn.map(QPointF(-8.5, 0));
    s.smudge(circlePath(tip, 0.8), 0.8);
    s.line(smoothOpen({tip + QPointF(0, -1), tip + QPointF(-1.5, -4), tip + QPointF(0.5, -7), tip + QPointF(-1, -11),
                       tip + QPointF(1, -15)}),
           0.3, 0.45, 1, 0.4);

    // messy, greasy hair with a flopping fringe
    QPainterPath hair = smoothClosed({{cx - h.w - 0.8, h.cy - 2},
                                      {cx - h.w - 2.0, h.cy - 12},
                                      {cx - 8, h.top() - 4},
                                      {cx + 4, h.top() - 5},
                                      {cx + h.w + 2.0, h.cy - 12},
                                      {cx + h.w + 0.6, h.cy - 1},
                                      {cx + h.w - 2.2, h.cy - 8},
                                      {cx + 7, h.cy - 9.5},
                                      {cx + 2, h.cy - 11},
                                      {cx - 2.5, h.cy - 6.5},
                                      {cx - 6, h.cy - 10.5},
                                      {cx - h.w + 1.5, h.cy - 7}});
    hairMass(s, hair, 0.85);
    drawStrands(s, {{cx - 4, h.top() - 3}, {cx + 2, h.top() - 4}, {cx + 8, h.top() - 2}},
                {{cx - 11, h.cy - 8}, {cx - 2.5, h.cy - 7}, {cx + 11, h.cy - 8}}, 30, 0.8, 0.5, 0.1);
    drawStrands(s, {{cx - 6, h.top() - 2}, {cx - 12, h.top() + 4}}, {{cx - h.w - 1, h.cy - 9}, {cx - h.w, h.cy - 2}},
                10, 0.8, 0.5, -0.1);
    drawStrands(s, {{cx + 7, h.top() - 2}, {cx + 12, h.top() + 4}}, {{cx + h.w + 1, h.cy - 9}, {cx + h.w, h.cy - 1}},
                10, 0.8, 0.5, 0.1);
    s.line(hair, 0.75, 0.7);

    // sunglasses pushed up onto the hair
    const double gy = h.top() + 1.5;
    for (int side : {-1, 1}) {
        QPainterPath lens;
        lens.addRoundedRect(QRectF(cx + side * 6.3 - 4, gy - 2.4, 8, 4.8), 2.2, 2.2);
        s.blank(lens);
        s.smudge(lens, 0.75);
        s.line(lens, 0.95, 0.8);
        s.blank(ellipsePath({cx + side * 6.3 - 1.8, gy - 1.1}, 1.0, 0.5), QColor(200, 200, 200));
        s.line(quadPath({cx + side * 10.3, gy - 0.5}, {cx + side * 14, gy + 1}, {cx + side * 15, gy + 4}), 0.8, 0.6, 1);
    }
    s.line(quadPath({cx - 2.3, gy - 1}, {cx, gy - 2}, {cx + 2.3, gy - 1}), 0.9, 0.7, 1);
}

// ------------------------------------------------------------ 1 賭瓜你

void melonSeller(Sketch& s)
{
    backdrop(s, 0.3, {40, 40});
    Head h;
    h.cy = 45;
    h.w = 16;
    h.h = 17.5;
    h.jaw = 0.86;
    h.chin = 0.45;
    h.cheek = 1.04;
    const double cx = h.cx;

    // vest and a towel round the neck
    const QPainterPath body = torsoPath(h, 74, 37, 7.5);
    cloth(s, body, 0.2, 70, 1.7);
    for (int side : {-1, 1}) {
        QPainterPath towel = smoothOpen({{cx + side * 7, 66}, {cx + side * 12, 71}, {cx + side * 10, 82}, {cx + side * 9, 92}});
        towel.lineTo(cx + side * 4, 92);
        towel.quadTo(QPointF(cx + side * 5, 80), QPointF(cx + side * 3, 70));
        towel.closeSubpath();
        s.blank(towel);
        s.hatch(towel, 0.15, 90, 1.2);
        s.line(towel, 0.75, 0.6);
    }

    // the melon he used to sell, held up by his shoulder
    const QPointF mc(68, 76);
    const QPainterPath melon = ellipsePath(mc, 15, 13);
    s.blank(melon);
    for (int i = -3; i <= 3; ++i) {
        QPainterPath stripe;
        const double x = mc.x() + i * 4.3;
        const double bulge = (x - mc.x()) * 0.35;
        stripe.moveTo(x - 1.2, mc.y() - 13);
        stripe.cubicTo(x - 2.2 + bulge, mc.y() - 5, x - 0.5 + bulge, mc.y() + 5, x - 1.2, mc.y() + 13);
        stripe.lineTo(x + 1.2, mc.y() + 13);
        stripe.cubicTo(x + 0.5 + bulge, mc.y() + 5, x + 2.2 + bulge, mc.y() - 5, x + 1.2, mc.y() - 13);
        stripe.closeSubpath();
        const QPainterPath st = stripe.intersected(melon);
        s.smudge(st, 0.3);
        s.hatch(st, 0.7, 80, 0.8);
    }
    s.hatch(melon, 0.45, kHatch, 1.2, [mc](QPointF p) { return smoothstep(mc.x() - 4, mc.x() + 14, p.x() + (p.y() - mc.y()) * 0.5); });
    s.blank(ellipsePath(mc + QPointF(-6, -6), 3, 1.8), QColor(235, 235, 235));
    s.line(melon, 0.85, 0.8);
    s.line(quadPath(mc + QPointF(-1, -13), mc + QPointF(0, -15.5), mc + QPointF(1.5, -15.5)), 0.8, 0.7, 1);
    drawHand(s, {57, 73}, 100, 1.0);

    drawNeck(s, h, 7, 70);
    drawEars(s, h, {}, 1.1);
    drawHead(s, h, 0.28);
    drawEyes(s, h, Eyes::Happy);
    drawBrows(s, h, 1.4, -0.4, 1.3);
    drawNose(s, h, Nose::Broad);
    drawMouth(s, h, Mouth::Grin, 1.15);
    // round cheeks
    for (int side : {-1, 1}) {
        const QPointF c = h.eye(side) + QPointF(side * 1.5, 6.5);
        s.hatch(circlePath(c, 2.6), 0.3, kHatch, 0.9, [c](QPointF p) {
            return 1.0 - smoothstep(0.5, 2.6, std::hypot(p.x() - c.x(), p.y() - c.y()));
        });
    }
    // short hair at the sides under the hat
    for (int side : {-1, 1}) {
        QPainterPath side_hair = smoothClosed({{cx + side * (h.w - 1), h.cy - 10},
                                               {cx + side * (h.w + 1.3), h.cy - 8},
                                               {cx + side * (h.w + 0.6), h.cy},
                                               {cx + side * (h.w - 0.8), h.cy + 1},
                                               {cx + side * (h.w - 1.2), h.cy - 6}});
        s.blank(side_hair);
        s.hatch(side_hair, 0.8, 80, 0.8);
        s.line(side_hair, 0.6, 0.5, 1);
    }

    // straw hat, pushed back a little, with a woven texture and a band
    const double brimY = h.top() + 7;
    QPainterPath brimShadow = headPath(h).intersected(ellipsePath({cx, brimY + 1}, 20, 5.5));
    s.hatch(brimShadow, 0.7, kHatch, 0.9);
    QPainterPath brim = ellipsePath({cx, brimY}, 27, 6.5);
    brim = rotated(brim, {cx, brimY}, -4);
    s.blank(brim);
    s.crossHatch(brim, 0.22, 20, 1.4);
    for (int i = 0; i < 28; ++i) {
        const double a = i * 3.14159 * 2 / 28;
        const QPointF d(std::cos(a) * 27, std::sin(a) * 6.5);
        s.line(rotated(segment(QPointF(cx, brimY) + d * 0.55, QPointF(cx, brimY) + d * 0.97), {cx, brimY}, -4), 0.35,
               0.35, 1, 0.05);
    }
    s.line(brim, 0.85, 0.75);
    QPainterPath crown;
    crown.moveTo(cx - 14, brimY + 0.5);
    crown.cubicTo(cx - 15, brimY - 10, cx - 9, brimY - 14, cx + 1, brimY - 14);
    crown.cubicTo(cx + 11, brimY - 14, cx + 15, brimY - 10, cx + 13.5, brimY - 0.5);
    crown.quadTo(cx, brimY + 3, cx - 14, brimY + 0.5);
    crown = rotated(crown, {cx, brimY}, -4);
    s.blank(crown);
    s.crossHatch(crown, 0.25, 25, 1.3);
    s.hatch(crown, 0.35, kHatch, 1.1, [cx](QPointF p) { return smoothstep(cx, cx + 14, p.x()); });
    QPainterPath band;
    band.moveTo(cx - 14.3, brimY - 3.5);
    band.quadTo(cx, brimY - 0.5, cx + 13.8, brimY - 4.5);
    band.lineTo(cx + 13.6, brimY - 0.8);
    band.quadTo(cx, brimY + 3, cx - 14, brimY + 0.3);
    band.closeSubpath();
    band = rotated(band, {cx, brimY}, -4).intersected(crown);
    s.smudge(band, 0.7);
    s.line(crown, 0.85, 0.75);
}

// ------------------------------------------------------------ 7 建築工人 (colour)

void constructionWorker(Sketch& s)
{
    colourBackground(s, QColor(80, 150, 225), QColor(190, 225, 245));
    // a crane far away
    s.setLead(QColor(120, 140, 170));
    for (int i = 0; i < 9; ++i) {
        s.line(segment({10 + i * 2.0, 8 + i * 6.5}, {14 + i * 2.0, 14 + i * 6.5}), 0.6, 0.4, 1, 0.05);
    }
    s.line(segment({8, 5}, {26, 70}), 0.7, 0.7, 1, 0.05);
    s.line(segment({14, 5}, {32, 70}), 0.7, 0.7, 1, 0.05);
    s.line(segment({0, 8}, {70, 8}), 0.7, 0.7, 1, 0.05);
    s.line(segment({60, 8}, {60, 24}), 0.7, 0.4, 1, 0.05);
    s.setLead(QColor(60, 38, 30));
    // soft clouds
    s.fill(ellipsePath({72, 18}, 12, 4), QColor(255, 255, 255, 170));
    s.fill(ellipsePath({80, 15}, 8, 4), QColor(255, 255, 255, 170));

    Head h;
    h.cy = 45;
    h.w = 15.5;
    h.h = 18;
    h.jaw = 0.9;
    h.chin = 0.45;
    Skin skin;
    skin.base = QColor(200, 140, 95);
    skin.shadow = QColor(170, 110, 80);
    skin.lips = QColor(160, 80, 65);
    const double cx = h.cx;

    // grey T-shirt and the orange hi-vis vest with reflective stripes
    const QPainterPath body = torsoPath(h, 74, 38, 7.5);
    paint(s, body, QColor(150, 150, 155));
    for (int side : {-1, 1}) {
        QPainterPath vest;
        vest.moveTo(cx + side * 8.5, 68);
        vest.cubicTo(cx + side * 18, 69, cx + side * 28, 70, cx + side * 32, 76);
        vest.lineTo(cx + side * 34, 96);
        vest.lineTo(cx + side * 4, 96);
        vest.lineTo(cx + side * 3, 84);
        vest.closeSubpath();
        vest = vest.intersected(body);
        paint(s, vest, QColor(255, 120, 20), 0.2);
        for (double y : {80.0, 87.0}) {
            QPainterPath stripe;
            stripe.addRect(QRectF(0, y, 90, 2.8));
            stripe = stripe.intersected(vest);
            s.fill(stripe, QColor(225, 230, 235));
            s.line(stripe, 0.4, 0.4, 1);
        }
    }

    drawNeck(s, h, 7, 70, skin);
    drawEars(s, h, skin, 1.05);
    drawHead(s, h, 0.3, skin);
    drawStubble(s, h, 0.35);
    drawEyes(s, h, Eyes::Normal, {0, 0}, skin);
    drawBrows(s, h, 0.3, 0.4, 1.6, 0.9, QColor(50, 30, 20));
    drawNose(s, h, Nose::Broad, skin);
    drawMouth(s, h, Mouth::Grin, 1.05, skin);
    // a bead of sweat
    QPainterPath drop;
    drop.moveTo(cx + 12, h.cy - 9);
    drop.quadTo(cx + 13.6, h.cy - 6, cx + 12.6, h.cy - 5);
    drop.quadTo(cx + 11, h.cy - 5.5, cx + 12, h.cy - 9);
    s.fill(drop, QColor(220, 240, 255));
    s.line(drop, 0.5, 0.35, 1);

    // yellow hard hat
    const double brimY = h.top() + 8.5;
    QPainterPath shade = headPath(h).intersected(ellipsePath({cx, brimY + 1.5}, 18, 3.5));
    s.multiply(shade, skin.shadow);
    QPainterPath dome;
    dome.moveTo(cx - 17, brimY);
    dome.cubicTo(cx - 18, brimY - 14, cx - 8, brimY - 19, cx, brimY - 19);
    dome.cubicTo(cx + 8, brimY - 19, cx + 18, brimY - 14, cx + 17, brimY);
    dome.closeSubpath();
    QRadialGradient yg(QPointF(cx - 6, brimY - 14), 22);
    yg.setColorAt(0, QColor(255, 240, 120));
    yg.setColorAt(0.5, QColor(250, 205, 30));
    yg.setColorAt(1, QColor(210, 150, 0));
    s.fill(dome, yg);
    s.line(dome, 0.9, 0.75);
    QPainterPath ridge;
    ridge.addRoundedRect(QRectF(cx - 2.2, brimY - 19.5, 4.4, 19), 2, 2);
    ridge = ridge.intersected(dome);
    s.fill(ridge, QColor(255, 225, 70));
    s.line(ridge, 0.6, 0.5, 1);
    QPainterPath brim;
    brim.moveTo(cx - 21, brimY + 1.5);
    brim.quadTo(cx, brimY - 3, cx + 21, brimY + 1.5);
    brim.quadTo(cx + 22, brimY + 3.5, cx + 19, brimY + 3.5);
    brim.quadTo(cx, brimY + 0.5, cx - 19, brimY + 3.5);
    brim.quadTo(cx - 22, brimY + 3.5, cx - 21, brimY + 1.5);
    s.fill(brim, QColor(235, 175, 10));
    s.line(brim, 0.9, 0.7);
    s.fill(ellipsePath({cx - 8, brimY - 13}, 3, 1.5), QColor(255, 255, 230, 200));
}

// ------------------------------------------------------------ placeholder

void placeholder(Sketch& s)
{
    backdrop(s, 0.3);
    Head h;
    drawNeck(s, h, 6.5, 70);
    cloth(s, torsoPath(h, 73, 37, 7), 0.3);
    drawEars(s, h);
    drawHead(s, h);
    drawEyes(s, h, Eyes::Normal);
    drawBrows(s, h, 0, 0, 1.3);
    drawNose(s, h, Nose::Small);
    drawMouth(s, h, Mouth::Smile);
}

struct PortraitDef {
    void (*draw)(Sketch&);
    bool colour;
};

const PortraitDef kPortraits[kPortraitCount] = {
    {professionalGambler, false}, // 0 職業賭徒
    {melonSeller, false},         // 1 賭瓜你
    {placeholder, false},         // 2 賭你個頭
    {placeholder, false},         // 3 賭鬼
    {placeholder, false},         // 4 賭命
    {placeholder, false},         // 5 賭痴
    {placeholder, false},         // 6 高級文員
    {constructionWorker, true},   // 7 建築工人
    {placeholder, false},         // 8 家庭主婦
    {placeholder, false},         // 9 問題少年
    {placeholder, true},          // 10 雲雲星君
    {placeholder, false},         // 11 賭皇
    {placeholder, false},         // 12 賭俠
    {placeholder, false},         // 13 賭后
    {placeholder, false},         // 14 賭垃圾
    {placeholder, false},         // 15 賭夜香
    {placeholder, false},         // 16 賭米
    {placeholder, true},          // 17 賭狂
    {placeholder, false},         // 18 過路人
    {placeholder, true},          // 19 骰仙明
};

} // namespace

QImage drawPortrait(int index)
{
    const PortraitDef& def = kPortraits[index];
    QImage canvas(kCanvas, kCanvas, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const std::uint64_t seed = 0xD1CE0000ull + static_cast<std::uint64_t>(index) * 7919u;
    {
        Sketch s(canvas, seed, def.colour);
        def.draw(s);
    }
    if (!def.colour)
        pencilFinish(canvas, seed);
    return canvas.scaled(90, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}
