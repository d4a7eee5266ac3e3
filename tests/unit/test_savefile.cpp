// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/savefile.h"

#include "betting/wallet.h"
#include "game/mdldicora.h"
#include "game/roster.h"
#include "platform/randomsource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Hex with spaces between the fields, for reading.
QByteArray hex(const char* text) {
    // QByteArray::fromHex skips characters that are not hex digits, so the spaces only group the
    // fields for the reader and add no bytes.
    return QByteArray::fromHex(QByteArray(text));
}

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; the tests that check a save survived compare it against non-empty bytes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Writes bytes straight to disk without going through writeSaveFile, to plant files the save code
// did not make; a failing ASSERT here ends only this helper, not the calling test.
void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// --- Layout ---------------------------------------------------------------------------------

struct LayoutCase {
    const char* what;
    // The values that the bytes must encode from and decode back to.
    SaveData save;
    // A 12-byte header (4-byte cash, then 2-byte counts of $100, $1000 and $10000 chips, then a
    // 2-byte seat count), then one 12-byte block per seat (2-byte roster index, 4-byte money,
    // 4-byte debt, 2-byte active flag), all little-endian.
    const char* bytes;
    bool playable =
        true; // false: the fields hold it, but no game writes it and the reader refuses it
};

// Example from the first case: cash 10000 is 0x2710, written 10 27 00 00, and the chip counts 20
// and 8 are written 14 00 and 08 00; in the fourth, 32759×100 + 32764×1000 + 6396×10000 =
// 99,999,900.
const LayoutCase LayoutCases[] = {
    {"no computer gamblers: cash, three chip counts and a count of 0",
     {10000, {20, 8, 0}, {}},
     "10270000 1400 0800 0000 0000"},
    {"one gambler seated, one gone keeping its debt",
     {25300, {3, 5, 2}, {{7, 12300, 14000, -1}, {19, 0, 28000, 0}}},
     "d4620000 0300 0500 0200 0200"
     "0700 0c300000 b0360000 ffff"
     "1300 00000000 606d0000 0000"},
    {"six gamblers, the largest file",
     {100,
      {1, 0, 0},
      {{0, 10000, 0, -1},
       {10, 10000, 0, -1},
       {5, 10000, 0, -1},
       {12, 10000, 0, -1},
       {3, 10000, 0, -1},
       {18, 10000, 0, -1}}},
     "64000000 0100 0000 0000 0600"
     "0000 10270000 00000000 ffff"
     "0a00 10270000 00000000 ffff"
     "0500 10270000 00000000 ffff"
     "0c00 10270000 00000000 ffff"
     "0300 10270000 00000000 ffff"
     "1200 10270000 00000000 ffff"},
    {"the widest values a game saves: below the bank limit in chips that fit 16 bits, a gambler "
     "at the money ceiling owing the debt limit",
     {99999900, {32759, 32764, 6396}, {{19, 2147483600, 280000000, -1}}},
     "9ce0f505 f77f fc7f fc18 0100"
     "1300 d0ffff7f 0076b010 ffff"},
    {"the widest values the fields hold",
     {363713700, {32767, 32767, 32767}, {{19, 2147483647, 2147483647, -1}}},
     "a4d4ad15 ff7f ff7f ff7f 0100"
     "1300 ffffff7f ffffff7f ffff",
     false},
};

TEST(SaveLayout, encodesEachFieldLittleEndianAtItsOffset) {
    for (const LayoutCase& c : LayoutCases) {
        const QByteArray expected = hex(c.bytes);
        // The length is checked on its own first, so a wrong seat count shows up apart from a
        // wrong field: six seats give 12 + 72 = 84 bytes.
        EXPECT_EQ(expected.size(), 12 + 12 * static_cast<qsizetype>(c.save.seats.size())) << c.what;
        // Both sides are compared as spaced hex, so a failure message points at the byte that
        // differs.
        EXPECT_EQ(encodeSave(c.save).toHex(' '), expected.toHex(' ')) << c.what;
    }
}

