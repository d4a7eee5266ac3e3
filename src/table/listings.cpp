// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/listings.h"

#include "table/betcodes.h"

#include <functional>

namespace listings {

namespace {

// Starts at 1 to skip the player's seats[0] and keeps only seats whose active is -1; the CR goes
// before each entry but the first, and with no seated gambler the text is empty.
QString join(std::span<const ListedSeat> seats,
             const std::function<QString(const ListedSeat&)>& entry) {
    QString text;
    for (std::size_t seat = 1; seat < seats.size(); ++seat) {
        if (seats[seat].active != -1)
            continue;
        if (!text.isEmpty())
            text += QChar(13);
        text += entry(seats[seat]);
    }
    return text;
}

} // namespace

QString bets(std::span<const ListedSeat> seats) {
    return join(seats, [](const ListedSeat& s) { return BuyWhat(s.name, s.code, s.stake); });
}

QString wealth(std::span<const ListedSeat> seats) {
    return join(seats, [](const ListedSeat& s) {
        // Added in 64 bits, since money near the top plus its stake, such as 2147483600 + 100,
        // would pass the 32-bit maximum.
        const std::int64_t before = static_cast<std::int64_t>(s.money) + s.stake;
        return s.name + QStringLiteral("：＄") + QString::number(before);
    });
}

} // namespace listings
