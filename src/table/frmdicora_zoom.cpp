// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table window at the game's zoom: its size follows the zoom; a window resized by its
// edges, maximised or full screen shows the table at the largest zoom at which it fits,
// centred on the black background. Every control lies at one origin, twipsOrigin(): what is
// put above the table in the window moves that origin down.
#include "platform/twips.h"
#include "platform/zoom.h"
#include "table/frmdicora.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

QSize frmDicora::tableSizeAt(double zoom, int heightTwips) {
    return twips::rectAt(QRectF(0, 0, ClientWidth, heightTwips), zoom).size();
}

bool frmDicora::fillsScreen() const {
    return (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

void frmDicora::toggleFullScreen() {
    if (isFullScreen()) {
        // Back to the state it came from.
        if (property("wasMaximized").toBool())
            showMaximized();
        else
            showNormal();
    } else {
        setProperty("wasMaximized", isMaximized());
        showFullScreen();
    }
}

bool frmDicora::viewKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_F11 &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            toggleFullScreen();
        return true;
    }
    return GameWindow::viewKeyPress(event);
}

void frmDicora::followZoom(double zoom) {
    // A window that fills the screen keeps filling it; the new zoom is its size once restored.
    if (fillsScreen())
        return;
    showAtZoom(zoom);
}

void frmDicora::showAtZoom(double zoom) {
    sizing_ = true;
    setMinimumSize(tableSizeAt(1.0, clientHeight_));
    resize(tableSizeAt(zoom, clientHeight_));
    sizing_ = false;
    layOutTable(zoom);
}

double frmDicora::fittingZoom() const {
    const int boxHeight = fillsScreen() ? FullHeight : clientHeight_;
    const double zoom = std::min(width() * double(twips::PerPixel) / ClientWidth,
                                 height() * double(twips::PerPixel) / boxHeight);
    return std::clamp(zoom, 1.0, double(Zoom::Largest) * 4 / 100);
}

void frmDicora::layOutTable(double zoom) {
    // Maximised or full screen, the speech row has its room from the start, so that a speech
    // moves nothing.
    const int boxHeight = fillsScreen() ? FullHeight : clientHeight_;
    const QSize box = tableSizeAt(zoom, boxHeight);
    const QPoint origin(std::max(0, (width() - box.width()) / 2),
                        std::max(0, (height() - box.height()) / 2));
    const bool changed = zoom != this->zoom();
    applyZoom(zoom, origin);
    if (changed && handHoldsChips())
        setMousePointer(ChipCursor);
}

void frmDicora::resizeEvent(QResizeEvent* event) {
    GameWindow::resizeEvent(event);
    if (sizing_)
        return;
    const double step = Zoom::instance().factor();
    if (!fillsScreen() && size() == tableSizeAt(step, clientHeight_))
        layOutTable(step);
    else
        layOutTable(fittingZoom());
}

void frmDicora::changeEvent(QEvent* event) {
    GameWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Restored: the window takes the size of the game's zoom again.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((change->oldState() & filling) && !fillsScreen())
        showAtZoom(Zoom::instance().factor());
}
