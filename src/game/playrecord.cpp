// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/playrecord.h"

#include "table/betcodes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <numeric>

namespace {

// fileObject refuses any file whose version is not this number, so such a file reads as no record
// at all.
constexpr int FormatVersion = 1;
// The most one round can win: 99 to 1 on the largest hand.
constexpr std::int64_t LargestStake = 20000;
// This is 99 × 20000 = 1,980,000; consistent uses it to cap bestWin, and moneyWon for each won
// round.
constexpr std::int64_t LargestWin = 99 * LargestStake;
// JSON numbers are doubles: whole numbers are exact up to 2^53.
constexpr double LargestCount = 9007199254740992.0;

// Accepts only "B", "S" and two-character codes of kind N or R numbered 1 to 6: "R3" passes, "N7"
// fails on its number and "N12" on its size.
bool validCode(const QString& code) {
    if (code == QLatin1String("B") || code == QLatin1String("S"))
        return true;
    const QChar kind = betcodes::kind(code);
    const int n = betcodes::number(code);
    return code.size() == 2 && (kind == u'N' || kind == u'R') && n >= 1 && n <= 6;
}

// The named counts of the totals, in the file's order.
struct Field {
    const char* name;
    // A pointer to a member, so loops can read and write any count as totals.*member.
    std::int64_t RecordTotals::*member;
};
// The same table drives writing in totalsObject and reading in totalsFrom, so a count listed here
// is both written and required.
constexpr std::array<Field, 13> Fields{{
    {"games", &RecordTotals::games},
    {"gamesLost", &RecordTotals::gamesLost},
    {"rounds", &RecordTotals::rounds},
    {"roundsWon", &RecordTotals::roundsWon},
    {"roundsLost", &RecordTotals::roundsLost},
    {"moneyWon", &RecordTotals::moneyWon},
    {"moneyLost", &RecordTotals::moneyLost},
    {"bestWin", &RecordTotals::bestWin},
    {"longestWins", &RecordTotals::longestWins},
    {"longestLosses", &RecordTotals::longestLosses},
    {"currentRun", &RecordTotals::currentRun},
    {"loansMade", &RecordTotals::loansMade},
    {"loansRepaid", &RecordTotals::loansRepaid},
}};

// Takes only JSON numbers that are whole and within ±2^53: 3.5 fails the round trip through int64,
// and 1e300 fails the range test, which comes first so that the cast to int64 is always of a value
// in range.
std::optional<std::int64_t> wholeNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!(d >= -LargestCount && d <= LargestCount) ||
        d != static_cast<double>(static_cast<std::int64_t>(d)))
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// Each count goes out as a double, in index order, so fromArray puts it back in the same place.
template <std::size_t N> QJsonArray toArray(const std::array<std::int64_t, N>& counts) {
    QJsonArray array;
    for (const std::int64_t c : counts)
        array.append(static_cast<double>(c));
    return array;
}

template <std::size_t N>
bool fromArray(const QJsonValue& value, std::array<std::int64_t, N>& counts) {
    const QJsonArray array = value.toArray();
    // Refused unless it is an array of exactly N items; on a refusal some counts may already be
    // written, and the callers then drop the whole result.
    if (!value.isArray() || array.size() != static_cast<qsizetype>(N))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        const auto c = wholeNumber(array[static_cast<qsizetype>(i)]);
        if (!c || *c < 0)
            return false;
        counts[i] = *c;
    }
    return true;
}

// The thirteen named counts from Fields, plus the faces and sums arrays.
QJsonObject totalsObject(const RecordTotals& totals) {
    QJsonObject object;
    for (const Field& f : Fields)
        object.insert(QLatin1String(f.name), static_cast<double>(totals.*f.member));
    object.insert(QStringLiteral("faces"), toArray(totals.faces));
    object.insert(QStringLiteral("sums"), toArray(totals.sums));
    return object;
}

