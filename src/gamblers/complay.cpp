// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamblers/complay.h"

#include "platform/randomsource.h"

#include <cmath>

namespace complay {

namespace {

// ('N', 3) gives "N3".
QString withDigit(char kind, int n) {
    return QChar(kind) + QString::number(n);
}

// Reads the dice: Big or Small by their sum, or the number of the first die.
QString readTheDice(const DiceRoll& dice, RandomSource& random) {
    // Sums 3 to 10 bet Small, 11 to 18 Big.
    if (floorTimes(random.next(), 2.0f) == 1)
        return dice[0] + dice[1] + dice[2] < 11 ? QStringLiteral("S") : QStringLiteral("B");
    return withDigit('N', dice[0]);
}

QString blind(RandomSource& random) {
    // A draw of 0 bets a number, 1 Big or Small, anything else a triple; the digit is a second
    // draw plus one.
    switch (floorTimes(random.next(), 3.0f)) {
    case 0:
        return withDigit('N', floorTimes(random.next(), 6.0f) + 1);
    case 1:
        return floorTimes(random.next(), 2.0f) == 1 ? QStringLiteral("B") : QStringLiteral("S");
    default:
        return withDigit('R', floorTimes(random.next(), 6.0f) + 1);
    }
}

} // namespace

QString chooseCode(std::int16_t betRange, DiceRoll& dice, RandomSource& random) {
    // d at TopBand (180) or above forces a triple, 50 to 179 reads the dice and below 50 bets
    // blind.
    const int d = floorTimes(random.next(), static_cast<float>(betRange));
    if (d >= TopBand) {
        // The caller's roll itself changes: dice[2] copies the already set dice[1], so (4,2,6)
        // becomes (4,4,4) with code "R4".
        dice[1] = dice[0];
        dice[2] = dice[1];
        return withDigit('R', dice[0]);
    }
    if (d >= MiddleBand)
        return readTheDice(dice, random);
    return blind(random);
}

std::int16_t chooseStake(std::int32_t money, RandomSource& random) {
    int hundreds = 0;
    // The rich draw up to 199 hundreds; below that the draw scales the money: 5000 at 0.37 gives
    // floor(18.5) = 18, a stake of 1800.
    if (money > RichMoney) {
        hundreds = floorTimes(random.next(), 200.0f);
    } else {
        // The money in hundreds is a double, and so is the product.
        const double product = static_cast<double>(random.next()) * (money / 100.0);
        hundreds = static_cast<int>(std::floor(product));
    }
    const auto stake = static_cast<std::int16_t>(100 * hundreds);
    // Zero hundreds, as with money under 100, gives MinimumStake.
    return stake == 0 ? MinimumStake : stake;
}

Choice choose(std::int16_t betRange, std::int32_t money, DiceRoll& dice, RandomSource& random) {
    Choice choice;
    // The code takes its draws before the stake, so swapping these changes every later draw.
    choice.code = chooseCode(betRange, dice, random);
    choice.stake = chooseStake(money, random);
    return choice;
}

} // namespace complay