TEST(SaveLayout, decodesWhatItEncodes) {
    for (const LayoutCase& c : LayoutCases) {
        const std::optional<SaveData> decoded = decodeSave(hex(c.bytes));
        // These bytes are exactly what the encoder writes for that case, yet the decoder must
        // still refuse them.
        if (!c.playable) {
            EXPECT_FALSE(decoded) << c.what;
            continue;
        }
        ASSERT_TRUE(decoded) << c.what;
        EXPECT_EQ(*decoded, c.save) << c.what;
    }
}

TEST(SaveLayout, ignoresBytesLeftFromAnOlderLongerSave) {
    // A save of 2 gamblers written over the first 36 of a 6-gambler save's 84 bytes.
    const QByteArray bytes = hex(LayoutCases[1].bytes) + hex(LayoutCases[2].bytes).mid(36);
    // The 36 bytes of the two-gambler save, followed by the 48 bytes from offset 36 of the
    // six-gambler save; the count of 2 in the header must keep the decoder from reading those
    // trailing blocks.
    ASSERT_EQ(bytes.size(), 84);
    const std::optional<SaveData> decoded = decodeSave(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, LayoutCases[1].save);
}

// --- Damaged and foreign files --------------------------------------------------------------

// Two seats (one seated, one gone with money 0), then five seat blocks that would be valid
// seats 3 to 7: only the count decides whether they are read. The player's money is at offset
// 0 and the chips at 4; seat 1's money at 14 and its debt at 18; seat 2's at 26 and 30.
QByteArray damageBase() {
    // 96 bytes: the header plus seven seat blocks, with a count of 2. Patches use offset 10 for
    // the count, 12 and 24 for the two roster indexes, and 22 and 34 for the two active flags.
    // Cash 25300 equals 3×100 + 5×1000 + 2×10000, and seat 1's debt is one loan of 14000.
    return hex("d4620000 0300 0500 0200 0200"
               "0700 0c300000 b0360000 ffff"
               "1300 00000000 606d0000 0000"
               "0100 10270000 00000000 ffff"
               "0200 10270000 00000000 ffff"
               "0300 10270000 00000000 ffff"
               "0400 10270000 00000000 ffff"
               "0500 10270000 00000000 ffff");
}

struct DamageCase {
    const char* what;
    // Applied in order before truncation; each patch overwrites exactly as many bytes as it
    // supplies.
    std::vector<std::pair<int, const char*>> patches; // offset, hex bytes written there
    // Truncation happens after patching, so a short file can still carry a patched count.
    int keep = -1;                                    // bytes kept, -1 for all
    // Whether decodeSave must accept the result; it defaults to refusal, so only the controls set
    // it.
    bool valid = false;
};

