// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/viewsettings.h"

#include "platform/zoom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace {

// The zoom is written as an int and read back through its text, so a stored value that is not a
// whole number fails the check in remembered().
const QString ZoomKey = QStringLiteral("view/zoom");
const QString WindowKey = QStringLiteral("view/window");

// What this start decided: whether later zooms and window states are written (false when the
// command line gave the zoom), and the state showTable() opens the table in.
struct Start {
    bool remembers = false;
    viewsettings::WindowState state = viewsettings::WindowState::Normal;
};

// One record shared by start() and showTable(); showTable() reads what start() left there, so
// start() has to run first.
Start& thisStart() {
    static Start start;
    return start;
}

// Writing the settings file takes milliseconds (a lock file, a new file put in place): the
// values wait a moment, so that a zoom key is painted first and a run of keys is written once.
// They are written when the program ends, and before anything is read.
class Writer final : public QObject {
public:
    // Each set() restarts the 500 ms single shot, so keys pressed less than half a second apart
    // are written together, half a second after the last one. The quit connection is made only if
    // an application object already exists when the writer is built.
    Writer() {
        timer_.setSingleShot(true);
        timer_.setInterval(500);
        connect(&timer_, &QTimer::timeout, this, &Writer::flush);
        if (QCoreApplication* app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, &Writer::flush);
    }
    // Whatever is still waiting is written if the writer is destroyed.
    ~Writer() override { flush(); }

    void set(const QString& key, const QVariant& value) {
        // A second value for the same key replaces the first, so a run of zoom steps writes only
        // the last one.
        pending_.insert(key, value);
        timer_.start();
    }

    // Stopping the timer keeps a pending timeout from flushing again after an early flush; with
    // nothing waiting, the settings file is not opened at all.
    void flush() {
        timer_.stop();
        if (pending_.isEmpty())
            return;
        // Opened with the application's organisation and name, as the header describes; the
        // settings file is written when it goes out of scope.
        QSettings settings;
        for (auto it = pending_.cbegin(); it != pending_.cend(); ++it)
            settings.setValue(it.key(), it.value());
        pending_.clear();
    }

private:
    QTimer timer_;
    QHash<QString, QVariant> pending_;
};

Writer& writer() {
    // Built on first use, so the aboutToQuit connection depends on that first use coming after the
    // application object exists.
    static Writer* w = new Writer;
    return *w;
}

// These names are what is stored and what remembered() compares against; Normal, and any value not
// listed, is written as "normal".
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

// Full screen is tested first, so a window that reports both full screen and maximised is
// remembered as full screen.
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
    // Returning false lets the table handle the event as usual; each change goes through the
    // writer, so a quick run of changes is written once.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange)
            viewsettings::rememberWindowState(stateOf(static_cast<QWidget*>(watched)));
        return false;
    }
};

} // namespace

namespace viewsettings {

std::optional<View> remembered() {
    // Anything still waiting is written first, so a value set a moment ago is read back rather
    // than the older file.
    writer().flush();
    const QSettings settings;
    const QVariant zoom = settings.value(ZoomKey);
    bool whole = false;
    // "150" parses to 150 and is a step, so it is kept; "137", "abc" or a missing key gives no
    // view at all, and the window state is then dropped with it.
    const int percent = zoom.toString().toInt(&whole);
    if (!whole || std::find(Zoom::Steps.begin(), Zoom::Steps.end(), percent) == Zoom::Steps.end())
        return std::nullopt;
    View view;
    view.zoomPercent = percent;
    // A missing or unknown state string leaves the view Normal.
    const QString state = settings.value(WindowKey).toString();
    if (state == nameOf(WindowState::Maximized))
        view.state = WindowState::Maximized;
    else if (state == nameOf(WindowState::FullScreen))
        view.state = WindowState::FullScreen;
    return view;
}

void rememberZoom(int percent) {
    writer().set(ZoomKey, percent);
}

void rememberWindowState(WindowState state) {
    writer().set(WindowKey, nameOf(state));
}

int firstStartZoom(QSize atHundred, QRect available) {
    // For example, with 1920 by 1040 available the room is 1536 by 832. An 800 by 600 window fits
    // at 125 % (1000 by 750) but not at 150 % (1200 by 900), so the result is 125.
    return Zoom::largestStepFitting(atHundred, available.size() * 0.8);
}

void start(std::optional<int> commandLineZoom, QSize windowAtHundred) {
    Start& start = thisStart();
    // With a command-line zoom the start is reset to "remembers nothing": nothing is written, no
    // window-state watcher is installed, and later zoom changes are not saved.
    if (commandLineZoom) {
        start = {};
        Zoom::instance().setPercent(*commandLineZoom);
        return;
    }
    const std::optional<View> view = remembered();
    // 100 % is used only when nothing sound is remembered and there is no primary screen.
    int percent = Zoom::Smallest;
    if (view) {
        percent = view->zoomPercent;
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        percent = firstStartZoom(windowAtHundred, screen->availableGeometry());
    }
    start.remembers = true;
    start.state = view ? view->state : WindowState::Normal;
    Zoom::instance().setPercent(percent);
    // The first start's zoom is remembered at once; a remembered one is already there.
    if (!view)
        rememberZoom(percent);
    // Connected after the first setPercent, so applying the remembered zoom does not write it
    // straight back; from here on every change is handed to the writer.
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
    // The watcher has the table as its parent and is deleted with it.
    if (start.remembers)
        table->installEventFilter(new StateWatcher(table));
}

} // namespace viewsettings
