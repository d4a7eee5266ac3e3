// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// The player's chips: counts of $100, $1000 and $10000 chips (index 0, 1, 2 everywhere).
struct Wallet {
    static constexpr std::array<std::int32_t, 3> Denomination{100, 1000, 10000};
    static constexpr std::int32_t HandLimit = 20000;

    std::array<std::int32_t, 3> count{};

    std::int64_t value() const;
    bool operator==(const Wallet&) const = default;
};

enum class PickUp { Picked, NoChip, OverHandLimit };

// Takes one chip of a denomination into the hand, within the hand limit.
PickUp pickUpChip(Wallet& wallet, int index, std::int16_t& hand);

// Puts as much of the hand back as chips of a denomination cover; the remainder stays in the
// hand. Returns the number of chips put back (0 when the denomination is larger than the hand).
std::int32_t putBackHand(Wallet& wallet, int index, std::int16_t& hand);

// Pays an amount (a multiple of 100) into the wallet in the largest chips.
void payIn(Wallet& wallet, std::int32_t amount);

// The chips the player hands over for a $10,000 loan: one $10000 chip, else ten $1000 chips,
// else every $1000 chip and the rest in $100 chips.
void payLoanChips(Wallet& wallet);

// A debt repaid in $10000 and $1000 chips.
void payDebtChips(Wallet& wallet, std::int32_t debt);

// Exchanges ten chips for one of the next denomination until every count fits in 16 bits;
// the value stays the same.
void fitCountsToSixteenBits(Wallet& wallet);
