// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/viewsettings.h"

#include "platform/zoom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace {

const QString ZoomKey = QStringLiteral("view/zoom");
const QString WindowKey = QStringLiteral("view/window");

struct Start {
    bool remembers = false;
    viewsettings::WindowState state = viewsettings::WindowState::Normal;
};

Start& thisStart() {
    static Start start;
    return start;
}

QString nameOf(viewsettings::WindowState state) {
    switch (state) {
    case viewsettings::WindowState::Maximized:
        return QStringLiteral("maximized");
    case viewsettings::WindowState::FullScreen:
        return QStringLiteral("fullscreen");
    case viewsettings::WindowState::Normal:
        break;
    }
    return QStringLiteral("normal");
}

viewsettings::WindowState stateOf(const QWidget* window) {
    if (window->isFullScreen())
        return viewsettings::WindowState::FullScreen;
    if (window->isMaximized())
        return viewsettings::WindowState::Maximized;
    return viewsettings::WindowState::Normal;
}

// Remembers the table's state each time it changes.
class StateWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange)
            viewsettings::rememberWindowState(stateOf(static_cast<QWidget*>(watched)));
        return false;
    }
};

} // namespace

namespace viewsettings {

std::optional<View> remembered() {
    const QSettings settings;
    const QVariant zoom = settings.value(ZoomKey);
    bool whole = false;
    const int percent = zoom.toString().toInt(&whole);
    if (!whole || std::find(Zoom::Steps.begin(), Zoom::Steps.end(), percent) == Zoom::Steps.end())
        return std::nullopt;
    View view;
    view.zoomPercent = percent;
    const QString state = settings.value(WindowKey).toString();
    if (state == nameOf(WindowState::Maximized))
        view.state = WindowState::Maximized;
    else if (state == nameOf(WindowState::FullScreen))
        view.state = WindowState::FullScreen;
    return view;
}

void rememberZoom(int percent) {
    QSettings().setValue(ZoomKey, percent);
}

void rememberWindowState(WindowState state) {
    QSettings().setValue(WindowKey, nameOf(state));
}

int firstStartZoom(QSize atHundred, QRect available) {
    return Zoom::largestStepFitting(atHundred, available.size() * 0.8);
}

void start(std::optional<int> commandLineZoom, QSize windowAtHundred) {
    Start& start = thisStart();
    if (commandLineZoom) {
        start = {};
        Zoom::instance().setPercent(*commandLineZoom);
        return;
    }
    const std::optional<View> view = remembered();
    int percent = Zoom::Smallest;
    if (view) {
        percent = view->zoomPercent;
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        percent = firstStartZoom(windowAtHundred, screen->availableGeometry());
    }
    start.remembers = true;
    start.state = view ? view->state : WindowState::Normal;
    Zoom::instance().setPercent(percent);
    rememberZoom(percent);
    QObject::connect(&Zoom::instance(), &Zoom::changed, &Zoom::instance(), &rememberZoom);
}

void showTable(QWidget* table) {
    const Start& start = thisStart();
    if (start.state == WindowState::FullScreen)
        table->showFullScreen();
    else if (start.state == WindowState::Maximized)
        table->showMaximized();
    else
        table->show();
    if (start.remembers)
        table->installEventFilter(new StateWatcher(table));
}

} // namespace viewsettings
