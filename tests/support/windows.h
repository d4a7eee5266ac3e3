// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Finding the game's windows and message boxes, answering a box, asking a window to close, and
// waiting for the game: what the window tests, the whole games and the soak all do.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// The visible top-level window of a type, if any.
template <typename Window> Window* topLevel() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// The message box shown now, if any; nothing else runs meanwhile.
QMessageBox* shownBox();
// The message box shown now or within the timeout; the event loop runs while it waits.
QMessageBox* openBox(int timeoutMs = 2000);
// The text the game gave a box (its own texts break lines with a lone carriage return, which
// the box shows otherwise).
QString boxText(const QMessageBox* box);
// Answers the open message box with a click on its button; returns its text, empty when none
// was open.
QString answerBox(QMessageBox::StandardButton button = QMessageBox::Ok);

// A request to close a window as the window system sends one (the title bar's close button,
// Alt+F4); returns whether the window let itself be closed.
bool requestClose(QWidget* window);

// Runs the event loop until a condition holds (or the timeout passes); returns the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
