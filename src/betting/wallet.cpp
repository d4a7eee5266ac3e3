// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/wallet.h"

#include <limits>

// Summed in 64 bits: 300,000 $10000 chips alone are worth 3,000,000,000, past 32 bits.
std::int64_t Wallet::value() const {
    std::int64_t total = 0;
    for (int i = 0; i < 3; ++i)
        total += static_cast<std::int64_t>(count[i]) * Denomination[i];
    return total;
}

PickUp pickUpChip(Wallet& wallet, int index, std::int16_t& hand) {
    const std::int32_t d = Wallet::Denomination[index];
    if (wallet.count[index] == 0)
        return PickUp::NoChip;
    // Hand 19500 with a $1000 chip gives 20500 > HandLimit, so it is refused; the hand never
    // passes 20000 and always fits its 16 bits.
    if (d + hand > Wallet::HandLimit)
        return PickUp::OverHandLimit;
    wallet.count[index] -= 1;
    hand = static_cast<std::int16_t>(hand + d);
    return PickUp::Picked;
}

std::int32_t putBackHand(Wallet& wallet, int index, std::int16_t& hand) {
    const std::int32_t d = Wallet::Denomination[index];
    if (d > hand)
        return 0;
    // Hand 2500, d 1000: (2500 - 500) / 1000 = 2 chips, and the hand keeps 500.
    const std::int32_t n = (hand - hand % d) / d;
    wallet.count[index] += n;
    hand = static_cast<std::int16_t>(hand % d);
    return n;
}

void payIn(Wallet& wallet, std::int32_t amount) {
    // 23400 gives r = 3400: two $10000, three $1000 and (23400 % 1000) / 100 = four $100 chips;
    // any part below 100 is dropped.
    const std::int32_t r = amount % 10000;
    wallet.count[2] += (amount - r) / 10000;
    wallet.count[1] += (r - r % 1000) / 1000;
    wallet.count[0] += (amount % 1000) / 100;
}

void payLoanChips(Wallet& wallet) {
    if (wallet.count[2] >= 1) {
        wallet.count[2] -= 1;
    } else if (wallet.count[1] >= 10) {
        wallet.count[1] -= 10;
    } else {
        // Reached with no $10000 chip and fewer than ten $1000 chips: three $1000 chips leave 0 of
        // them and take 70 $100 chips.
        const std::int32_t n = wallet.count[1];
        wallet.count[1] = 0;
        wallet.count[0] -= (10 - n) * 10;
    }
}

void payDebtChips(Wallet& wallet, std::int32_t debt) {
    // 28000 pays in two $10000 and eight $1000 chips; any part below 1000 is not paid in.
    wallet.count[2] += (debt - debt % 10000) / 10000;
    wallet.count[1] += (debt % 10000) / 1000;
}

void fitCountsToSixteenBits(Wallet& wallet) {
    constexpr std::int32_t Max = std::numeric_limits<std::int16_t>::max();
    for (int i = 0; i < 2; ++i) {
        if (wallet.count[i] > Max) {
            // Keep the count as high as 16 bits allow while moving whole tens up.
            const std::int32_t tens = (wallet.count[i] - Max + 9) / 10;
            wallet.count[i] -= tens * 10;
            wallet.count[i + 1] += tens;
        }
    }
}
