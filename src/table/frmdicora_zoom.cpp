// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table window at the game's zoom: its size follows the zoom; a window resized by its
// edges, maximised or full screen shows the table at the largest zoom at which it fits,
// centred on the black background. Every control lies at one origin, twipsOrigin(); a bar
// given to setTopBar (a menu bar) sits above the table across the window, and the table's
// origin, its fitting zoom and the window's size leave its height free.
#include "platform/twips.h"
#include "platform/zoom.h"
#include "table/frmdicora.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

QSize frmDicora::tableSizeAt(double zoom, int heightTwips) {
    return twips::rectAt(QRectF(0, 0, ClientWidth, heightTwips), zoom).size();
}

void frmDicora::setTopBar(QWidget* bar) {
    topBar_ = bar;
    if (fillsScreen())
        layOutTable(fittingZoom());
    else
        showAtZoom(zoom());
}

int frmDicora::reservedTop() const {
    if (!topBar_ || topBar_->isHidden())
        return 0;
    return std::max(topBar_->sizeHint().height(), topBar_->minimumHeight());
}

QSize frmDicora::windowSizeAt(double zoom, int heightTwips) const {
    return tableSizeAt(zoom, heightTwips) + QSize(0, reservedTop());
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

void frmDicora::sizeWindow(QSize size) {
    // A window taller or wider than its screen would be cut off: it takes the room there is,
    // and the table the largest zoom at which it fits.
    if (const QScreen* screen = this->screen()) {
        const QSize frame = isVisible() ? frameGeometry().size() - this->size() : QSize();
        size = size.boundedTo(screen->availableGeometry().size() - frame);
    }
    sizing_ = true;
    setMinimumSize(windowSizeAt(1.0, clientHeight_));
    resize(size.expandedTo(minimumSize()));
    sizing_ = false;
}

void frmDicora::showAtZoom(double zoom) {
    followsStep_ = true;
    sizeWindow(windowSizeAt(zoom, clientHeight_));
    layOutTable(size() == windowSizeAt(zoom, clientHeight_) ? zoom : fittingZoom());
}

void frmDicora::followHeight() {
    // Maximised or full screen, the speech row has its room already.
    if (fillsScreen()) {
        layOutTable(zoom());
        return;
    }
    if (followsStep_) {
        showAtZoom(Zoom::instance().factor());
        return;
    }
    // Resized by the player: as tall as the table is at its zoom.
    const double zoom = this->zoom();
    const QSize size = windowSizeAt(zoom, clientHeight_);
    sizeWindow(QSize(std::max(width(), size.width()), size.height()));
    layOutTable(this->size().height() == size.height() ? zoom : fittingZoom());
}

double frmDicora::fittingZoom() const {
    const int boxHeight = fillsScreen() ? FullHeight : clientHeight_;
    const double zoom = std::min(width() * double(twips::PerPixel) / ClientWidth,
                                 (height() - reservedTop()) * double(twips::PerPixel) / boxHeight);
    return std::clamp(zoom, 1.0, double(Zoom::Largest) * 4 / 100);
}

void frmDicora::layOutTable(double zoom) {
    // Maximised or full screen, the speech row has its room from the start, so that a speech
    // moves nothing.
    const int boxHeight = fillsScreen() ? FullHeight : clientHeight_;
    const QSize box = tableSizeAt(zoom, boxHeight);
    const int top = reservedTop();
    if (topBar_)
        topBar_->setGeometry(0, 0, width(), top);
    const QPoint origin(std::max(0, (width() - box.width()) / 2),
                        top + std::max(0, (height() - top - box.height()) / 2));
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
    followsStep_ = !fillsScreen() && size() == windowSizeAt(step, clientHeight_);
    layOutTable(followsStep_ ? step : fittingZoom());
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
