// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Mouse presses on the game's windows, of two kinds. Both go through the window, as the window
// system delivers a press: the widget under the point gets it, or its parent when the widget is
// disabled, or nothing while a modal box blocks the window.

#include <QPoint>
#include <Qt>
#include <functional>

class QWidget;

// --- Qt Test's presses, for the window tests: on Qt Test's clock, each followed by one run of
// the event loop, so what the press posted has happened when they return. ---

// Presses and releases a mouse button on a widget (at its centre unless a point is given).
void pressOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1));
// A click sent to the widget itself, past the window.
void clickOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
// A double click on a widget's centre: the second press comes as a double click event.
// `between` runs after the first click, as the game goes on before the player's finger comes
// down again.
void doubleClickOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                   const std::function<void()>& between = {});

// --- A user's presses, for the soak and the monkey: on a clock of their own, each far from
// the last so that two never make a double click. Only the handlers run before they return;
// what they posted waits for the caller to run the event loop, so that a seeded run replays
// press for press. ---

void pressAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void pressCentre(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
// Two presses close together; the second goes only where a user's could, to a window still on
// the screen.
void doubleClickAt(QWidget* widget, QPoint at, Qt::MouseButton button);
