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

TEST(BoundedTotal, addsAndHoldsAtTheLargestThirtyTwoBitValue) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(boundedTotal(10000, 3000), 13000);
    EXPECT_EQ(boundedTotal(0, 0), 0);
    EXPECT_EQ(boundedTotal(Max - 1990000, 1990000), Max);
    EXPECT_EQ(boundedTotal(Max - 100, 1990000), Max);
    EXPECT_EQ(boundedTotal(Max, 0), Max);
}

} // namespace
