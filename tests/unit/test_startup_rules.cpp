// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/mdldicora.h"
#include "game/roster.h"
#include "platform/randomsource.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// The draw that gives roster index k.
float drawFor(int k) {
    // The middle of the k-th twentieth of [0, 1), so that scaling by 20 and flooring gives k: for
    // k = 3 it is 0.175, 0.175 × 20 = 3.5, floor 3.
    return (static_cast<float>(k) + 0.5f) / 20.0f;
}

TEST(CastDraw, throwsAwayARepeatAndDrawsAgainForTheSamePlace) {
    // 0 is kept, the next 0 is thrown away, 1 is kept, then 0 and 1 are thrown away; 2 to 8 and 19
    // fill the rest, 13 draws for 10 places.
    ScriptedRandom random({drawFor(0), drawFor(0), drawFor(1), drawFor(0), drawFor(1), drawFor(2),
                           drawFor(3), drawFor(4), drawFor(5), drawFor(6), drawFor(7), drawFor(8),
                           drawFor(19)});
    const std::array<std::int16_t, 10> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 19};
    EXPECT_EQ(drawCast(random), expected);
    // Every draw was consumed, repeats included.
    EXPECT_EQ(random.used(), 13u);
}

TEST(CastDraw, alwaysGivesTenDifferentIndexesAndReachesAllTwenty) {
    TimeSeededRandom random;
    std::set<int> seen;
    for (int game = 0; game < 500; ++game) {
        // 500 different seeds, each giving a whole cast.
        random.seed(static_cast<float>(game) + 0.5f);
        const auto cast = drawCast(random);
        const std::set<int> distinct(cast.begin(), cast.end());
        ASSERT_EQ(distinct.size(), 10u);
        for (int index : cast) {
            ASSERT_GE(index, 0);
            ASSERT_LE(index, 19);
            seen.insert(index);
        }
    }
    // Across all the games, every one of the 20 roster indexes was drawn at least once.
    EXPECT_EQ(seen.size(), 20u);
}

TEST(CastDraw, theLargestDrawGivesNineteen) {
    // The first draw is the largest float below 1, which must scale to 19 and never to 20.
    ScriptedRandom random({0.99999994f, drawFor(0), drawFor(1), drawFor(2), drawFor(3), drawFor(4),
                           drawFor(5), drawFor(6), drawFor(7), drawFor(8)});
    EXPECT_EQ(drawCast(random)[0], 19);
}

TEST(Seating, seatsTheFirstCastMembersWithTenThousandEach) {
    for (int howPeople : {0, 1, 3, 6}) {
        SCOPED_TRACE(howPeople);
        ScriptedRandom random;
        mdlDicora game(random);
        game.Characters = rosterCharacters();
        game.CastOrder = {17, 3, 10, 0, 19, 8, 2, 5, 11, 12};
        game.HowPeople = static_cast<std::int16_t>(howPeople);
        // The computer seats come from the first HowPeople entries of CastOrder; for 0 no computer
        // seat is filled.
        game.seatCast();
        EXPECT_EQ(game.Players[0].Money, 10000);
        // The player's seat has no name and is not active, but it starts with the same 10000.
        EXPECT_TRUE(game.Players[0].Name.isEmpty());
        EXPECT_EQ(game.Players[0].Active, 0);
        for (int seat = 1; seat <= 10; ++seat) {
            const Gambler& g = game.Players[seat];
            if (seat <= howPeople) {
                EXPECT_EQ(g.Name, game.Characters[game.CastOrder[seat - 1]].Name);
                EXPECT_EQ(g.Money, 10000);
                EXPECT_EQ(g.Active, -1);
                EXPECT_EQ(g.Debt, 0);
            } else {
                EXPECT_TRUE(g.Name.isEmpty());
                EXPECT_EQ(g.Active, 0);
            }
        }
    }
}

TEST(Seating, aSeatIsACopySoChangingItLeavesTheRosterAlone) {
    ScriptedRandom random;
    mdlDicora game(random);
    game.Characters = rosterCharacters();
    game.CastOrder = {4, 1, 2, 3, 0, 5, 6, 7, 8, 9};
    game.HowPeople = 1;
    game.seatCast();
    game.Players[1].Lines[0] = QStringLiteral("changed");
    game.Players[1].Name = QStringLiteral("changed");
    EXPECT_EQ(game.Characters[4].Name, QStringLiteral("賭命"));
    EXPECT_NE(game.Characters[4].Lines[0], QStringLiteral("changed"));
    // The roster entry keeps money 0 even though the seat copied from it starts with 10000.
    EXPECT_EQ(game.Characters[4].Money, 0);
}

TEST(AppDir, endsInExactlyOneNativeSeparator) {
    const QString sep = QDir::separator();
    struct Case {
        QString in, out;
    } cases[] = {
        {QStringLiteral("/opt/dicora"), QDir::toNativeSeparators("/opt/dicora") + sep},
        {QStringLiteral("/opt/dicora/"), QDir::toNativeSeparators("/opt/dicora/")},
        {QStringLiteral("/opt/dicora//"), QDir::toNativeSeparators("/opt/dicora/")},
        {QStringLiteral("/"), sep},
    };
    // Any number of trailing separators collapses to exactly one, and a path without one gains
    // one.
    for (const Case& c : cases)
        EXPECT_EQ(withTrailingSeparator(c.in), c.out) << c.in.toStdString();
}

TEST(RandomSource, staysBelowOneAndRepeatsForTheSameSeed) {
    TimeSeededRandom a;
    TimeSeededRandom b;
    a.seed(43210.5f);
    b.seed(43210.5f);
    // Two sources with the same seed must give the same draws, each in [0, 1).
    for (int i = 0; i < 100000; ++i) {
        const float r = a.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ASSERT_EQ(r, b.next());
    }
    b.seed(43210.75f);
    a.seed(43210.5f);
    int same = 0;
    for (int i = 0; i < 100; ++i)
        same += a.next() == b.next() ? 1 : 0;
    // A different seed must give a different sequence; fewer than 5 equal draws in 100 allows for
    // chance matches.
    EXPECT_LT(same, 5);
}

TEST(RandomSource, floorTimesNeverReachesTheBound) {
    // Each bound must give n - 1 for this value, never n; 0.5 × 6 gives 3.
    const float largest = 0.99999994f; // the largest float below 1
    for (float n : {4.0f, 5.0f, 6.0f, 15.0f, 20.0f, 130.0f, 170.0f, 1000.0f})
        EXPECT_EQ(floorTimes(largest, n), static_cast<int>(n) - 1) << n;
    EXPECT_EQ(floorTimes(0.0f, 20.0f), 0);
    EXPECT_EQ(floorTimes(0.5f, 6.0f), 3);
}

} // namespace

TEST(RandomSource, theLargestDrawStaysBelowOneAndEveryBound) {
    // A draw of all ones bits: a plain division by 2^32 would round it up to 1 in float.
    const float largest = unitFromBits(0xFFFFFFFFu);
    EXPECT_LT(largest, 1.0f);
    EXPECT_EQ(unitFromBits(0u), 0.0f);
    // The draw from all one bits must still floor to n - 1 for each bound.
    for (int n : {2, 6, 20, 100, 1000})
        EXPECT_EQ(floorTimes(largest, static_cast<float>(n)), n - 1) << n;
}
