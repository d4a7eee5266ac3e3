// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small table pictures: $100 chips and the window icons (RGBA).
#pragma once

#include <QImage>

enum class ChipColour { Silver, Red };

// 32 x 32 chip seen from above, transparent outside the disc.
QImage drawChip(ChipColour colour);
// Main table window icon: three dice on green felt. size = 32 or 64.
QImage drawTableIcon(int size);
// Opponent-count dialog icon: players around a chip stack. size = 32 or 64.
QImage drawSettingIcon(int size);
