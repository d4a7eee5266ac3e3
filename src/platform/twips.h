// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

// The game lays its windows out in twips; Qt places widgets in device-independent pixels and
// scales those on high-DPI screens itself. A window's zoom sets how many pixels a twip covers:
// 15 twips a pixel at 100 %, 7.5 at 200 %. Positions, presses and flights stay in twips.
namespace twips {

constexpr int PerPixel = 15;

// The properties a window and its controls keep their zoom and their twips rectangle in.
inline constexpr char ZoomProperty[] = "dicoraZoom";
inline constexpr char OriginProperty[] = "dicoraTwipsOrigin";
inline constexpr char RectProperty[] = "dicoraTwipsRect";

constexpr int toPx(double tw) {
    return static_cast<int>(std::lround(tw / PerPixel));
}
constexpr double fromPx(double px) {
    return px * PerPixel;
}

// A rectangle at 100 %.
inline QRect rect(double left, double top, double width, double height) {
    return QRect(toPx(left), toPx(top), toPx(width), toPx(height));
}

// A rectangle at a zoom: its edges rounded, so that controls that share an edge in twips share
// it in pixels at every zoom. At 100 % the same as rect().
inline QRect rectAt(const QRectF& tw, double zoom) {
    const auto edge = [zoom](double t) {
        return static_cast<int>(std::lround(t * zoom / PerPixel));
    };
    const int left = edge(tw.left());
    const int top = edge(tw.top());
    return QRect(left, top, edge(tw.left() + tw.width()) - left,
                 edge(tw.top() + tw.height()) - top);
}

inline QPointF pointFromPx(const QPointF& p, double zoom = 1.0) {
    return QPointF(fromPx(p.x()) / zoom, fromPx(p.y()) / zoom);
}

// The zoom of the window a control lies in (1 for 100 %).
inline double zoomOf(const QWidget* widget) {
    const QVariant zoom = widget->window()->property(ZoomProperty);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

// The thickness of a border line: one pixel at 100 %, as many as a pixel of 100 % covers.
inline int lineWidth(double zoom) {
    return std::max(1, static_cast<int>(std::lround(zoom)));
}

// Places a control at a rectangle in twips in its window, at the window's zoom, from the
// window's origin of the twips layout; the rectangle is kept for every later zoom.
inline void place(QWidget* control, const QRectF& tw) {
    control->setProperty(RectProperty, tw);
    const QWidget* window = control->window();
    const QPoint origin = window->property(OriginProperty).toPoint();
    QRect geometry = rectAt(tw, zoomOf(control));
    if (control->parentWidget() == window)
        geometry.translate(origin);
    control->setGeometry(geometry);
}

inline void place(QWidget* control, double left, double top, double width, double height) {
    place(control, QRectF(left, top, width, height));
}

// Where a control lies in its window, in twips.
inline QRectF geometryOf(const QWidget* widget) {
    const QVariant kept = widget->property(RectProperty);
    if (kept.isValid())
        return kept.toRectF();
    const QRect g = widget->geometry();
    const double zoom = zoomOf(widget);
    return QRectF(fromPx(g.x()) / zoom, fromPx(g.y()) / zoom, fromPx(g.width()) / zoom,
                  fromPx(g.height()) / zoom);
}

// A font size in points at the 96 dots per inch the twip layout assumes, as a pixel size.
constexpr int pointsToPx(double pt) {
    return static_cast<int>(std::lround(pt * 96.0 / 72.0));
}

} // namespace twips
