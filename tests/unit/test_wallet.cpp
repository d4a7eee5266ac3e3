// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/wallet.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Sets the three chip counts in $100, $1000, $10000 order.
Wallet walletOf(std::int32_t hundreds, std::int32_t thousands, std::int32_t tenThousands) {
    Wallet w;
    w.count = {hundreds, thousands, tenThousands};
    return w;
}

TEST(PickUp, takesOneChipIntoTheHand) {
    Wallet w = walletOf(20, 8, 0);
    std::int16_t hand = 0;
    // Index 1 is the $1000 chip: one chip moves from the wallet into the hand.
    EXPECT_EQ(pickUpChip(w, 1, hand), PickUp::Picked);
    EXPECT_EQ(w, walletOf(20, 7, 0));
    EXPECT_EQ(hand, 1000);
}

// The hand may reach 20000 but not pass it: 19000 + 1000 is allowed, while 19100 + 1000 = 20100 is
// refused and the hand stays as it was.
TEST(PickUp, refusesAnEmptyCountAndAHandOverTwentyThousand) {
    struct Case {
        int index;
        std::int16_t hand;
        PickUp result;
        std::int16_t handAfter;
    } cases[] = {
        {2, 0, PickUp::NoChip, 0},         // no $10000 chip
        {1, 19000, PickUp::Picked, 20000}, // exactly 20,000 is allowed
        {1, 19100, PickUp::OverHandLimit, 19100},
        {0, 19100, PickUp::Picked, 19200},
        {0, 20000, PickUp::OverHandLimit, 20000},
        {2, 10000, PickUp::Picked, 20000},
        {2, 10100, PickUp::OverHandLimit, 10100},
    };
    for (const auto& c : cases) {
        // Five chips of each kind, except no $10000 chips for the NoChip case.
        Wallet w = walletOf(5, 5, c.index == 2 && c.result == PickUp::NoChip ? 0 : 5);
        const Wallet before = w;
        std::int16_t hand = c.hand;
        EXPECT_EQ(pickUpChip(w, c.index, hand), c.result) << c.index << " " << c.hand;
        EXPECT_EQ(hand, c.handAfter);
        // A refused pick leaves the wallet unchanged as well as the hand.
        if (c.result != PickUp::Picked)
            EXPECT_EQ(w, before);
    }
}

// 20 × 1000 = 20000 fills the hand, and 25 chips drop to 5; the 21st press moves no chip.
TEST(PickUp, twentyPressesOnAThousandFillTheHandAndTheNextDoesNothing) {
    Wallet w = walletOf(0, 25, 0);
    std::int16_t hand = 0;
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(pickUpChip(w, 1, hand), PickUp::Picked);
    EXPECT_EQ(hand, 20000);
    EXPECT_EQ(w.count[1], 5);
    EXPECT_EQ(pickUpChip(w, 1, hand), PickUp::OverHandLimit);
    EXPECT_EQ(w.count[1], 5);
}

// The hand becomes as many chips of that kind as it holds whole, and the remainder stays in the
// hand: 1500 on the $1000 chip gives 1 chip and leaves 500, while 9900 on the $10000 chip gives
// none.
TEST(PutBack, changesTheHandIntoChipsOfThePressedDenomination) {
    struct Case {
        std::int16_t hand;
        int index;
        std::int32_t chips;
        std::int16_t handAfter;
    } cases[] = {
        {10000, 1, 10, 0}, {1000, 0, 10, 0},   {1500, 1, 1, 500}, {1500, 0, 15, 0},
        {1000, 1, 1, 0},   {20000, 2, 2, 0},   {500, 1, 0, 500},  {0, 0, 0, 0},
        {0, 2, 0, 0},      {9900, 2, 0, 9900},
    };
    for (const auto& c : cases) {
        Wallet w = walletOf(0, 0, 0);
        std::int16_t hand = c.hand;
        EXPECT_EQ(putBackHand(w, c.index, hand), c.chips) << c.hand << " on " << c.index;
        EXPECT_EQ(w.count[c.index], c.chips);
        EXPECT_EQ(hand, c.handAfter);
        // Wallet value plus hand is conserved.
        EXPECT_EQ(w.value() + hand, c.hand);
    }
}

