// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/settlement.h"

#include <QString>
#include <cstdint>
#include <vector>

// One seat's part of a round: its bet (empty code when it had none), its stake and what the
// bet brought back, stake included.
struct SeatRound {
    QString code;
    std::int32_t stake = 0;
    std::int32_t payout = 0;

    // What the seat won (positive) or lost (negative) on its bet.
    std::int32_t net() const { return payout - stake; }
    bool operator==(const SeatRound&) const = default;
};

// A debt repaid to the player, or a loan the player made, by the seat of the gambler.
struct SeatMoney {
    int seat = 0;
    std::int32_t amount = 0;
    bool operator==(const SeatMoney&) const = default;
};

// How the round left the game: going on, or over with the player broke or the bank broken.
enum class RoundEnding { GoesOn, Broke, BankBroken };

// One finished round, as the rules played it: built by the table as the round goes and handed
// on once at its end.
struct RoundRecord {
    DiceRoll dice{};
    std::vector<SeatRound> seats; // 0 the player, 1..HowPeople the computer seats
    std::int32_t moneyBefore = 0; // the player's money when 開始 was pressed
    std::int32_t moneyAfter = 0;  // and at the end of the round
    std::vector<SeatMoney> repayments;
    std::vector<SeatMoney> loans;
    std::vector<int> departures; // seats whose gambler left the table
    RoundEnding ending = RoundEnding::GoesOn;

    int sum() const { return dice[0] + dice[1] + dice[2]; }
    // 大 or 小 by the sum, 圍 for a triple.
    QString sizeName() const;
    const SeatRound& player() const { return seats.front(); }
    bool playerWon() const { return player().payout > 0; }
    bool operator==(const RoundRecord&) const = default;
};

// A round as a line of text, for the tests' messages and the logs.
QString describe(const RoundRecord& round);
