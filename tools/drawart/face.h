// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Building blocks for head-and-shoulders portraits on a 90 x 90 grid:
// head shape, ears, eyes, brows, nose, mouth, neck, torso, hair strands,
// hands. Each part works in pencil or, for colour pictures, in ink and paint.
#pragma once

#include "sketch.h"

struct Head {
    double cx = 45, cy = 41; // centre of the face oval
    double w = 16, h = 20.5; // half width, half height
    double jaw = 0.8;        // jaw-corner half width, relative to w
    double chin = 0.33;      // chin half width, relative to w
    double cheek = 1.0;      // cheek fullness, relative to w
    double turn = 0;         // features shifted sideways (fraction of w)

    double top() const { return cy - h; }
    double bottom() const { return cy + h; }
    double eyeY() const { return cy + 0.03 * h; }
    double eyeHalf() const { return 0.2 * w; }
    // side: -1 = viewer's left, +1 = viewer's right
    QPointF eye(int side) const { return {cx + turn * w * 0.3 + side * 0.42 * w, eyeY()}; }
    QPointF nose() const { return {cx + turn * w * 0.45, cy + 0.4 * h}; }
    QPointF mouth() const { return {cx + turn * w * 0.35, cy + 0.64 * h}; }
};

// Skin colours for the colour pictures (ignored in pencil).
struct Skin {
    QColor base{236, 196, 160};
    QColor shadow{205, 150, 120};
    QColor lips{190, 100, 90};
    QColor iris{70, 45, 30};
};

QPainterPath headPath(const Head& h);
// Shade falling off towards the right-hand side and the jaw (light from the
// upper left).
ToneFn faceTone(const Head& h, double strength = 1.0);

void drawHead(Sketch& s, const Head& h, double shade = 0.3, const Skin& skin = {});
void drawEars(Sketch& s, const Head& h, const Skin& skin = {}, double size = 1.0);
void drawNeck(Sketch& s, const Head& h, double halfWidth, double bottomY, const Skin& skin = {});

enum class Eyes {
    Normal,
    Tired,
    Wide,
    Hollow,
    Narrow,
    Happy,
    Almond,
    Squint,
    Bulging,
    Closed,
    Sly
};
void drawEyes(Sketch& s, const Head& h, Eyes style, QPointF look = {}, const Skin& skin = {});
// raise: lift above the default height; slant > 0 frowns (inner ends low),
// slant < 0 worries (inner ends high).
void drawBrows(Sketch& s, const Head& h, double raise, double slant, double thick,
               double dark = 0.85, QColor colour = QColor(60, 40, 30));

enum class Nose { Small, Broad, Long, Hooked, Button };
void drawNose(Sketch& s, const Head& h, Nose style, const Skin& skin = {});

enum class Mouth { Smile, Grin, Frown, Flat, Open, Smirk, Manic, Gentle, Pout, GapGrin, Grimace };
void drawMouth(Sketch& s, const Head& h, Mouth style, double width = 1.0, const Skin& skin = {});

void drawStubble(Sketch& s, const Head& h, double density);
void drawWrinkles(Sketch& s, const Head& h, double amount);
void drawCheekLines(Sketch& s, const Head& h, double dark);

// Shoulders and chest below the neck.
QPainterPath torsoPath(const Head& h, double shoulderY, double halfWidth, double neckHalf);

// Hair strands between two guide curves (each a smooth curve through its
// points); `bend` pushes the middle of every strand sideways.
void drawStrands(Sketch& s, const Pts& roots, const Pts& tips, int count, double dark,
                 double width = 0.5, double bend = 0.0, double jitter = 0.25);

// A simple hand: palm centre, rotation (0 = fingers up), scale ~1.
QPainterPath handPath(QPointF c, double degrees, double scale = 1.0);
void drawHand(Sketch& s, QPointF c, double degrees, double scale = 1.0, const Skin& skin = {},
              double shade = 0.25);

// A little die: rounded face with pips and a hint of its side for depth.
void drawDie(Sketch& s, QPointF c, double size, double degrees, int value, QColor body = Qt::white,
             QColor pip = QColor(30, 30, 30));