// Everything the totals say must be what some play could have made.
bool consistent(const RecordTotals& t) {
    // The start value int64{0} makes accumulate add in 64 bits.
    const auto sumOf = [](const auto& counts) {
        return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    };
    const std::int64_t run = t.currentRun;
    // One game counts at its first round, so games never exceed rounds. A sum of 3 needs three 一
    // and one of 18 needs three 六, which bounds sums[0] and sums[15]. Loans are capped at six per
    // round, one for each computer seat. Example: one round won by 500 on dice 1 2 3 passes with
    // games 1, rounds 1, roundsWon 1, moneyWon 500, bestWin 500, longestWins 1, currentRun 1,
    // faces summing to 3 and sums to 1.
    return t.gamesLost <= t.games && t.games <= t.rounds && (t.rounds == 0) == (t.games == 0) &&
           t.roundsWon + t.roundsLost == t.rounds && t.moneyWon % 100 == 0 &&
           t.moneyLost % 100 == 0 && t.bestWin % 100 == 0 && t.bestWin <= LargestWin &&
           t.moneyWon <= t.roundsWon * LargestWin && t.moneyLost <= t.roundsLost * LargestStake &&
           t.bestWin <= t.moneyWon && (t.bestWin > 0) == (t.roundsWon > 0) &&
           t.longestWins <= t.roundsWon && t.longestLosses <= t.roundsLost &&
           (run >= 0 ? run <= t.longestWins : -run <= t.longestLosses) &&
           t.loansMade <= 6 * t.rounds && t.loansRepaid <= 6 * t.rounds &&
           sumOf(t.faces) == 3 * t.rounds && sumOf(t.sums) == t.rounds && t.sums[0] <= t.faces[0] &&
           t.sums[15] <= t.faces[5];
}

std::optional<RecordTotals> totalsFrom(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    RecordTotals totals;
    for (const Field& f : Fields) {
        const auto c = wholeNumber(object.value(QLatin1String(f.name)));
        // currentRun is the only count allowed below zero, because a run of losses is held as a
        // negative number.
        const bool mayBeNegative = f.member == &RecordTotals::currentRun;
        if (!c || (*c < 0 && !mayBeNegative))
            return std::nullopt;
        totals.*f.member = *c;
    }
    if (!fromArray(object.value(QStringLiteral("faces")), totals.faces) ||
        !fromArray(object.value(QStringLiteral("sums")), totals.sums) || !consistent(totals))
        return std::nullopt;
    return totals;
}

// A missing or non-numeric version gives nullopt from wholeNumber, which compares unequal to
// FormatVersion and so is refused.
std::optional<QJsonObject> fileObject(QByteArrayView bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (wholeNumber(object.value(QStringLiteral("version"))) != FormatVersion)
        return std::nullopt;
    return object;
}

QJsonArray boardRow(const BoardRound& round) {
    // Five items in the order dice, dice, dice, code, stake: the layout boardRoundFrom reads back.
    return QJsonArray{round.dice[0], round.dice[1], round.dice[2], round.code, round.stake};
}

std::optional<BoardRound> boardRoundFrom(const QJsonValue& value) {
    const QJsonArray row = value.toArray();
    if (!value.isArray() || row.size() != 5 || !row[3].isString())
        return std::nullopt;
    BoardRound round;
    for (int i = 0; i < 3; ++i) {
        const auto die = wholeNumber(row[i]);
        if (!die || *die < 1 || *die > 6)
            return std::nullopt;
        round.dice[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(*die);
    }
    round.code = row[3].toString();
    const auto stake = wholeNumber(row[4]);
    // A stake must be whole hundreds from 100 to 20000: 150 fails the remainder test and 20100 the
    // bound.
    if (!validCode(round.code) || !stake || *stake < 100 || *stake > LargestStake ||
        *stake % 100 != 0)
        return std::nullopt;
    round.stake = static_cast<std::int32_t>(*stake);
    return round;
}

} // namespace

