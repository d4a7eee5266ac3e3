// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The twenty player portraits (90 x 90, head and shoulders).
#pragma once

#include <QImage>

constexpr int kPortraitCount = 20;

// Returns a size x size RGB32 image of portrait `index` (0..19); 90 x 90 is the game's own.
QImage drawPortrait(int index, int size = 90);
