// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/mdldicora.h"
#include "platform/randomsource.h"
#include "table/frmdicora.h"

#include <QApplication>
#include <QMessageBox>
#include <QPoint>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QWidget;

// A fresh game at the table: the roster filled, the first HowPeople characters of the cast
// seated, the save going to a temporary directory, a scripted random source, fast timers.
struct TableFixture {
    explicit TableFixture(int howPeople = 0,
                          std::array<std::int16_t, 10> cast = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // A game whose state the caller sets up before the table opens.
    struct Deferred {};
    explicit TableFixture(Deferred);
    ~TableFixture();

    void openTable();

    ScriptedRandom random;
    mdlDicora game{random};
    QTemporaryDir saveDir;
    std::unique_ptr<frmDicora> table;

    frmDicora& t() { return *table; }
    QString savePath() const;
};

// Presses a mouse button on a widget (at its centre unless a point is given).
void pressOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1));
void clickOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
// A double click on a widget's centre through the window, as the window system delivers one:
// the second press comes as a double click event. `between` runs after the first click, as
// the game goes on before the player's finger comes down again.
void doubleClickOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                   const std::function<void()>& between = {});

// A request to close a window as the window system sends one (the title bar's close button,
// Alt+F4); returns whether the window let itself be closed.
bool requestClose(QWidget* window);

// The open message box, if any (waits briefly for it to appear).
QMessageBox* openBox(int timeoutMs = 2000);
// Answers the open message box; returns its text, empty when none was open.
QString answerBox(QMessageBox::StandardButton button = QMessageBox::Ok);

// Runs the event loop until a condition holds (or the timeout passes); returns the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// The visible top-level window of a type, if any.
template <typename Window> Window* topLevel() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// The bytes of a file; empty when it cannot be read.
QByteArray readAll(const QString& path);
