// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/settlement.h"

#include "table/betcodes.h"

bool isTriple(const DiceRoll& dice) {
    return dice[1] == dice[2] && dice[0] == dice[1];
}

// An unknown kind leaves the multiplier at 0. R checks only dice[2] against k, because a triple
// has all three dice equal; B and S pay on triples too. N counts the matching dice: k 3 on 3, 3, 5
// gives count 2 and multiplier 3, while on 3, 3, 3 it pays nothing.
Payout settleBet(const QString& code, const DiceRoll& dice, std::int16_t stake) {
    const QChar kind = betcodes::kind(code);
    const int k = betcodes::number(code);
    const int sum = dice[0] + dice[1] + dice[2];
    int multiplier = 0;
    if (kind == u'R') {
        if (k == dice[2] && isTriple(dice))
            multiplier = 100;
    } else if (kind == u'B') {
        if (sum >= 11)
            multiplier = 2;
    } else if (kind == u'S') {
        if (sum <= 10)
            multiplier = 2;
    } else if (kind == u'N') {
        if (!isTriple(dice)) {
            int count = 0;
            for (const auto die : dice)
                count += die == k ? 1 : 0;
            if (count > 0)
                multiplier = count + 1;
        }
    }
    return Payout{multiplier, static_cast<std::int32_t>(multiplier) * stake};
}

// Only the upper side is held: 2147483000 + 1000 = 2147484000 comes back as 2147483600.
std::int32_t boundedTotal(std::int32_t money, std::int32_t winnings) {
    const std::int64_t total = static_cast<std::int64_t>(money) + winnings;
    if (total > MoneyCeiling)
        return MoneyCeiling;
    return static_cast<std::int32_t>(total);
}
