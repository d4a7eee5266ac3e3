#pragma once

#include "game/gambler.h"

#include <array>

// The twenty characters the computer gamblers are drawn from, in roster order.
std::array<Gambler, 20> rosterCharacters();