// Each case changes a single thing from damageBase. The controls show that the base and every
// bound still pass, so any refusal comes from the patch. The cases also pin the accepted ranges:
// counts 0 to 6, roster indexes 0 to 19 with no repeats, active flags -1 or 0, the player's cash
// equal to the chip value and below 100,000,000, money in whole hundreds up to 2147483600 (at
// least 100 while seated), and debt in whole loans of 14000 up to 280000000.
const std::vector<DamageCase> DamageCases = {
    {"intact (control)", {}, -1, true},
    {"count 6 reads the blocks after the second (control)", {{10, "0600"}}, -1, true},
    {"count 0 (control)", {{10, "0000"}}, 12, true},
    {"empty file", {}, 0},
    {"shorter than the header", {}, 11},
    {"one byte short of its count", {}, 35},
    {"count 3 with two seats", {{10, "0300"}}, 36},
    {"count -1", {{10, "ffff"}}},
    {"count 7", {{10, "0700"}}},
    {"count 32767", {{10, "ff7f"}}},
    {"roster index -1", {{12, "ffff"}}},
    {"roster index 20", {{12, "1400"}}},
    {"roster index 32767", {{24, "ff7f"}}},
    {"roster index repeated", {{24, "0700"}}},
    {"Active 1", {{22, "0100"}}},
    {"Active -2", {{34, "feff"}}},
    {"player's money negative", {{0, "ffffffff"}}},
    {"player's money 0 with no chips", {{0, "00000000"}, {4, "0000 0000 0000"}}},
    {"player's money one chip more than the chips", {{0, "38630000"}}},
    {"negative chip count the money agrees with", {{0, "44610000"}, {4, "ffff"}}},
    {"seat's money negative", {{26, "ffffffff"}}},
    {"seat's debt negative", {{18, "ffffffff"}}},
    {"seated gambler with no money", {{14, "00000000"}}},
    {"seated gambler with negative money", {{14, "00000080"}}},

    // Only values that play can reach; each bound, then the value just past it.
    {"player's money $99,999,900 in chips, the most below the bank limit (control)",
     {{0, "9ce0f505"}, {4, "0900 0900 0f27"}},
     -1,
     true},
    {"player's money at the bank limit of $100,000,000", {{0, "00e1f505"}, {4, "0000 0000 1027"}}},
    {"player's money above the bank limit", {{0, "64e1f505"}, {4, "0100 0000 1027"}}},
    {"seated gambler with $100 (control)", {{14, "64000000"}}, -1, true},
    {"seated gambler at the money ceiling 2147483600 (control)", {{14, "d0ffff7f"}}, -1, true},
    {"gone gambler at the money ceiling (control)", {{26, "d0ffff7f"}}, -1, true},
    {"seated gambler's money a dollar past a hundred", {{14, "0d300000"}}},
    {"seated gambler's money of $50, which would stake $100", {{14, "32000000"}}},
    {"gone gambler's money not a multiple of 100", {{26, "01000000"}}},
    {"seated gambler's money a dollar past the ceiling", {{14, "d1ffff7f"}}},
    {"seated gambler's money the largest 32-bit value", {{14, "ffffff7f"}}},
    {"gone gambler's money past the ceiling", {{26, "ffffff7f"}}},
    {"debt at the limit of 280000000 (control)", {{18, "0076b010"}}, -1, true},
    {"gone gambler's debt at the limit (control)", {{30, "0076b010"}}, -1, true},
    {"debt a dollar over one loan", {{18, "b1360000"}}},
    {"debt of half a loan", {{18, "581b0000"}}},
    {"debt a dollar past the limit", {{18, "0176b010"}}},
    {"debt one loan past the limit", {{18, "b0acb010"}}},
    {"gone gambler's debt one loan past the limit", {{30, "b0acb010"}}},
    {"debt the most whole loans 32 bits hold", {{18, "50daff7f"}}},
    {"debt the largest 32-bit value", {{18, "ffffff7f"}}},
};

TEST(SaveValidation, rejectsDamagedAndForeignFiles) {
    for (const DamageCase& c : DamageCases) {
        QByteArray bytes = damageBase();
        for (const auto& [offset, patch] : c.patches)
            bytes.replace(offset, hex(patch).size(), hex(patch));
        if (c.keep >= 0)
            bytes.truncate(c.keep);
        // Only acceptance is checked here; the decoded values are checked by the layout tests.
        EXPECT_EQ(decodeSave(bytes).has_value(), c.valid) << c.what;
    }
}

// In the base, seat 2 has left with money 0. A seated gambler with 0 is refused, but a gone one
// with 0 must load.
TEST(SaveValidation, acceptsAGoneGamblerWithNoMoney) {
    const std::optional<SaveData> decoded = decodeSave(damageBase());
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->seats.size(), 2u);
    EXPECT_EQ(decoded->seats[1], (SaveSeat{19, 0, 28000, 0}));
}

// --- Capture and load -----------------------------------------------------------------------

struct GameFixture : ::testing::Test {
    // Built with no scripted draws.
    ScriptedRandom random;
    mdlDicora game{random};
    // Each test gets its own scratch directory, which is removed when the fixture is destroyed.
    QTemporaryDir dir;

    // Seats and applySave copy characters from this roster, so it is filled before any test body
    // runs.
    GameFixture() { game.Characters = rosterCharacters(); }
    QString savePath() const { return QDir(dir.path()).filePath(SaveFileName); }
};

using SaveRoundTrip = GameFixture;

