// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/windows.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

// An active modal message box comes first; otherwise the first visible top-level message box,
// which also finds boxes that are shown without modality.
QMessageBox* shownBox() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return box;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

QMessageBox* openBox(int timeoutMs) {
    QMessageBox* box = nullptr;
    // box keeps the last value the condition found, so it is nullptr when the wait times out.
    waitUntil([&] { return (box = shownBox()) != nullptr; }, timeoutMs);
    return box;
}

QString boxText(const QMessageBox* box) {
    // A box with a gameText property reports that property; any other box reports its displayed
    // text.
    const QVariant gameText = box->property("gameText");
    return gameText.isValid() ? gameText.toString() : box->text();
}

QString answerBox(QMessageBox::StandardButton button) {
    QMessageBox* box = openBox();
    if (!box)
        return {};
    const QString text = boxText(box);
    // A box without that button is closed with done(button), so its result is still the chosen
    // button.
    QAbstractButton* b = box->button(button);
    if (b)
        b->click();
    else
        box->done(button);
    QCoreApplication::processEvents();
    return text;
}

bool requestClose(QWidget* window) {
    // Synchronous delivery makes the window handle the close before this returns, so the result is
    // the window's own answer.
    return QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle());
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Events run between checks; a condition that already holds returns at once, without
        // running any events.
        QTest::qWait(2);
    }
    return true;
}
