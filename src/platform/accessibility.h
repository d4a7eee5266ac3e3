// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// What screen readers see of the game's own widgets: the table's labels and images with what
// they show and the presses they offer, and the game's windows as a main window or dialog boxes.
namespace accessibility {

// Installs the game's accessibility factory, once; call before the first window is made.
void install();

// Has a screen reader speak `text` now, unasked, as a notification of the window of `from`,
// which shows the change. Nothing is sent while no screen reader is active, nor while `from`
// is not on the screen.
void announce(QWidget* from, const QString& text);

} // namespace accessibility
