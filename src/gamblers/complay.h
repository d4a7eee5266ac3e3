// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/settlement.h"

#include <QString>
#include <cstdint>

class RandomSource;

// How a computer gambler chooses its bet. A gambler's bet range decides how often it bets
// blindly, how often it reads the hidden dice of the round, and how often it turns the roll
// into a triple of the first die and bets on that.
namespace complay {

// Kind draws from here up force a triple; from MiddleBand up the gambler reads the dice.
constexpr int TopBand = 180;
constexpr int MiddleBand = 50;
// Above this money the stake no longer follows the money.
constexpr std::int32_t RichMoney = 20000;
constexpr std::int16_t MinimumStake = 100;

// The bet code for a gambler with this bet range. Draws the kind first, then whatever its
// band needs; a top-band draw turns dice into a triple of dice[0].
QString chooseCode(std::int16_t betRange, DiceRoll& dice, RandomSource& random);

// The stake, a multiple of 100 from 100 to 19900, from the gambler's money before the bet.
std::int16_t chooseStake(std::int32_t money, RandomSource& random);

struct Choice {
    QString code;
    std::int16_t stake = 0;
};

// The code, then the stake: the draws in the order the table takes them.
Choice choose(std::int16_t betRange, std::int32_t money, DiceRoll& dice, RandomSource& random);

} // namespace complay
