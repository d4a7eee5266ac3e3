// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What screen readers see of the game's own widgets: the table's labels and images with what
// they show and the presses they offer, and the game's windows as a main window or dialog boxes.
namespace accessibility {

// Installs the game's accessibility factory, once; call before the first window is made.
void install();

} // namespace accessibility
