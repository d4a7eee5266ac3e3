// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/listings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// These are the values of a ListedSeat's active field as these tests use them: -1 for a seated
// gambler and 0 for one who has left.
constexpr std::int16_t Seated = -1;
constexpr std::int16_t Gone = 0;

ListedSeat player(std::int16_t stake = 0, const char* code = "") {
    // Brace order as used here: name, money, active, stake, bet code.
    return {QStringLiteral("玩家"), 5000, Gone, stake, QString::fromLatin1(code)};
}

ListedSeat gambler(const char* name, std::int32_t money, std::int16_t stake, const char* code,
                   std::int16_t active = Seated) {
    // Gamblers are seated unless told otherwise; only the Gone cases pass active.
    return {QString::fromUtf8(name), money, active, stake, QString::fromLatin1(code)};
}

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Each listed gambler gives two pieces, name with bet and then the stake, and every piece is
// joined by a lone CR.
TEST(BetListing, alternatesNameAndBetWithTheStake) {
    const std::vector<ListedSeat> seats = {player(), gambler("家庭主婦", 9000, 1000, "B"),
                                           gambler("建築工人", 9800, 200, "R3")};
    // B is shown as big and R3 as triple three, each in full-width quotes, with the stake after a
    // full-width dollar sign.
    EXPECT_EQ(listings::bets(seats), text("家庭主婦買『大』\r＄1000\r建築工人買『圍三』\r＄200"));
}

TEST(BetListing, namesEveryKindOfBet) {
    const std::vector<ListedSeat> seats = {player(), gambler("賭鬼", 100, 19900, "S"),
                                           gambler("賭命", 100, 100, "N6")};
    EXPECT_EQ(listings::bets(seats), text("賭鬼買『小』\r＄19900\r賭命買『六』\r＄100"));
}

// Wealth is money plus the stake still on the table: 8500 + 1500 = 10000, and 2147463647 + 19900 =
// 2147483547, which is 100 below the int32 maximum.
TEST(WealthListing, countsTheStakeStillOnTheTable) {
    const std::vector<ListedSeat> seats = {player(), gambler("家庭主婦", 8500, 1500, "B"),
                                           gambler("賭皇", 2147463647, 19900, "R6")};
    EXPECT_EQ(listings::wealth(seats), text("家庭主婦：＄10000\r賭皇：＄2147483547"));
}

// The two Gone seats between the others vanish, and the rest keep their seat order.
TEST(Listings, leaveOutGoneGamblersAndKeepSeatOrder) {
    const std::vector<ListedSeat> seats = {
        player(), gambler("賭鬼", 0, 0, "", Gone), gambler("賭命", 9900, 100, "N2"),
        gambler("賭痴", 0, 0, "", Gone), gambler("賭俠", 12000, 3000, "S")};
    EXPECT_EQ(listings::bets(seats), text("賭命買『二』\r＄100\r賭俠買『小』\r＄3000"));
    EXPECT_EQ(listings::wealth(seats), text("賭命：＄10000\r賭俠：＄15000"));
}

// Both a table holding only the first seat and a table where all others are Gone give empty text.
// So does an empty vector.
TEST(Listings, areEmptyWithNobodyAtTheTable) {
    const std::vector<ListedSeat> onlyThePlayer = {player(1000, "B")};
    const std::vector<ListedSeat> allGone = {player(1000, "B"), gambler("賭鬼", 0, 0, "", Gone),
                                             gambler("賭命", 0, 0, "", Gone)};
    for (const auto& seats : {onlyThePlayer, allGone}) {
        EXPECT_TRUE(listings::bets(seats).isEmpty());
        EXPECT_TRUE(listings::wealth(seats).isEmpty());
    }
    EXPECT_TRUE(listings::bets({}).isEmpty());
}

// With one gambler, bets is two pieces joined by one CR, and wealth is a single piece with no CR
// at all.
TEST(Listings, oneGamblerHasNoBreakAtEitherEnd) {
    const std::vector<ListedSeat> seats = {player(500, "N1"), gambler("過路人", 9900, 100, "B")};
    EXPECT_EQ(listings::bets(seats), text("過路人買『大』\r＄100"));
    EXPECT_EQ(listings::wealth(seats), text("過路人：＄10000"));
}

TEST(Listings, neverListThePlayerEvenWhenSeated) {
    // The player's own record is never seated, but the listings would not show it either way.
    ListedSeat me = player(2000, "R1");
    // The first seat is marked Seated here, yet it is still left out of both listings.
    me.active = Seated;
    const std::vector<ListedSeat> seats = {me, gambler("賭后", 9000, 1000, "N5")};
    EXPECT_EQ(listings::bets(seats), text("賭后買『五』\r＄1000"));
    EXPECT_EQ(listings::wealth(seats), text("賭后：＄10000"));
}

TEST(Listings, breakLinesWithALoneCarriageReturn) {
    const std::vector<ListedSeat> seats = {player(), gambler("賭米", 100, 100, "B"),
                                           gambler("賭狂", 100, 100, "S")};
    for (const QString& listing : {listings::bets(seats), listings::wealth(seats)}) {
        EXPECT_FALSE(listing.contains(QChar(10)));
        EXPECT_FALSE(listing.startsWith(QChar(13)));
        EXPECT_FALSE(listing.endsWith(QChar(13)));
    }
    // Two gamblers make four bet pieces, so three CRs, and two wealth pieces, so one CR.
    EXPECT_EQ(listings::bets(seats).count(QChar(13)), 3);
    EXPECT_EQ(listings::wealth(seats).count(QChar(13)), 1);
}

} // namespace
