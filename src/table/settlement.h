// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstdint>

using DiceRoll = std::array<std::int16_t, 3>;

// What a bet brings back: the multiplier of the stake (0 when it loses) and the amount.
struct Payout {
    int multiplier = 0;
    std::int32_t amount = 0;
    bool won() const { return multiplier > 0; }
};

// The payout table: Big 11-18 and Small 3-10 (triples too) pay 2x; a number pays 2x or 3x for
// one or two dice and loses on any triple; a triple pays 100x.
Payout settleBet(const QString& code, const DiceRoll& dice, std::int16_t stake);

bool isTriple(const DiceRoll& dice);

// The most money a seat can hold: the largest multiple of 100 that fits 32 bits. Stakes and
// payouts move money in hundreds, so a gambler held here still bets, wins and loses in whole
// hundreds, and the save reader can refuse any money that is not.
constexpr std::int32_t MoneyCeiling = 2147483600;

// Money plus winnings, held at MoneyCeiling instead of overflowing.
std::int32_t boundedTotal(std::int32_t money, std::int32_t winnings);