// The caller decides firstOfGame; a round that ends with the player broke also counts a lost game.
void RecordTotals::add(const RoundRecord& round, bool firstOfGame) {
    if (firstOfGame)
        ++games;
    if (round.ending == RoundEnding::Broke)
        ++gamesLost;
    ++rounds;
    // net is payout minus stake. A loss of a 300 stake with payout 0 gives net -300, so moneyLost
    // grows by 300. A round without a bet (stake 0, payout 0) counts as lost with nothing added to
    // moneyLost.
    const std::int64_t net = round.player().net();
    if (round.playerWon()) {
        ++roundsWon;
        moneyWon += net;
        bestWin = std::max(bestWin, net);
        // A win after losses restarts the run at 1, and a win after wins extends it: a run of -3
        // becomes 1, a run of 2 becomes 3.
        currentRun = currentRun > 0 ? currentRun + 1 : 1;
        longestWins = std::max(longestWins, currentRun);
    } else {
        ++roundsLost;
        moneyLost -= net;
        currentRun = currentRun < 0 ? currentRun - 1 : -1;
        longestLosses = std::max(longestLosses, -currentRun);
    }
    loansMade += static_cast<std::int64_t>(round.loans.size());
    loansRepaid += static_cast<std::int64_t>(round.repayments.size());
    for (const std::int16_t die : round.dice)
        ++faces[static_cast<std::size_t>(die - 1)];
    ++sums[static_cast<std::size_t>(round.sum() - 3)];
}

std::int32_t BoardRound::net() const {
    // The board keeps no payout: settleBet recomputes it from code, dice and stake, and the stake
    // is taken away to give the net.
    return settleBet(code, dice, static_cast<std::int16_t>(stake)).amount - stake;
}

void GameRecord::add(const RoundRecord& round) {
    // The rounds count is read before add raises it, so only the first round counts the game.
    totals.add(round, totals.rounds == 0);
    board.push_front({round.dice, round.player().code, round.player().stake});
    // New rounds go in at the front; past BoardLimit the oldest is dropped from the back.
    if (board.size() > BoardLimit)
        board.pop_back();
    // Once set, over stays set for the rest of the record.
    over = over || round.ending != RoundEnding::GoesOn;
}

QString betName(const QString& code) {
    const QChar kind = betcodes::kind(code);
    const auto n = static_cast<std::int16_t>(betcodes::number(code));
    if (kind == u'B')
        return QStringLiteral("大");
    if (kind == u'S')
        return QStringLiteral("小");
    // Any kind other than B, S or R falls through to the bare number, so "N4" shows as DrawCN(4)
    // alone.
    if (kind == u'R')
        return QStringLiteral("圍") + DrawCN(n);
    return DrawCN(n);
}

QByteArray encodeTotals(const RecordTotals& totals) {
    // Only the version and the totals are written, in compact JSON.
    QJsonObject object{{QStringLiteral("version"), FormatVersion}};
    object.insert(QStringLiteral("totals"), totalsObject(totals));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<RecordTotals> decodeTotals(QByteArrayView bytes) {
    const auto object = fileObject(bytes);
    if (!object)
        return std::nullopt;
    // Only the "totals" key is read; any other key in the file is ignored.
    return totalsFrom(object->value(QStringLiteral("totals")));
}

QByteArray encodeGameRecord(const GameRecord& record) {
    QJsonObject object{{QStringLiteral("version"), FormatVersion}};
    object.insert(QStringLiteral("totals"), totalsObject(record.totals));
    QJsonArray board;
    for (const BoardRound& round : record.board)
        board.append(boardRow(round));
    object.insert(QStringLiteral("board"), board);
    // The board goes out in the order it is held, newest first.
    object.insert(QStringLiteral("over"), record.over);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<GameRecord> decodeGameRecord(QByteArrayView bytes) {
    const auto object = fileObject(bytes);
    if (!object)
        return std::nullopt;
    GameRecord record;
    const auto totals = totalsFrom(object->value(QStringLiteral("totals")));
    const QJsonValue board = object->value(QStringLiteral("board"));
    const QJsonValue over = object->value(QStringLiteral("over"));
    // A game record covers one game, so totals with more than one game are refused.
    if (!totals || !board.isArray() || !over.isBool() || totals->games > 1)
        return std::nullopt;
    record.totals = *totals;
    record.over = over.toBool();
    const QJsonArray rows = board.toArray();
    // The board can hold no more rows than its limit, and no more than the rounds the totals
    // count.
    if (rows.size() > static_cast<qsizetype>(GameRecord::BoardLimit) ||
        rows.size() > totals->rounds)
        return std::nullopt;
    for (const QJsonValue& row : rows) {
        const auto round = boardRoundFrom(row);
        if (!round)
            return std::nullopt;
        // push_back keeps the file's order, which is the newest-first order encodeGameRecord
        // wrote.
        record.board.push_back(*round);
    }
    return record;
}
