// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/playrecord.h"
#include "game/recordbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a one-seat round starting from 10000. For example, "B" with stake 2000 and payout 4000
// ends at 12000, a net of +2000.
RoundRecord round(DiceRoll dice, const char* code, std::int32_t stake, std::int32_t payout) {
    RoundRecord r;
    r.dice = dice;
    r.seats = {SeatRound{QString::fromLatin1(code), stake, payout}};
    r.moneyBefore = 10000;
    r.moneyAfter = 10000 - stake + payout;
    return r;
}

// Won, won, lost, a triple won, lost, lost, lost: runs of 2 and 1 won, 1 and 3 lost.
std::vector<RoundRecord> script() {
    // The nets are +2000, +1000, -1000, +9900, -300, -200 and -20000.
    std::vector<RoundRecord> rounds{
        round({5, 5, 2}, "B", 2000, 4000), round({3, 4, 3}, "N3", 500, 1500),
        round({1, 2, 3}, "B", 1000, 0),    round({6, 6, 6}, "R6", 100, 10000),
        round({1, 1, 1}, "B", 300, 0),     round({2, 2, 1}, "N6", 200, 0),
        round({4, 5, 6}, "S", 20000, 0),
    };
    // One loan entry goes in round 3 and two repayment entries in round 5; the totals count these
    // entries as loansMade 1 and loansRepaid 2.
    rounds[2].loans = {{1, 10000}};
    rounds[4].repayments = {{1, 14000}, {2, 14000}};
    // The broke ending of the last round is what makes gamesLost 1.
    rounds[6].ending = RoundEnding::Broke;
    return rounds;
}

TEST(RecordTotals, countRoundsMoneyRunsLoansAndDice) {
    RecordTotals t;
    bool first = true;
    for (const RoundRecord& r : script()) {
        // Only the first round passes true, which starts the one game counted in games.
        t.add(r, first);
        first = false;
    }
    EXPECT_EQ(t.games, 1);
    EXPECT_EQ(t.gamesLost, 1);
    EXPECT_EQ(t.rounds, 7);
    EXPECT_EQ(t.roundsWon, 3);
    EXPECT_EQ(t.roundsLost, 4);
    // The won total is 12900 and the lost total 21500, the same figure the damaged-file cases
    // edit.
    EXPECT_EQ(t.moneyWon, 2000 + 1000 + 9900);
    EXPECT_EQ(t.moneyLost, 1000 + 300 + 200 + 20000);
    // The best win is the triple bet: 100 staked and 10000 paid gives +9900.
    EXPECT_EQ(t.bestWin, 9900);
    EXPECT_EQ(t.longestWins, 2);
    EXPECT_EQ(t.longestLosses, 3);
    // A negative run counts losses: the script ends on three of them.
    EXPECT_EQ(t.currentRun, -3);
    EXPECT_EQ(t.loansMade, 1);
    EXPECT_EQ(t.loansRepaid, 2);
    // Over 7 rounds, 21 dice fall. Face 1, for example, shows once in round 3, three times in
    // round 5 and once in round 6, for 5.
    const std::array<std::int64_t, 6> faces{5, 4, 3, 2, 3, 4};
    EXPECT_EQ(t.faces, faces);
    std::array<std::int64_t, 16> sums{};
    for (const int s : {12, 10, 6, 18, 3, 5, 15})
        ++sums[static_cast<std::size_t>(s - 3)];
    EXPECT_EQ(t.sums, sums);
}

