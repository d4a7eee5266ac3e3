// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QWidget>
#include <cmath>

// The game lays its windows out in twips; Qt places widgets in device-independent pixels and
// scales those on high-DPI screens itself.
namespace twips {

constexpr int PerPixel = 15;

constexpr int toPx(double tw) {
    return static_cast<int>(std::lround(tw / PerPixel));
}
constexpr double fromPx(double px) {
    return px * PerPixel;
}

inline QRect rect(double left, double top, double width, double height) {
    return QRect(toPx(left), toPx(top), toPx(width), toPx(height));
}

inline QPointF pointFromPx(const QPointF& p) {
    return QPointF(fromPx(p.x()), fromPx(p.y()));
}

// Where a control lies in its window, in twips.
inline QRectF geometryOf(const QWidget* widget) {
    const QRect g = widget->geometry();
    return QRectF(fromPx(g.x()), fromPx(g.y()), fromPx(g.width()), fromPx(g.height()));
}

// A font size in points at the 96 dots per inch the twip layout assumes, as a pixel size.
constexpr int pointsToPx(double pt) {
    return static_cast<int>(std::lround(pt * 96.0 / 72.0));
}

} // namespace twips