TEST_F(SaveRoundTrip, keepsSeatsDebtsChipsAndGoneGamblersThroughTheFile) {
    game.CastOrder = {4, 11, 0, 19, 2, 7, 8, 9, 1, 3};
    game.HowPeople = 3;
    // seatCast fills Players[1..3] from CastOrder[0..2], that is roster entries 4, 11 and 0.
    game.seatCast();
    game.Players[1].Money = 23000;
    game.Players[1].Debt = 14000;
    game.Players[2].Active = False; // left the table, broke, still owing
    game.Players[2].Money = 0;
    game.Players[2].Debt = 28000;
    game.Players[3].Money = 100;
    const Wallet wallet{{7, 12, 3}};
    // 7×100 + 12×1000 + 3×10000 = 42700. The player's cash must equal the chip value, or the
    // decoder refuses the save.
    game.Players[0].Money = static_cast<std::int32_t>(wallet.value());

    const SaveData saved = captureSave(game, wallet);
    // Seat 2's Active False is saved as 0 and keeps its 28000 debt; seated gamblers are saved with
    // -1.
    EXPECT_EQ(
        saved,
        (SaveData{42700, {7, 12, 3}, {{4, 23000, 14000, -1}, {11, 0, 28000, 0}, {0, 100, 0, -1}}}));
    ASSERT_TRUE(writeSaveFile(savePath(), encodeSave(saved)));
    // 12 + 3×12 = 48 bytes.
    EXPECT_EQ(QFileInfo(savePath()).size(), 48);

    ScriptedRandom otherRandom;
    // A separate game with its own random source, so only what passes through the file can carry
    // over.
    mdlDicora resumed{otherRandom};
    resumed.Characters = rosterCharacters();
    const std::optional<SaveData> read = readSaveFile(savePath());
    ASSERT_TRUE(read);
    applySave(resumed, *read);

    EXPECT_EQ(resumed.HowPeople, 3);
    EXPECT_EQ(resumed.Players[0].Money, 42700);
    EXPECT_EQ(resumed.SavedChips, (std::array<std::int16_t, 3>{7, 12, 3}));
    // The first HowPeople entries of CastOrder are restored, and with them each seat's character.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(resumed.CastOrder[i - 1], game.CastOrder[i - 1]);
        EXPECT_EQ(resumed.Players[i].Name, game.Players[i].Name);
        EXPECT_EQ(resumed.Players[i].Money, game.Players[i].Money);
        EXPECT_EQ(resumed.Players[i].Debt, game.Players[i].Debt);
        EXPECT_EQ(resumed.Players[i].Active, game.Players[i].Active);
    }
    EXPECT_FALSE(resumed.Players[2].seated());
    EXPECT_EQ(resumed.Players[1].Debt, 14000);

    // Saved again after resuming, the game keeps every seat's character.
    const Wallet restored{{resumed.SavedChips[0], resumed.SavedChips[1], resumed.SavedChips[2]}};
    EXPECT_EQ(captureSave(resumed, restored), saved);
}

TEST_F(SaveRoundTrip, restoresTheExactChipCountsAndCash) {
    // The largest counts with which the game goes on: $99,999,900.
    const SaveData save{99999900, {32759, 32764, 6396}, {}};
    // Guards the dereference on the next line.
    ASSERT_TRUE(decodeSave(encodeSave(save)));
    applySave(game, *decodeSave(encodeSave(save)));
    EXPECT_EQ(game.SavedChips, save.chips);
    EXPECT_EQ(game.Players[0].Money, 99999900);
    // A save with no seats leaves no computer gamblers.
    EXPECT_EQ(game.HowPeople, 0);
}