TEST(GameRecord, theBoardIsNewestFirstAndKeepsTheLastThousandRounds) {
    GameRecord record;
    for (int i = 0; i < 1005; ++i)
        record.add(
            round({1, 2, static_cast<std::int16_t>(1 + i % 6)}, "B", 100 * (1 + i % 200), 0));
    EXPECT_EQ(record.totals.rounds, 1005);
    EXPECT_EQ(record.totals.games, 1);
    ASSERT_EQ(record.board.size(), GameRecord::BoardLimit);
    // The newest round first: i = 1004 gives 100 * (1 + 4) = 500. The oldest kept is i = 5, since
    // rounds 0 to 4 were dropped, so 600.
    EXPECT_EQ(record.board.front().stake, 100 * (1 + 1004 % 200));
    EXPECT_EQ(record.board.back().stake, 100 * (1 + 5 % 200));
    // Every payout is 0, so net is minus the stake.
    EXPECT_EQ(record.board.front().net(), -record.board.front().stake);
}

TEST(BoardRound, whatItWonFollowsFromTheDiceAndTheBet) {
    // N5 against 5,5,2 matches two dice: 2 * 500 = 1000. R6 on 6,6,6 nets 9900 on 100, while N6 on
    // the same triple loses its stake.
    EXPECT_EQ((BoardRound{{5, 5, 2}, QStringLiteral("N5"), 500}.net()), 1000);
    EXPECT_EQ((BoardRound{{6, 6, 6}, QStringLiteral("R6"), 100}.net()), 9900);
    EXPECT_EQ((BoardRound{{6, 6, 6}, QStringLiteral("N6"), 100}.net()), -100);
    EXPECT_EQ(betName(QStringLiteral("R3")), QStringLiteral("圍三"));
    EXPECT_EQ(betName(QStringLiteral("N2")), QStringLiteral("二"));
    EXPECT_EQ(betName(QStringLiteral("B")), QStringLiteral("大"));
    RoundRecord triple = round({2, 2, 2}, "S", 100, 200);
    // A triple gets its own size name instead of small, even though 2+2+2 is low.
    EXPECT_EQ(triple.sizeName(), QStringLiteral("圍"));
    EXPECT_EQ(round({2, 2, 3}, "S", 100, 200).sizeName(), QStringLiteral("小"));
    // 2+2+3 = 7 is small and 5+2+4 = 11 is big.
    EXPECT_EQ(round({5, 2, 4}, "S", 100, 0).sizeName(), QStringLiteral("大"));
}

GameRecord scripted() {
    // GameRecord::add takes no first flag, yet games comes to 1, as the 1005-round test also
    // shows.
    GameRecord record;
    for (const RoundRecord& r : script())
        record.add(r);
    return record;
}

TEST(RecordFiles, readBackWhatWasWritten) {
    const GameRecord record = scripted();
    // The round trip must give back an equal record, down to an empty one.
    EXPECT_EQ(decodeGameRecord(encodeGameRecord(record)), record);
    EXPECT_EQ(decodeTotals(encodeTotals(record.totals)), record.totals);
    EXPECT_EQ(decodeGameRecord(encodeGameRecord(GameRecord{})), GameRecord{});
}

// A file made by hand from the scripted record, with one thing changed.
QByteArray changed(const char* from, const char* to) {
    QByteArray bytes = encodeGameRecord(scripted());
    // Confirms the encoder writes exactly this text, so each case really alters the file. replace
    // changes every occurrence.
    EXPECT_TRUE(bytes.contains(from)) << from;
    return bytes.replace(from, to);
}

