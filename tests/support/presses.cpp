// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/presses.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

// --- Qt Test's presses ---

void pressOn(QWidget* widget, Qt::MouseButton button, QPoint at) {
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    const QPoint inWindow = widget->mapTo(top, at);
    QTest::mousePress(window, button, Qt::NoModifier, inWindow);
    QTest::mouseRelease(window, button, Qt::NoModifier, inWindow);
}

void clickOn(QWidget* widget, Qt::MouseButton button) {
    QTest::mouseClick(widget, button);
}

void doubleClickOn(QWidget* widget, Qt::MouseButton button, const std::function<void()>& between) {
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    const QPointF inWindow = widget->mapTo(top, widget->rect().center());
    const QPointF global = window->mapToGlobal(inWindow);
    // The window system's clock, shared with Qt Test's presses: this pair lies far after the
    // last of those and close together, so that it makes one double click.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::lastMouseTimestamp += 10 * interval;
    const auto send = [&](QEvent::Type type) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        qt_handleMouseEvent(window, inWindow, global, held, button, type, Qt::NoModifier,
                            ++QTest::lastMouseTimestamp);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    if (between)
        between();
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    QTest::lastMouseTimestamp += 10 * interval;
    QCoreApplication::processEvents();
}

// --- A user's presses ---

namespace {

int timestamp = 0;
Qt::MouseButtons held;

void sendMouse(const QPointer<QWindow>& window, QPoint at, Qt::MouseButton button,
               QEvent::Type type) {
    // A press may close a menu and take its window with it.
    if (window.isNull())
        return;
    held.setFlag(button, type == QEvent::MouseButtonPress);
    qt_handleMouseEvent(window, QPointF(at), window->mapToGlobal(QPointF(at)), held, button, type,
                        Qt::NoModifier, timestamp);
}

} // namespace

void pressAt(QWidget* widget, QPoint at, Qt::MouseButton button) {
    QWidget* top = widget->window();
    const QPointer<QWindow> window = top->windowHandle();
    if (window.isNull())
        qFatal("a press on a window that was never shown");
    const QPoint inWindow = widget->mapTo(top, at);
    // Far from the last press in time, so that two presses never make a double click.
    timestamp += 1000;
    sendMouse(window, inWindow, button, QEvent::MouseButtonPress);
    timestamp += 1;
    sendMouse(window, inWindow, button, QEvent::MouseButtonRelease);
}

void pressCentre(QWidget* widget, Qt::MouseButton button) {
    pressAt(widget, widget->rect().center(), button);
}

void doubleClickAt(QWidget* widget, QPoint at, Qt::MouseButton button) {
    pressAt(widget, at, button);
    QWidget* top = widget->window();
    const QPointer<QWindow> window = top->windowHandle();
    if (window.isNull() || !window->isVisible())
        return;
    const QPoint inWindow = widget->mapTo(top, at);
    timestamp += 1;
    sendMouse(window, inWindow, button, QEvent::MouseButtonPress);
    timestamp += 1;
    sendMouse(window, inWindow, button, QEvent::MouseButtonRelease);
}
