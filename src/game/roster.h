// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gambler.h"

#include <array>

// The twenty characters the computer gamblers are drawn from, in roster order.
std::array<Gambler, 20> rosterCharacters();