TEST(RecordFiles, refuseWhatPlayCouldNotHaveMade) {
    const QByteArray whole = encodeGameRecord(scripted());
    // Each case must be refused. For example, roundsWon 4 with 4 lost no longer makes 7 rounds,
    // 21550 is not in hundreds, and a first face count of 6 makes 22 faces where 7 rounds give 21.
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"empty", QByteArray()},
        {"not JSON", QByteArrayLiteral("Dicora")},
        {"truncated", whole.left(whole.size() / 2)},
        {"an array", QByteArrayLiteral("[1,2,3]")},
        {"another version", changed("\"version\":1", "\"version\":2")},
        {"no totals", changed("\"totals\"", "\"totalz\"")},
        {"a negative count", changed("\"loansMade\":1", "\"loansMade\":-1")},
        {"a fraction", changed("\"loansMade\":1", "\"loansMade\":1.5")},
        {"a count as text", changed("\"loansMade\":1", "\"loansMade\":\"1\"")},
        {"won and lost not the rounds", changed("\"roundsWon\":3", "\"roundsWon\":4")},
        {"money in other than hundreds", changed("\"moneyLost\":21500", "\"moneyLost\":21550")},
        {"a best win beyond any bet", changed("\"bestWin\":9900", "\"bestWin\":99000000")},
        {"a run longer than the rounds", changed("\"longestLosses\":3", "\"longestLosses\":9")},
        {"an absurd count", changed("\"loansRepaid\":2", "\"loansRepaid\":1e300")},
        {"a die of seven", changed("[4,5,6,", "[4,5,7,")},
        {"a bet the table never takes", changed("\"R6\"", "\"R7\"")},
        {"a stake in other than hundreds", changed("\"N3\",500", "\"N3\",550")},
        {"a stake beyond the hand", changed("\"S\",20000", "\"S\",30000")},
        {"faces not three a round", changed("\"faces\":[5", "\"faces\":[6")},
        {"two games in one game's record", changed("\"games\":1", "\"games\":2")},
        {"over as a number", changed("\"over\":true", "\"over\":1")},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(decodeGameRecord(bytes).has_value()) << name;
    // decodeTotals refuses the same won-and-lost mismatch.
    EXPECT_FALSE(decodeTotals(changed("\"roundsWon\":3", "\"roundsWon\":4")).has_value());
}

TEST(RecordFiles, refuseABoardLongerThanItsRoundsOrItsLimit) {
    GameRecord record = scripted();
    // A copy of the last entry leaves 8 board entries for 7 rounds.
    record.board.push_back(record.board.back());
    EXPECT_FALSE(decodeGameRecord(encodeGameRecord(record)).has_value());
    GameRecord full;
    for (int i = 0; i < 1001; ++i)
        full.add(round({1, 2, 4}, "S", 100, 200));
    // After 1001 rounds, 1001 entries match the round count, so only the board limit can refuse
    // this file.
    full.board.push_back(full.board.back());
    EXPECT_EQ(full.board.size(), 1001U);
    EXPECT_FALSE(decodeGameRecord(encodeGameRecord(full)).has_value());
}

// Each test gets its own temporary directory. readFile yields the text "missing" for an absent
// file, which never equals a decoded record.
class RecordBookTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        // An ASSERT in a void helper only returns from the helper; the test itself goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
};

TEST_F(RecordBookTest, aResumedGameContinuesItsBoardAndANewGameStartsAnother) {
    const auto rounds = script();
    {
        // The second argument is false for a new game and true to resume one, as the blocks below
        // show. Leaving each block destroys the book, so the next one starts from the files.
        RecordBook book(dir.path(), false);
        for (std::size_t i = 0; i < 3; ++i)
            book.add(rounds[i]);
        EXPECT_TRUE(book.written());
    }
    {
        RecordBook book(dir.path(), true);
        EXPECT_EQ(book.thisGame().totals.rounds, 3);
        for (std::size_t i = 3; i < rounds.size(); ++i)
            book.add(rounds[i]);
        // Three rounds before the resume and four after must equal the record built in one pass.
        EXPECT_EQ(book.thisGame(), scripted());
        EXPECT_EQ(book.allGames(), scripted().totals);
    }
    // A new game starts an empty board but keeps the totals of all games: one more round makes 2
    // games and 8 rounds.
    RecordBook book(dir.path(), false);
    EXPECT_EQ(book.thisGame(), GameRecord{});
    EXPECT_EQ(book.allGames().rounds, 7);
    book.add(rounds[0]);
    EXPECT_EQ(book.thisGame().totals.rounds, 1);
    EXPECT_EQ(book.allGames().games, 2);
    EXPECT_EQ(book.allGames().rounds, 8);
    // The files on disk must match what the book holds in memory.
    EXPECT_EQ(decodeGameRecord(readFile(RecordBook::BoardFileName)), book.thisGame());
    EXPECT_EQ(decodeTotals(readFile(RecordBook::TotalsFileName)), book.allGames());
}