TEST_F(SaveRoundTrip, capturesTheWalletCountsAndEveryComputerSeat) {
    game.CastOrder = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    game.HowPeople = 6;
    game.seatCast();
    // The sixth computer seat leaves with 0; it is captured with active 0, which only gone
    // gamblers may have.
    game.Players[6].Active = False;
    game.Players[6].Money = 0;
    const Wallet wallet{{20, 8, 0}};
    const SaveData save = captureSave(game, wallet);
    EXPECT_EQ(save.money, 10000);
    EXPECT_EQ(save.chips, (std::array<std::int16_t, 3>{20, 8, 0}));
    ASSERT_EQ(save.seats.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(save.seats[i].rosterIndex, 9 - i);
    EXPECT_EQ(save.seats[5], (SaveSeat{4, 0, 0, 0}));
    EXPECT_EQ(encodeSave(save).size(), 84);
}

using SaveLoader = GameFixture;

TEST_F(SaveLoader, copiesTheWholeRosterEntryOfEachIndex) {
    for (std::int16_t index = 0; index < mdlDicora::RosterSize; ++index) {
        SCOPED_TRACE(index);
        // One seated gambler with money 5000 and one loan of debt; the player's 100 matches the
        // single $100 chip.
        applySave(game, {100, {1, 0, 0}, {{index, 5000, 14000, -1}}});
        const Gambler& seat = game.Players[1];
        const Gambler& entry = game.Characters[index];
        EXPECT_EQ(game.CastOrder[0], index);
        EXPECT_EQ(seat.Name, entry.Name);
        // The picture name is built from the index and is not copied from the roster entry.
        EXPECT_EQ(seat.Picture, QStringLiteral("Player%1").arg(index));
        EXPECT_EQ(seat.Lines, entry.Lines);
        EXPECT_EQ(seat.LoanRange, entry.LoanRange);
        EXPECT_EQ(seat.BetRange, entry.BetRange);
        EXPECT_EQ(seat.Money, 5000);
        EXPECT_EQ(seat.Debt, 14000);
        // A saved active flag of -1 arrives as True.
        EXPECT_EQ(seat.Active, True);
    }
}

TEST_F(SaveLoader, takesTheCharacterFromTheGamesRosterNotAFreshOne) {
    // Only this game's roster carries the changed name, so seeing it on the seat shows that
    // applySave reads game.Characters.
    game.Characters[12].Name = QStringLiteral("試");
    applySave(game, {100, {1, 0, 0}, {{12, 5000, 0, -1}}});
    EXPECT_EQ(game.Players[1].Name, QStringLiteral("試"));
    game.Players[1].Lines[0] = QStringLiteral("改");
    // The seat holds its own copy of the lines, so editing it leaves the roster entry unchanged.
    EXPECT_NE(game.Characters[12].Lines[0], QStringLiteral("改"));
}

TEST_F(SaveLoader, leavesThePlayersSeatBareAndEveryWinningsAtZero) {
    game.Players[0].Name = QStringLiteral("x");
    game.Players[0].Debt = 5;
    game.Players[0].Active = True;
    game.Players[0].Winnings = 900;
    game.Players[1].Winnings = 700;
    game.Players[2].Winnings = 300;
    // Cash 1100 matches one $100 chip and one $1000 chip; the second seat has left.
    applySave(game, {1100, {1, 1, 0}, {{3, 100, 0, -1}, {17, 0, 0, 0}}});
    EXPECT_EQ(game.HowPeople, 2);
    // Whatever the player's seat held before, the load leaves it with no name, no debt and not
    // active.
    EXPECT_EQ(game.Players[0].Name, QString());
    EXPECT_EQ(game.Players[0].Debt, 0);
    EXPECT_EQ(game.Players[0].Active, 0);
    EXPECT_EQ(game.Players[0].Money, 1100);
    for (const Gambler& seat : game.Players)
        EXPECT_EQ(seat.Winnings, 0);
    EXPECT_EQ(game.CastOrder[1], 17);
    EXPECT_FALSE(game.Players[2].seated());
}

// Twelve entries, twice the most a valid save holds, and entry 1 names roster index 20, which does
// not exist; each one gives 100.
TEST_F(SaveLoader, staysInsideTheSeatTableAndTheRosterWhateverItIsGiven) {
    SaveData save{100, {1, 0, 0}, {}};
    for (std::int16_t i = 0; i < 12; ++i)
        save.seats.push_back({static_cast<std::int16_t>(i == 1 ? 20 : i), 100, 0, -1});
    applySave(game, save);
    // The seat count is cut to the seat limit.
    EXPECT_EQ(game.HowPeople, mdlDicora::MaxComputerSeats);
    EXPECT_EQ(game.Players[1].Name, game.Characters[0].Name);
    EXPECT_EQ(game.Players[2].Name, QString()); // no roster entry 20
    // Every entry gives 100, so the 0 left here shows that entries past the seat limit are
    // dropped.
    EXPECT_EQ(game.Players[7].Money, 0);
}

// --- The file -------------------------------------------------------------------------------

using SaveFile = GameFixture;

TEST_F(SaveFile, aShorterSaveLeavesNoBytesOfTheLongerOneBehind) {
    // The long save first, so the short one has 84 bytes to write over.
    ASSERT_TRUE(writeSaveFile(savePath(), hex(LayoutCases[2].bytes)));
    EXPECT_EQ(QFileInfo(savePath()).size(), 84);
    ASSERT_TRUE(writeSaveFile(savePath(), hex(LayoutCases[1].bytes)));
    // The file is exactly the short save, so no tail is left behind as in the layout test; the
    // check does not depend on the decoder ignoring extra bytes.
    EXPECT_EQ(readAll(savePath()), hex(LayoutCases[1].bytes));
    const std::optional<SaveData> read = readSaveFile(savePath());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->seats.size(), 2u);
}

