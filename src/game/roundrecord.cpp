// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/roundrecord.h"

#include <QStringList>

// The triple test comes first, so a triple is named 圍 whatever its sum; otherwise 11 and above is
// 大, so 5 3 3 is 大 and 5 3 2 is 小.
QString RoundRecord::sizeName() const {
    if (isTriple(dice))
        return QStringLiteral("圍");
    return sum() >= 11 ? QStringLiteral("大") : QStringLiteral("小");
}

// Parts run in a fixed order: dice, each seat by index (0 the player), money before and after,
// repayments, loans, departures, then the ending, all joined with "; ".
QString describe(const RoundRecord& round) {
    QStringList parts;
    parts
        << QStringLiteral("dice %1 %2 %3").arg(round.dice[0]).arg(round.dice[1]).arg(round.dice[2]);
    for (std::size_t seat = 0; seat < round.seats.size(); ++seat) {
        const SeatRound& s = round.seats[seat];
        parts << QStringLiteral("seat %1: %2 %3 -> %4")
                     .arg(seat)
                     .arg(s.code)
                     .arg(s.stake)
                     .arg(s.payout);
    }
    parts << QStringLiteral("money %1 -> %2").arg(round.moneyBefore).arg(round.moneyAfter);
    for (const SeatMoney& r : round.repayments)
        parts << QStringLiteral("repaid by %1: %2").arg(r.seat).arg(r.amount);
    for (const SeatMoney& l : round.loans)
        parts << QStringLiteral("lent to %1: %2").arg(l.seat).arg(l.amount);
    for (const int seat : round.departures)
        parts << QStringLiteral("left: %1").arg(seat);
    // The ending is printed as the enum's integer: GoesOn 0, Broke 1, BankBroken 2.
    parts << QStringLiteral("ending %1").arg(static_cast<int>(round.ending));
    return parts.join(QStringLiteral("; "));
}
