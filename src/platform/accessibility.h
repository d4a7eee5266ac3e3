// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QWidget;

// What screen readers see of the game's own widgets: the table's labels and images with what
// they show and the presses they offer, and the game's windows as a main window or dialog boxes.
namespace accessibility {

// Installs the game's accessibility factory, once; call before the first window is made.
void install();

// Whether a line is kept among those a player can have said again.
enum class Kept { Yes, No };

// Has a screen reader speak `text` unasked, wherever the focus is, as a notification of the
// window of `from`. Everything announced before the program next waits for an event is spoken as
// one notification, its lines in the order announced: one word "notification" for the moment,
// and no part of it cutting another off. Just before it, the screen reader is told of every
// control whose name has changed (what a wallet chip or an area holds), so that it reads them
// anew. Nothing is sent while no screen reader is active, nor while `from` is not on the screen.
void announce(QWidget* from, const QString& text, Kept kept = Kept::Yes);

// What the window of `from` has announced and kept, oldest first: its last few notifications,
// each without the lines not kept.
QStringList kept(const QWidget* from);

} // namespace accessibility
