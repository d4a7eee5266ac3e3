// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/roundrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>

// What the player did over many rounds: this game's, or all games'.
struct RecordTotals {
    std::int64_t games = 0;     // games with at least one round played
    std::int64_t gamesLost = 0; // games that ended with the player broke
    std::int64_t rounds = 0;
    std::int64_t roundsWon = 0;
    std::int64_t roundsLost = 0;
    std::int64_t moneyWon = 0;  // what winning bets brought beyond their stakes
    std::int64_t moneyLost = 0; // the stakes of losing bets
    std::int64_t bestWin = 0;
    std::int64_t longestWins = 0;
    std::int64_t longestLosses = 0;
    std::int64_t currentRun = 0; // wins in a row when positive, losses when negative
    std::int64_t loansMade = 0;
    std::int64_t loansRepaid = 0;
    std::array<std::int64_t, 6> faces{}; // how often each face came up, 一 to 六
    std::array<std::int64_t, 16> sums{}; // how often each sum came up, 3 to 18

    // Counts a round in; firstOfGame also counts a game.
    void add(const RoundRecord& round, bool firstOfGame);
    bool operator==(const RecordTotals&) const = default;
};

// A round as the board shows it: the dice and the player's bet; what it won follows from them.
struct BoardRound {
    DiceRoll dice{};
    QString code;
    std::int32_t stake = 0;

    std::int32_t net() const;
    bool operator==(const BoardRound&) const = default;
};

// The record of one game: its totals and its last rounds, newest first.
struct GameRecord {
    static constexpr std::size_t BoardLimit = 1000;
    RecordTotals totals;
    std::deque<BoardRound> board;
    // The game has ended (the player broke or the bank broken): it is never continued.
    bool over = false;

    void add(const RoundRecord& round);
    bool operator==(const GameRecord&) const = default;
};

// The bet's name as the table shows it: 大, 小, 一 to 六, 圍一 to 圍六.
QString betName(const QString& code);

// The record files are JSON. A reader refuses (nullopt) whatever play could not have made:
// a file that is not such JSON, a count negative or beyond what the rounds allow, totals that
// do not add up (won and lost rounds, faces and sums against rounds, runs against rounds),
// money not in whole hundreds, dice outside 1 to 6, a bet code or stake the table never takes,
// a board longer than its limit or than the rounds.
QByteArray encodeTotals(const RecordTotals& totals);
std::optional<RecordTotals> decodeTotals(QByteArrayView bytes);
QByteArray encodeGameRecord(const GameRecord& record);
std::optional<GameRecord> decodeGameRecord(QByteArrayView bytes);
