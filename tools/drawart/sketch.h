// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing primitives shared by all pictures: a deterministic random source,
// smooth-curve path builders and a Sketch canvas that imitates pencil
// (jittered, semi-transparent graphite strokes and hatching) or, for the
// colour pictures, inked outlines over painted fills.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <functional>
#include <vector>

// splitmix64: tiny, fast and identical on every platform, so the pictures are
// reproducible bit for bit.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    double uni();                       // [0, 1)
    double range(double lo, double hi); // [lo, hi)
    double sym(double amp);             // [-amp, amp)
    int below(int n);                   // [0, n)

private:
    std::uint64_t m_state;
};

using Pts = std::vector<QPointF>;

// Catmull-Rom curve through the points, as cubic Beziers.
QPainterPath smoothOpen(const Pts& pts);
QPainterPath smoothClosed(const Pts& pts);
// Closed smooth shape symmetric about x = cx. `right` runs from a point on the
// axis (top) down the right-hand side to a point on the axis (bottom).
QPainterPath symmetricShape(const Pts& right, double cx);
QPainterPath polyPath(const Pts& pts, bool closed = false);
QPainterPath ellipsePath(QPointF c, double rx, double ry);
QPainterPath circlePath(QPointF c, double r);
QPainterPath segment(QPointF a, QPointF b);
QPainterPath quadPath(QPointF a, QPointF ctrl, QPointF b);
// Quadratic curve from a to b that passes through apex at its middle.
QPainterPath curveThrough(QPointF a, QPointF apex, QPointF b);
QPointF ctrlThrough(QPointF a, QPointF apex, QPointF b);
QPainterPath mirrored(const QPainterPath& path, double cx);
QPainterPath rotated(const QPainterPath& path, QPointF about, double degrees);
QPointF mirrorPt(QPointF p, double cx);

// Tone multiplier for hatching at a point (0 = none, 1 = full).
using ToneFn = std::function<double(QPointF)>;

double smoothstep(double e0, double e1, double x);

class Sketch {
public:
    // The canvas is square; drawing coordinates run 0..units on both axes.
    Sketch(QImage& canvas, std::uint64_t seed, bool colour, double units = 90.0);
    ~Sketch();

    QPainter& painter() { return m_p; }
    Rng& rng() { return m_rng; }
    bool colour() const { return m_colour; }

    // Line colour for strokes (graphite grey, or ink in colour pictures).
    void setLead(QColor c) { m_lead = c; }
    QColor lead() const { return m_lead; }

    // Opaque fill that hides whatever was drawn underneath.
    void blank(const QPainterPath& region, QColor c = Qt::white);
    // Hand-drawn line along a path: several jittered passes, each broken into
    // short pieces of varying pressure.
    void line(const QPainterPath& path, double dark = 0.8, double width = 0.7, int passes = 2,
              double jitter = 0.3);
    // Parallel hatching clipped to a region; `tone` modulates the pressure.
    void hatch(const QPainterPath& region, double dark, double angleDeg, double spacing = 1.5,
               const ToneFn& tone = {}, double width = 0.45);
    void crossHatch(const QPainterPath& region, double dark, double angleDeg, double spacing = 1.5,
                    const ToneFn& tone = {});
    // Soft rubbed graphite (flat translucent grey).
    void smudge(const QPainterPath& region, double dark);
    // Translucent fill with any brush (gradients for soft shading).
    void fill(const QPainterPath& region, const QBrush& brush);
    // Colour shading: multiplies the region by the brush colour.
    void multiply(const QPainterPath& region, const QBrush& brush);
    // Short random flecks inside a region (stubble, dirt, grain).
    void flecks(const QPainterPath& region, int count, double dark, double length = 0.8,
                double width = 0.35, double angleDeg = 90, double angleJitter = 25);

private:
    QImage& m_img;
    QPainter m_p;
    Rng m_rng;
    bool m_colour;
    QColor m_lead;
};

// Converts a finished 4x pencil canvas to pure greys and adds a faint paper
// grain so the strokes read as graphite.
void pencilFinish(QImage& img, std::uint64_t seed);