// The largest chips are used first: 12300 becomes one $10000, two $1000 and three $100.
TEST(PayIn, paysInTheLargestChips) {
    struct Case {
        std::int32_t amount;
        Wallet added;
    } cases[] = {
        {2500, walletOf(5, 2, 0)},  {40000, walletOf(0, 0, 4)},     {12300, walletOf(3, 2, 1)},
        {3000, walletOf(0, 3, 0)},  {2000000, walletOf(0, 0, 200)}, {0, walletOf(0, 0, 0)},
        {99900, walletOf(9, 9, 9)},
    };
    for (const auto& c : cases) {
        // Starting from one chip of each kind shows that payIn adds to the counts rather than
        // replacing them.
        Wallet w = walletOf(1, 1, 1);
        payIn(w, c.amount);
        EXPECT_EQ(w, walletOf(1 + c.added.count[0], 1 + c.added.count[1], 1 + c.added.count[2]))
            << c.amount;
    }
}

// 10000 is taken out as a single $10000 chip if there is one, else ten $1000 chips, else every
// $1000 chip and the rest in $100 chips: from 80 and 3, 3000 plus 70 hundreds leaves 10.
TEST(LoanChips, handsOverTenThousandInTheOrderOfPreference) {
    struct Case {
        Wallet before, after;
    } cases[] = {
        {walletOf(0, 0, 1), walletOf(0, 0, 0)},
        {walletOf(5, 12, 2), walletOf(5, 12, 1)}, // a $10000 chip first
        {walletOf(0, 12, 0), walletOf(0, 2, 0)},  // else ten $1000 chips
        {walletOf(80, 3, 0), walletOf(10, 0, 0)}, // else every $1000 and the rest in $100
        {walletOf(101, 0, 0), walletOf(1, 0, 0)},
        {walletOf(11, 9, 0), walletOf(1, 0, 0)},
    };
    for (const auto& c : cases) {
        Wallet w = c.before;
        payLoanChips(w);
        EXPECT_EQ(w, c.after);
        EXPECT_EQ(c.before.value() - w.value(), 10000);
    }
}

// Only $10000 and $1000 chips are added: 42000 gives four $10000 chips and two $1000 chips.
TEST(DebtChips, repaysInTenThousandAndThousandChips) {
    struct Case {
        std::int32_t debt;
        Wallet added;
    } cases[] = {
        {14000, walletOf(0, 4, 1)}, {28000, walletOf(0, 8, 2)}, {42000, walletOf(0, 2, 4)}};
    for (const auto& c : cases) {
        Wallet w;
        payDebtChips(w, c.debt);
        EXPECT_EQ(w, c.added) << c.debt;
    }
}

// Counts too large for 16 bits are exchanged upward into larger chips, keeping the total value,
// until every count lies between 0 and 32767; a wallet that already fits is left as it is.
TEST(SixteenBits, exchangesTensUpwardsAndKeepsTheValue) {
    constexpr std::int32_t Max = std::numeric_limits<std::int16_t>::max();
    const Wallet cases[] = {walletOf(40000, 0, 0), walletOf(0, 33000, 5), walletOf(32767, 32767, 0),
                            walletOf(400000, 30000, 0), walletOf(20, 8, 0)};
    for (const Wallet& before : cases) {
        Wallet w = before;
        fitCountsToSixteenBits(w);
        EXPECT_EQ(w.value(), before.value());
        for (const auto count : w.count) {
            EXPECT_GE(count, 0);
            EXPECT_LE(count, Max);
        }
    }
    Wallet small = walletOf(20, 8, 0);
    fitCountsToSixteenBits(small);
    EXPECT_EQ(small, walletOf(20, 8, 0));
}

} // namespace
