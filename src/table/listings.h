// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <span>

// One seat as the listings see it.
struct ListedSeat {
    QString name;
    std::int32_t money = 0;  // after the stake left it
    std::int16_t active = 0; // -1 seated, 0 gone
    std::int16_t stake = 0;
    QString code;
};

// The texts of "各人下注" and "各人身家". seats[0] is the player's and is never listed; the
// computer gamblers still seated follow in seat order, their entries joined by a lone CR.
namespace listings {

// Each gambler's bet as BuyWhat gives it: the name and the bet, then the stake.
QString bets(std::span<const ListedSeat> seats);
// Each gambler's money before this round's bet: "Name：＄" and money + stake.
QString wealth(std::span<const ListedSeat> seats);

} // namespace listings
