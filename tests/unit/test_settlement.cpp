// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/settlement.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct Case {
    DiceRoll dice;
    const char* code;
    int multiplier; // 0: the bet loses
};

// Every example of the payout table; a stake of 100.
const Case cases[] = {
    {{4, 4, 4}, "B", 2},    {{4, 4, 4}, "S", 0},  {{4, 4, 4}, "N4", 0}, {{4, 4, 4}, "N1", 0},
    {{4, 4, 4}, "R4", 100}, {{4, 4, 4}, "R3", 0}, {{1, 1, 1}, "S", 2},  {{1, 1, 1}, "B", 0},
    {{1, 1, 1}, "R1", 100}, {{6, 6, 6}, "B", 2},  {{2, 3, 5}, "S", 2},  {{2, 3, 5}, "B", 0},
    {{2, 3, 5}, "N5", 2},   {{2, 3, 5}, "N4", 0}, {{5, 6, 1}, "B", 2},  {{5, 5, 2}, "N5", 3},
    {{5, 5, 2}, "N2", 2},   {{5, 5, 2}, "B", 2},  {{5, 2, 5}, "N5", 3}, {{1, 2, 2}, "R2", 0},
    {{3, 3, 4}, "S", 2},    {{3, 3, 4}, "B", 0},  {{3, 3, 5}, "B", 2},  {{6, 6, 5}, "B", 2},
    {{1, 1, 2}, "S", 2},    {{2, 2, 2}, "", 0},   {{2, 2, 2}, "X2", 0}, {{2, 2, 2}, "R", 0},
};

TEST(SettleBet, paysAsThePayoutTableSays) {
    for (const Case& c : cases) {
        const Payout p = settleBet(QString::fromLatin1(c.code), c.dice, 100);
        EXPECT_EQ(p.multiplier, c.multiplier)
            << c.code << " on " << c.dice[0] << c.dice[1] << c.dice[2];
        EXPECT_EQ(p.amount, c.multiplier * 100) << c.code;
        EXPECT_EQ(p.won(), c.multiplier > 0);
    }
}

TEST(SettleBet, theLargestPayoutsFitThirtyTwoBits) {
    EXPECT_EQ(settleBet(QStringLiteral("R6"), {6, 6, 6}, 20000).amount, 2000000);
    EXPECT_EQ(settleBet(QStringLiteral("R6"), {6, 6, 6}, 19900).amount, 1990000);
}

TEST(BoundedTotal, theCeilingIsTheLargestWholeHundredOfThirtyTwoBits) {
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(MoneyCeiling % 100, 0);
    EXPECT_LE(MoneyCeiling, Max);
    EXPECT_GT(MoneyCeiling + std::int64_t{100}, Max);
}

TEST(BoundedTotal, addsAndHoldsAtTheCeiling) {
    EXPECT_EQ(boundedTotal(10000, 3000), 13000);
    EXPECT_EQ(boundedTotal(0, 0), 0);
    EXPECT_EQ(boundedTotal(MoneyCeiling - 1990000, 1990000), MoneyCeiling);
    EXPECT_EQ(boundedTotal(MoneyCeiling - 100, 1990000), MoneyCeiling);
    EXPECT_EQ(boundedTotal(MoneyCeiling - 200, 100), MoneyCeiling - 100);
    EXPECT_EQ(boundedTotal(MoneyCeiling, 0), MoneyCeiling);
    // The player's largest total in a round (see loans::DebtLimit) is never held.
    EXPECT_EQ(boundedTotal(1779979900, 2000000), 1781979900);
}

// A gambler at the ceiling stakes the most it can on a triple and wins: it is held at the
// ceiling, still in whole hundreds, so its next stake cannot leave it below zero.
TEST(BoundedTotal, aGamblerAtTheCeilingWhoWinsIsHeldThere) {
    const std::int16_t stake = 19900;
    const Payout won = settleBet(QStringLiteral("R4"), {4, 4, 4}, stake);
    ASSERT_EQ(won.amount, 1990000);
    const std::int32_t total = boundedTotal(MoneyCeiling - stake, won.amount);
    EXPECT_EQ(total, MoneyCeiling);
    EXPECT_EQ(total % 100, 0);
    const Payout lost = settleBet(QStringLiteral("R4"), {4, 4, 3}, stake);
    EXPECT_EQ(boundedTotal(MoneyCeiling - stake, lost.amount), MoneyCeiling - 19900);
}

} // namespace