TEST_F(SaveFile, createsTheDirectoryItSavesInto) {
    // Neither a nor b exists yet.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("a/b/") + SaveFileName);
    ASSERT_TRUE(writeSaveFile(path, hex(LayoutCases[0].bytes)));
    EXPECT_EQ(readAll(path), hex(LayoutCases[0].bytes));
}

TEST_F(SaveFile, failsUnderARegularFileAndLeavesTheSaveAlone) {
    const QByteArray old = hex(LayoutCases[1].bytes);
    ASSERT_TRUE(writeSaveFile(savePath(), old));
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("blocker"));
    // A regular file where the save path needs a directory.
    writeRaw(blocker, "not a directory");
    EXPECT_FALSE(
        writeSaveFile(blocker + QStringLiteral("/") + SaveFileName, hex(LayoutCases[0].bytes)));
    // The same failure one level further down, where a missing directory would also have to be
    // created under the file.
    EXPECT_FALSE(writeSaveFile(blocker + QStringLiteral("/deeper/") + SaveFileName,
                               hex(LayoutCases[0].bytes)));
    EXPECT_EQ(readAll(savePath()), old);
    // The blocking file is neither replaced nor turned into a directory.
    EXPECT_EQ(readAll(blocker), QByteArray("not a directory"));
}

#ifdef Q_OS_UNIX
// Root writes into any directory, whatever its mode: the save is tried by a child process that
// first gives up root for the unprivileged user, so that the refusal is real for whoever runs
// the test.
TEST_F(SaveFile, failsInADirectoryItMayNotWriteAndLeavesTheSaveAlone) {
    const QByteArray old = hex(LayoutCases[1].bytes);
    ASSERT_TRUE(writeSaveFile(savePath(), old));
    // The path in the platform's file name encoding, for the POSIX calls below.
    const QByteArray folder = QFile::encodeName(dir.path());
    // Others may pass through the scratch folder and read the save, but nobody writes there.
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    const QByteArray fresh = hex(LayoutCases[0].bytes);

    // Exit codes that tell a real result apart from a child that could not set up the test.
    enum Outcome { Refused = 0, Written = 1, StillRoot = 2, CanStillWrite = 3, CannotReach = 4 };
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // In the child every exit is through _exit, so it never returns into the test framework to run
    // the remaining tests, and it skips the fixture's destructor, which would remove the scratch
    // directory.
    if (child == 0) {
        // The uid and gid that the child switches to when it runs as root.
        constexpr uid_t Nobody = 65534;
        // Supplementary groups are dropped first, then the gid, then the uid; once the uid is gone
        // the other two could no longer be changed.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(StillRoot);
        if (::access(folder.constData(), W_OK) == 0)
            ::_exit(CanStillWrite);
        // The refusal must come from the folder's mode, not from a folder above it out of reach.
        if (::access(QFile::encodeName(savePath()).constData(), R_OK) != 0)
            ::_exit(CannotReach);
        ::_exit(writeSaveFile(savePath(), fresh) ? Written : Refused);
    }
    // The mode is restored before any ASSERT below, so an early return still lets the scratch
    // directory be removed.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(folder.constData(), 0755);

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), StillRoot) << "the child could not give up root";
    EXPECT_NE(WEXITSTATUS(status), CanStillWrite) << "the folder stayed writable";
    EXPECT_NE(WEXITSTATUS(status), CannotReach) << "the scratch folder lies out of reach";
    EXPECT_EQ(WEXITSTATUS(status), Refused);
    EXPECT_EQ(readAll(savePath()), old);
    // No temporary or partial file was left beside the save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{SaveFileName});
}

