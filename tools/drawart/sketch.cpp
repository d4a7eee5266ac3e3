// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sketch.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

// ---------------------------------------------------------------- Rng

std::uint64_t Rng::next() {
    // Each call advances the state by a fixed odd step and then mixes it with xor-shifts and
    // multiplies, so the sequence depends only on the seed and on how many numbers have been
    // drawn; drawing one extra number anywhere shifts everything that follows.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uni() {
    // Shifting right by 11 keeps the top 53 bits, and the factor scales them into [0, 1), so 1.0
    // is never returned.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}
double Rng::range(double lo, double hi) {
    // For example, range(2, 4) with uni() at 0.5 gives 3; hi is excluded because uni() stays below
    // 1.
    return lo + (hi - lo) * uni();
}
double Rng::sym(double amp) {
    return range(-amp, amp);
}
int Rng::below(int n) {
    // A non-positive n returns 0 without drawing, so it does not advance the state; otherwise the
    // result is in 0..n-1.
    return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

// ---------------------------------------------------------------- paths

QPainterPath smoothOpen(const Pts& pts) {
    QPainterPath path;
    if (pts.empty())
        return path;
    // A single point yields a path with only a move and nothing visible to stroke.
    path.moveTo(pts[0]);
    if (pts.size() == 2) {
        path.lineTo(pts[1]);
        return path;
    }
    const std::size_t n = pts.size();
    // Catmull-Rom through the points, written as cubic Béziers with control points p1 + (p2 -
    // p0)/6 and p2 - (p3 - p1)/6; the first and last points stand in for their missing neighbours,
    // so the ends run straight toward the next point.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF p0 = i ? pts[i - 1] : pts[i];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[i + 1];
        const QPointF p3 = (i + 2 < n) ? pts[i + 2] : pts[i + 1];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

QPainterPath smoothClosed(const Pts& pts) {
    QPainterPath path;
    const std::size_t n = pts.size();
    // The wrapped neighbour indices need at least three points, so fewer fall back to a straight
    // closed polygon.
    if (n < 3)
        return polyPath(pts, true);
    path.moveTo(pts[0]);
    // Indices wrap modulo n, so the curve closes smoothly through pts[0] with no corner; the final
    // cubic ends back at pts[0].
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i + n - 1) % n];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[(i + 1) % n];
        const QPointF p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath symmetricShape(const Pts& right, double cx) {
    Pts all = right;
    // Mirrors right[size-2] down to right[1] in reverse order, leaving out the first and last
    // points so they are not doubled; right = p0..p3 gives p0, p1, p2, p3, m(p2), m(p1).
    for (std::size_t i = right.size() - 1; i-- > 1;)
        all.push_back(mirrorPt(right[i], cx));
    return smoothClosed(all);
}

QPainterPath polyPath(const Pts& pts, bool closed) {
    QPainterPath path;
    if (pts.empty())
        return path;
    path.moveTo(pts[0]);
    for (std::size_t i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath ellipsePath(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath circlePath(QPointF c, double r) {
    return ellipsePath(c, r, r);
}

QPainterPath segment(QPointF a, QPointF b) {
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QPainterPath quadPath(QPointF a, QPointF ctrl, QPointF b) {
    QPainterPath path(a);
    path.quadTo(ctrl, b);
    return path;
}

QPointF ctrlThrough(QPointF a, QPointF apex, QPointF b) {
    // A quadratic passes through (a + 2*ctrl + b)/4 at t = 0.5, so solving for apex there gives
    // ctrl = 2*apex - (a + b)/2; with a = (0,0), b = (10,0) and apex = (5,4) the control is (5,8).
    return apex * 2 - (a + b) / 2;
}

QPainterPath curveThrough(QPointF a, QPointF apex, QPointF b) {
    return quadPath(a, ctrlThrough(a, apex, b), b);
}

QPainterPath mirrored(const QPainterPath& path, double cx) {
    // Maps x to 2*cx - x and keeps y, the same reflection as mirrorPt.
    return QTransform(-1, 0, 0, 1, 2 * cx, 0).map(path);
}

QPainterPath rotated(const QPainterPath& path, QPointF about, double degrees) {
    // QTransform applies the last added operation first, so points are shifted to put `about` at
    // the origin, rotated, then shifted back, which makes `about` the pivot.
    QTransform t;
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}

QPointF mirrorPt(QPointF p, double cx) {
    return {2 * cx - p.x(), p.y()};
}

double smoothstep(double e0, double e1, double x) {
    // Maps x into 0..1 across the edges and eases both ends; e0 = 0, e1 = 2, x = 1 gives t = 0.5
    // and a result of 0.5.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// ---------------------------------------------------------------- Sketch

namespace {

QColor withAlpha(QColor c, double a) {
    // Alpha is clamped, so callers can pass scaled darkness values above 1 or below 0.
    c.setAlphaF(static_cast<float>(std::clamp(a, 0.0, 1.0)));
    return c;
}

// Evenly spaced points along a polyline.
Pts resample(const QPolygonF& poly, double step) {
    Pts out;
    if (poly.isEmpty())
        return out;
    out.push_back(poly[0]);
    // carry is the distance already walked since the last emitted point when a segment ends, so
    // spacing stays even across vertices; step 0.45 over a 1.0 segment emits at 0.45 and 0.9,
    // leaves carry 0.1, and the next segment starts at 0.35.
    double carry = 0;
    for (int i = 1; i < poly.size(); ++i) {
        const QPointF a = poly[i - 1];
        const QPointF b = poly[i];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (len <= 0)
            continue;
        double d = step - carry;
        while (d <= len) {
            out.push_back(a + (b - a) * (d / len));
            d += step;
        }
        carry = len - (d - step);
    }
    // The true end point is added only when the last sample falls more than 0.3 steps short of it,
    // which avoids a tiny closing stub.
    if (std::hypot(out.back().x() - poly.back().x(), out.back().y() - poly.back().y()) > step * 0.3)
        out.push_back(poly.back());
    return out;
}

} // namespace

Sketch::Sketch(QImage& canvas, std::uint64_t seed, bool colour, double units)
    : m_img(canvas), m_rng(seed), m_colour(colour),
      m_lead(colour ? QColor(60, 38, 30) : QColor(28, 28, 28)) {
    m_p.begin(&m_img);
    m_p.setRenderHint(QPainter::Antialiasing);
    m_p.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on drawing is done in `units` coordinates; a 90-pixel image with units 100 is
    // scaled by 0.9.
    m_p.scale(m_img.width() / units, m_img.height() / units);
}

Sketch::~Sketch() {
    // The painter is ended here, so nothing drawn is final until the Sketch goes out of scope.
    m_p.end();
}

void Sketch::blank(const QPainterPath& region, QColor c) {
    m_p.fillPath(region, c);
}

void Sketch::line(const QPainterPath& path, double dark, double width, int passes, double jitter) {
    if (m_colour) {
        // Ink: one confident pass with a little wobble.
        passes = 1;
        jitter *= 0.4;
        dark = std::min(1.0, dark * 1.15);
    }
    constexpr double kFlat = 8.0; // flatten curves finely
    // Flattening happens after the transform, so scaling up by kFlat and dividing back afterward
    // gives curves more, shorter segments.
    const QList<QPolygonF> polys = path.toSubpathPolygons(QTransform::fromScale(kFlat, kFlat));
    for (const QPolygonF& raw : polys) {
        QPolygonF poly;
        for (const QPointF& pt : raw)
            poly << pt / kFlat;
        const Pts pts = resample(poly, 0.45);
        if (pts.size() < 2)
            continue;
        for (int pass = 0; pass < passes; ++pass) {
            // The first pass wobbles less; later passes spread wider, as repeated strokes do.
            const double amp = jitter * (pass == 0 ? 0.55 : 1.0);
            const double f1 = m_rng.range(0.12, 0.3), f2 = m_rng.range(0.5, 1.0);
            const double ph1 = m_rng.range(0, 6.3), ph2 = m_rng.range(0, 6.3);
            const QPointF shift(m_rng.sym(jitter * 0.35), m_rng.sym(jitter * 0.35));
            Pts q(pts.size());
            double s = 0;
            for (std::size_t i = 0; i < pts.size(); ++i) {
                if (i)
                    s += std::hypot(pts[i].x() - pts[i - 1].x(), pts[i].y() - pts[i - 1].y());
                const QPointF a = pts[i ? i - 1 : i];
                const QPointF b = pts[i + 1 < pts.size() ? i + 1 : i];
                QPointF t = b - a;
                const double tl = std::hypot(t.x(), t.y());
                // Unit normal from the neighbouring points; the offset along it comes from two
                // sines of arc length s with random frequencies and phases, so the wobble is
                // smooth rather than noisy.
                const QPointF n = tl > 0 ? QPointF(-t.y() / tl, t.x() / tl) : QPointF(0, 0);
                const double off =
                    amp * (0.65 * std::sin(s * f1 + ph1) + 0.35 * std::sin(s * f2 + ph2));
                q[i] = pts[i] + n * off + shift;
            }
            std::size_t i = 0;
            while (i + 1 < q.size()) {
                // below(9) is 0..8, so each chunk spans 6 to 14 points, clipped at the end; chunks
                // share their end point, which leaves no gaps while letting alpha and width vary
                // along the stroke.
                const std::size_t j = std::min(i + 5 + m_rng.below(9), q.size() - 1);
                QPolygonF chunk;
                for (std::size_t k = i; k <= j; ++k)
                    chunk << q[k];
                const double a = dark * m_rng.range(0.8, 1.0) * (pass ? 0.8 : 1.0);
                QPen pen(withAlpha(m_lead, a), width * m_rng.range(0.85, 1.15), Qt::SolidLine,
                         Qt::RoundCap, Qt::RoundJoin);
                m_p.setPen(pen);
                m_p.setBrush(Qt::NoBrush);
                m_p.drawPolyline(chunk);
                i = j;
            }
        }
    }
}

void Sketch::hatch(const QPainterPath& region, double dark, double angleDeg, double spacing,
                   const ToneFn& tone, double width) {
    if (region.isEmpty() || dark <= 0)
        return;
    m_p.save();
    m_p.setClipPath(region, Qt::IntersectClip);
    const QRectF box = region.boundingRect();
    const QPointF c = box.center();
    // Half the bounding box diagonal plus one covers the whole box at any angle, and the clip
    // removes whatever falls outside the region.
    const double radius = std::hypot(box.width(), box.height()) / 2 + 1;
    const double rad = angleDeg * std::numbers::pi / 180.0;
    const QPointF dir(std::cos(rad), std::sin(rad));
    const QPointF nrm(-dir.y(), dir.x());
    m_p.setBrush(Qt::NoBrush);
    // Spacing is jittered per line between 0.75 and 1.25 of `spacing`; at angle 0, dir is (1,0)
    // and lines stack downward in y.
    for (double o = -radius; o <= radius; o += spacing * m_rng.range(0.75, 1.25)) {
        const double tilt = m_rng.sym(0.05);
        const QPointF d = dir + nrm * tilt;
        const QPointF base = c + nrm * o;
        const double segLen = m_rng.range(2.0, 3.5);
        for (double t = -radius; t < radius; t += segLen) {
            if (m_rng.uni() < 0.06)
                continue; // a small gap, as a real hand leaves
            const QPointF a = base + d * t + nrm * m_rng.sym(0.12);
            const QPointF b = base + d * (t + segLen) + nrm * m_rng.sym(0.12);
            double k = 1.0;
            if (tone) {
                // Tone is sampled at each dash midpoint, so a tone function can fade hatching
                // across the region; values at or below 0.01 drop the dash.
                k = tone((a + b) / 2);
                if (k <= 0.01)
                    continue;
            }
            QPen pen(withAlpha(m_lead, dark * k * m_rng.range(0.55, 1.0)),
                     width * m_rng.range(0.8, 1.2), Qt::SolidLine, Qt::RoundCap);
            m_p.setPen(pen);
            m_p.drawLine(a, b);
        }
    }
    m_p.restore();
}

void Sketch::crossHatch(const QPainterPath& region, double dark, double angleDeg, double spacing,
                        const ToneFn& tone) {
    hatch(region, dark, angleDeg, spacing, tone);
    // The second layer is turned 75 degrees, a fifth lighter and spaced a tenth wider, so the two
    // grids do not line up.
    hatch(region, dark * 0.8, angleDeg + 75, spacing * 1.1, tone);
}

void Sketch::smudge(const QPainterPath& region, double dark) {
    m_p.fillPath(region, withAlpha(m_lead, dark));
}

void Sketch::fill(const QPainterPath& region, const QBrush& brush) {
    m_p.fillPath(region, brush);
}

void Sketch::multiply(const QPainterPath& region, const QBrush& brush) {
    m_p.save();
    // Multiply only darkens: a white brush leaves pixels unchanged, and restore() brings back the
    // previous composition mode.
    m_p.setCompositionMode(QPainter::CompositionMode_Multiply);
    m_p.fillPath(region, brush);
    m_p.restore();
}

void Sketch::flecks(const QPainterPath& region, int count, double dark, double length, double width,
                    double angleDeg, double angleJitter) {
    const QRectF box = region.boundingRect();
    m_p.save();
    m_p.setClipPath(region, Qt::IntersectClip);
    for (int i = 0; i < count; ++i) {
        const QPointF p(m_rng.range(box.left(), box.right()), m_rng.range(box.top(), box.bottom()));
        // Points are sampled in the bounding box and rejected outside the region, so fewer than
        // `count` flecks may be drawn.
        if (!region.contains(p))
            continue;
        const double a = (angleDeg + m_rng.sym(angleJitter)) * std::numbers::pi / 180.0;
        const QPointF d(std::cos(a) * length / 2, std::sin(a) * length / 2);
        QPen pen(withAlpha(m_lead, dark * m_rng.range(0.5, 1.0)), width, Qt::SolidLine,
                 Qt::RoundCap);
        m_p.setPen(pen);
        m_p.drawLine(p - d, p + d);
    }
    m_p.restore();
}

// ---------------------------------------------------------------- finish

void pencilFinish(QImage& img, std::uint64_t seed) {
    // Low-frequency paper tooth: graphite catches the ridges of the paper and
    // skips the valleys, so strokes get slightly lighter in a grainy pattern.
    const int cell = 2;
    // One grain value per 2 by 2 pixel block; the +1 covers the last column and row when a
    // dimension is odd.
    const int gw = img.width() / cell + 1, gh = img.height() / cell + 1;
    std::vector<float> grain(static_cast<std::size_t>(gw * gh));
    Rng rng(seed ^ 0xA5A5A5A5ull);
    for (float& g : grain)
        g = static_cast<float>(rng.range(0.78, 1.0));
    for (int y = 0; y < img.height(); ++y) {
        // Pixels are read as QRgb, so img must be 32 bits per pixel.
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = row[x];
            // The weights sum to 32, so white stays 255 and black stays 0.
            const int grey = (qRed(c) * 11 + qGreen(c) * 16 + qBlue(c) * 5) / 32;
            const float dark =
                (255 - grey) * grain[static_cast<std::size_t>((y / cell) * gw + x / cell)];
            // White gives darkness 0 and stays 255; black with grain 0.78 gives 198.9, rounded to
            // 199, so v is 56. Every pixel is written as opaque grey, which drops colour and
            // alpha.
            const int v = std::clamp(255 - static_cast<int>(dark + 0.5f), 0, 255);
            row[x] = qRgb(v, v, v);
        }
    }
}
