// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The listings of the computer gamblers' bets and wealth.
#include "game/mdldicora.h"
#include "platform/awaitbox.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"
#include "table/listings.h"

#include <vector>

namespace {

// Seat 0 (the player) to HowPeople, as the listings read them.
std::vector<ListedSeat> seatsAtTable(const frmDicora& table) {
    std::vector<ListedSeat> seats;
    const int count = table.game.HowPeople;
    for (int seat = 0; seat <= count; ++seat) {
        const Gambler& gambler = table.game.Players[seat];
        seats.push_back(
            {gambler.Name, gambler.Money, gambler.Active, table.Stake[seat], table.betCode(seat)});
    }
    return seats;
}

} // namespace

QString frmDicora::betListing() const {
    return listings::bets(seatsAtTable(*this));
}

QString frmDicora::wealthListing() const {
    return listings::wealth(seatsAtTable(*this));
}

QCoro::Task<> frmDicora::cmdAINow_Click() {
    co_await awaitbox::ok(this, betListing());
}

QCoro::Task<> frmDicora::cmdAIMoney_Click() {
    co_await awaitbox::ok(this, wealthListing());
}