TEST_F(RecordBookTest, aGameThatEndedIsNeverContinued) {
    // The round that ends a game writes no save: the save of the round before stays, and a game
    // resumed from it starts a board of its own.
    {
        RecordBook book(dir.path(), false);
        for (const RoundRecord& r : script())
            book.add(r);
        // Playing through the broke round marks the game over.
        EXPECT_TRUE(book.thisGame().over);
    }
    RecordBook book(dir.path(), true);
    // Resuming after that round gives an empty board, while gamesLost keeps its 1.
    EXPECT_EQ(book.thisGame(), GameRecord{});
    EXPECT_EQ(book.allGames().gamesLost, 1);
    book.add(script()[0]);
    EXPECT_EQ(book.allGames().games, 2);
}

TEST_F(RecordBookTest, damagedFilesAreStartedAfreshAndTheSaveIsNeverTouched) {
    // The explicit length 24 keeps the embedded zeros. The book must leave Dicora.dat unchanged.
    const QByteArray save("\x10\x27\x00\x00 a save of the game", 24);
    writeFile(QStringLiteral("Dicora.dat"), save);
    // A cut-off JSON board and 3,000,000 bytes of junk for the totals must both make the book
    // start from empty records.
    writeFile(RecordBook::BoardFileName, QByteArrayLiteral("{\"version\":1,\"totals\":{"));
    writeFile(RecordBook::TotalsFileName, QByteArray(3000000, 'x'));
    RecordBook book(dir.path(), true);
    EXPECT_EQ(book.thisGame(), GameRecord{});
    EXPECT_EQ(book.allGames(), RecordTotals{});
    book.add(script()[0]);
    EXPECT_EQ(decodeGameRecord(readFile(RecordBook::BoardFileName)), book.thisGame());
    EXPECT_EQ(decodeTotals(readFile(RecordBook::TotalsFileName)), book.allGames());
    EXPECT_EQ(readFile(QStringLiteral("Dicora.dat")), save);
}

TEST_F(RecordBookTest, anUnwritableFolderKeepsTheRecordInMemory) {
    // A file where the folder should be: nothing can be written under it, whoever runs this.
    writeFile(QStringLiteral("blocker"), "x");
    RecordBook book(path(QStringLiteral("blocker")), false);
    book.add(script()[0]);
    EXPECT_FALSE(book.written());
    EXPECT_EQ(book.thisGame().totals.rounds, 1);
    EXPECT_EQ(readFile(QStringLiteral("blocker")), QByteArray("x"));
}

TEST_F(RecordBookTest, resetClearsTheTotalsOfAllGamesOnly) {
    std::vector<RoundRecord> rounds = script();
    // Changing the ending keeps the game going, so resuming still returns its board.
    rounds.back().ending = RoundEnding::GoesOn; // a game that goes on
    GameRecord expected;
    RecordBook book(dir.path(), false);
    for (const RoundRecord& r : rounds) {
        book.add(r);
        expected.add(r);
    }
    // Only the totals of all games are cleared, in memory and in the totals file; the board of
    // this game stays.
    book.resetAllGames();
    EXPECT_EQ(book.allGames(), RecordTotals{});
    EXPECT_EQ(book.thisGame(), expected);
    EXPECT_EQ(decodeTotals(readFile(RecordBook::TotalsFileName)), RecordTotals{});
    RecordBook again(dir.path(), true);
    EXPECT_EQ(again.allGames(), RecordTotals{});
    EXPECT_EQ(again.thisGame(), expected);
}

} // namespace
