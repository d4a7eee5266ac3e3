// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small table pictures: $100 chips and the window icons (RGBA).
#pragma once

#include <QImage>

enum class ChipColour { Silver, Red };

// A chip seen from above, transparent outside the disc; 32 x 32 is the game's own size.
QImage drawChip(ChipColour colour, int size = 32);
// Main table window icon: three dice on green felt. size = 32 or 64.
QImage drawTableIcon(int size);
// Opponent-count dialog icon: players around a chip stack. size = 32 or 64.
QImage drawSettingIcon(int size);
