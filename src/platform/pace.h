// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Timer intervals of the animations. Tests shorten them; the game never changes them.
namespace pace {

int milliseconds(int gameMilliseconds);
// Divides every animation interval by factor (1 = the game's own pace). A factor of 0 is the
// zero pace: every animation timer fires as soon as the event loop is free.
void setSpeedUp(int factor);

} // namespace pace