// The disk fills up in the middle of a save: the file-size limit makes the write fail after a
// few bytes, as a full disk would, whoever runs the test.
TEST_F(SaveFile, aWriteThatFailsHalfwayLeavesThePreviousSaveWhole) {
    const QByteArray old = hex(LayoutCases[1].bytes);
    ASSERT_TRUE(writeSaveFile(savePath(), old));

    // The current limits, restored right after the write.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 40 bytes: the old save of 36 bytes fits under it, but the new one of 84 bytes does not.
    small.rlim_cur = 40;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeSaveFile(savePath(), hex(LayoutCases[2].bytes));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readAll(savePath()), old);
    // Nothing half-written is left beside the save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{SaveFileName});
}

TEST_F(SaveFile, readsNothingFromAPipeOfThatName) {
    // A named pipe in place of the save file; opening one for reading with no writer could block.
    ASSERT_EQ(::mkfifo(QFile::encodeName(savePath()).constData(), 0600), 0);
    EXPECT_FALSE(readSaveFile(savePath())); // returns at once instead of waiting for a writer
}
#endif

TEST_F(SaveFile, readsNothingWhenTheFileIsMissingOrADirectory) {
    EXPECT_FALSE(readSaveFile(savePath()));
    // A directory named like the save file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(SaveFileName));
    EXPECT_FALSE(readSaveFile(savePath()));
}

TEST_F(SaveFile, readsOnlyTheStartOfAnOversizedFile) {
    const QByteArray save = hex(LayoutCases[1].bytes);
    // The valid two-gambler save, followed by 4 MiB of filler.
    writeRaw(savePath(), save + QByteArray(4 * 1024 * 1024, '\x7f'));
    const std::optional<SaveData> read = readSaveFile(savePath());
    ASSERT_TRUE(read);
    // The filler does not change what is read.
    EXPECT_EQ(*read, LayoutCases[1].save);
}

TEST_F(SaveFile, rejectsADamagedFileAndLeavesItInPlace) {
    // A header with a count of 7 and no seat blocks.
    const QByteArray damaged = hex("d4620000 0300 0500 0200 0700");
    writeRaw(savePath(), damaged);
    EXPECT_FALSE(readSaveFile(savePath()));
    // A refused save is neither deleted nor rewritten.
    EXPECT_EQ(readAll(savePath()), damaged);
}

using SaveLocation = GameFixture;

TEST_F(SaveLocation, isTheProgramDirectoryWhenItCanBeWritten) {
    // The scratch directory exists and can be written.
    const QString appDir = dir.path() + QStringLiteral("/");
    EXPECT_EQ(saveDirectory(appDir), appDir);
}

TEST_F(SaveLocation, isTheUsersDataDirectoryOtherwise) {
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString file = QDir(dir.path()).filePath(QStringLiteral("file"));
    writeRaw(file, "x");
    // A directory that does not exist, a file given as a directory, and a plain file all fall back
    // to the user's data directory.
    EXPECT_EQ(saveDirectory(QDir(dir.path()).filePath(QStringLiteral("missing/"))), dataDir);
    EXPECT_EQ(saveDirectory(file + QStringLiteral("/")), dataDir);
    EXPECT_EQ(saveDirectory(file), dataDir);
}

TEST_F(SaveLocation, isAlwaysTheUsersDataDirectoryForAnInstalledGame) {
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString appDir = dir.path() + QStringLiteral("/");
    // For a writable program directory, only the placement argument decides the result.
    EXPECT_EQ(saveDirectory(appDir, SavePlace::BesideProgramWhenWritable), appDir);
    EXPECT_EQ(saveDirectory(appDir, SavePlace::UserDataDirectory), dataDir);
    EXPECT_EQ(saveDirectory(QDir(dir.path()).filePath(QStringLiteral("missing/")),
                            SavePlace::UserDataDirectory),
              dataDir);
}

} // namespace
