// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamblers/complay.h"
#include "platform/randomsource.h"
#include "table/settlement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

// A test name from a case's description: letters and digits kept, the rest made underscores.
template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // Parameterised test names may hold only letters, digits and underscores, so "top at 180"
    // becomes top_at_180.
    std::string name;
    for (const char* c = info.param.what; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// Draws that land exactly on a kind draw d for a bet range of 256.
constexpr float kind256(int d) {
    // For example kind256(180) × 256 is exactly 180, so rows can sit right on a band's edge.
    return static_cast<float>(d) / 256.0f;
}
// The largest draw the generator can give.
constexpr float AlmostOne = 0.99999994f;

// A gambler's bet range, the dice before choosing, the draws the choice must take in order, and
// the code and dice it must leave.
struct CodeCase {
    const char* what;
    int betRange;
    DiceRoll dice;
    std::vector<float> draws;
    const char* code;
    DiceRoll diceAfter;
};

// Lets failures print the case's description instead of its bytes.
void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.what;
}

class ChoosingTheBet : public ::testing::TestWithParam<CodeCase> {};

// Besides the code, the choice must change the dice only as expected and take exactly the scripted
// draws, so an extra or a missing draw fails the case.
TEST_P(ChoosingTheBet, takesEveryDrawInOrderAndNoMore) {
    const CodeCase& c = GetParam();
    ScriptedRandom random(c.draws);
    DiceRoll dice = c.dice;
    EXPECT_EQ(complay::chooseCode(static_cast<std::int16_t>(c.betRange), dice, random),
              QString::fromLatin1(c.code));
    EXPECT_EQ(dice, c.diceAfter);
    EXPECT_EQ(random.used(), c.draws.size());
}

// The rows fit the first draw times betRange picking the band. 180 and up forces a triple of the
// first die and bets on it with no further draw. 50 to 179 reads the dice: a second draw of 0 or
// 0.25 gives the first die's number, 0.5 or more gives Big for a sum of 11 and up, else Small.
// Below 50 is blind: a second draw chooses number, Big or Small, or triple, and a third picks
// which one, 0.5 giving 4.
INSTANTIATE_TEST_SUITE_P(
    Bands, ChoosingTheBet,
    ::testing::Values(
        // Top band: a triple of the first die, and a bet on it.
        CodeCase{"top at 180", 256, {3, 5, 2}, {kind256(180)}, "R3", {3, 3, 3}},
        CodeCase{"top at the range's end", 256, {6, 1, 2}, {kind256(255)}, "R6", {6, 6, 6}},
        CodeCase{"top already a triple", 256, {2, 2, 2}, {kind256(200)}, "R2", {2, 2, 2}},
        // 0.9 x 200 rounds to 180 in float arithmetic (179.99999 in double).
        CodeCase{"top by float rounding", 200, {4, 1, 5}, {0.9f}, "R4", {4, 4, 4}},
        // Middle band: reads the dice.
        CodeCase{"middle at 179, Big", 256, {1, 6, 6}, {kind256(179), 0.5f}, "B", {1, 6, 6}},
        CodeCase{
            "middle, sum 11 is Big", 256, {5, 5, 1}, {kind256(100), AlmostOne}, "B", {5, 5, 1}},
        CodeCase{"middle, sum 10 is Small", 256, {2, 3, 5}, {kind256(100), 0.75f}, "S", {2, 3, 5}},
        CodeCase{"middle at 50, number", 256, {4, 1, 2}, {kind256(50), 0.25f}, "N4", {4, 1, 2}},
        CodeCase{
            "middle, number on a draw of 0", 256, {6, 6, 1}, {kind256(120), 0.0f}, "N6", {6, 6, 1}},
        CodeCase{
            "range 180 never forces a triple", 180, {2, 4, 6}, {AlmostOne, 0.0f}, "N2", {2, 4, 6}},
        // Blind: the dice are never looked at.
        CodeCase{
            "blind at 49, number one", 256, {5, 5, 5}, {kind256(49), 0.0f, 0.0f}, "N1", {5, 5, 5}},
        CodeCase{"blind number six", 256, {1, 2, 3}, {0.0f, 0.3f, AlmostOne}, "N6", {1, 2, 3}},
        CodeCase{"blind Big", 256, {1, 1, 2}, {0.0f, 0.5f, 0.5f}, "B", {1, 1, 2}},
        CodeCase{"blind Small", 256, {6, 6, 5}, {0.0f, 0.5f, 0.25f}, "S", {6, 6, 5}},
        CodeCase{"blind triple", 256, {1, 2, 3}, {0.0f, 0.75f, 0.5f}, "R4", {1, 2, 3}},
        CodeCase{
            "blind triple of six", 256, {1, 2, 3}, {0.0f, AlmostOne, AlmostOne}, "R6", {1, 2, 3}},
        CodeCase{
            "range 50 is always blind", 50, {6, 6, 6}, {AlmostOne, 0.4f, 0.0f}, "S", {6, 6, 6}},
        CodeCase{"range 0 is blind", 0, {3, 3, 4}, {0.5f, 0.0f, 0.5f}, "N4", {3, 3, 4}}),
    caseName<CodeCase>);

// With range 10 the first draw is always below 50, so every choice is blind and the dice stay 6,
// 6, 6. A grid of 60 splits evenly into thirds and sixths, and cell midpoints keep every draw off
// a boundary, so the counts come out exact: numbers and triples a third each, Big and Small a
// sixth each.
TEST(ChoosingTheBet, rangeTenNeverReadsTheDiceAndSplitsTheKindsEvenly) {
    // Every combination of the three blind draws on an even grid.
    constexpr int Grid = 60;
    std::map<QString, int> seen;
    int total = 0;
    for (int i = 0; i < Grid; ++i)
        for (int j = 0; j < Grid; ++j)
            for (int k = 0; k < Grid; ++k) {
                const auto at = [](int n) { return (static_cast<float>(n) + 0.5f) / Grid; };
                ScriptedRandom random({at(i), at(j), at(k)});
                DiceRoll dice{6, 6, 6};
                const QString code = complay::chooseCode(10, dice, random);
                ASSERT_EQ(dice, (DiceRoll{6, 6, 6}));
                ASSERT_EQ(random.used(), 3u);
                // Numbers and triples are counted by kind alone, N1 to N6 all as N; B and S are
                // whole codes.
                ++seen[code.at(0) == u'N' || code.at(0) == u'R' ? code.left(1) : code];
                ++total;
            }
    EXPECT_EQ(seen[QStringLiteral("N")] * 3, total);
    EXPECT_EQ(seen[QStringLiteral("R")] * 3, total);
    EXPECT_EQ(seen[QStringLiteral("B")] * 6, total);
    EXPECT_EQ(seen[QStringLiteral("S")] * 6, total);
}

struct StakeCase {
    const char* what;
    std::int32_t money;
    float draw;
    int stake;
};

void PrintTo(const StakeCase& c, std::ostream* os) {
    *os << c.what;
}

class ChoosingTheStake : public ::testing::TestWithParam<StakeCase> {};

// The rows fit a stake of the whole hundreds in draw × money / 100 for money up to 20000, and in
// draw × 200 above it, with 100 as the least. 5000 at 0.5 gives 25 hundreds, 2500, while 10000 at
// 0.0099 gives 0.99, so 100. The top draw thus keeps one hundred back: 5000 gives 4900.
TEST_P(ChoosingTheStake, followsTheMoneyInHundreds) {
    const StakeCase& c = GetParam();
    ScriptedRandom random({c.draw});
    EXPECT_EQ(complay::chooseStake(c.money, random), c.stake);
    EXPECT_EQ(random.used(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ChoosingTheStake,
    ::testing::Values(StakeCase{"100 stakes 100 on a low draw", 100, 0.0f, 100},
                      StakeCase{"100 stakes 100 on the highest draw", 100, AlmostOne, 100},
                      StakeCase{"up to 20000 by money, half", 5000, 0.5f, 2500},
                      StakeCase{"up to 20000 keeps 100 back", 5000, AlmostOne, 4900},
                      StakeCase{"a draw below one hundred is the minimum", 10000, 0.0099f, 100},
                      StakeCase{"10000 at 0.123", 10000, 0.123f, 1200},
                      // 20000 takes the money rule, in double: 0.9 x 200.0 = 179.99999.
                      StakeCase{"20000 by money, in double", 20000, 0.9f, 17900},
                      StakeCase{"20000 at the highest draw", 20000, AlmostOne, 19900},
                      // Above 20000 the product is a float: 0.9 x 200 rounds to 180.
                      StakeCase{"above 20000 in float", 20100, 0.9f, 18000},
                      StakeCase{"above 20000 ignores the money", 1000000, 0.5f, 10000},
                      StakeCase{"above 20000 at most 19900", 20000000, AlmostOne, 19900},
                      StakeCase{"above 20000 minimum", 20100, 0.004f, 100}),
    caseName<StakeCase>);

// kind256(60) is in the middle band, 0.5 chooses Big or Small and 2 + 3 + 4 = 9 reads Small; the
// stake draw gives 0.25 × 80 = 20 hundreds.
TEST(ChoosingABet, drawsTheKindBeforeTheStake) {
    ScriptedRandom random({kind256(60), 0.5f, 0.25f});
    DiceRoll dice{2, 3, 4};
    const complay::Choice choice = complay::choose(256, 8000, dice, random);
    EXPECT_EQ(choice.code, QStringLiteral("S"));
    EXPECT_EQ(choice.stake, 2000);
    EXPECT_EQ(random.used(), 3u);
}

// Several gamblers in one round share the dice: each sees them as the earlier ones left them.
struct Seat {
    int betRange;
    std::int32_t money;
};

// Runs every seat on one shared dice roll and one script of draws and checks the script is used
// up, so each case's draws must match the choices' order exactly.
std::vector<complay::Choice> betInTurn(const std::vector<Seat>& seats, DiceRoll& dice,
                                       std::vector<float> draws) {
    ScriptedRandom random(std::move(draws));
    std::vector<complay::Choice> choices;
    for (const Seat& seat : seats)
        choices.push_back(
            complay::choose(static_cast<std::int16_t>(seat.betRange), seat.money, dice, random));
    EXPECT_EQ(random.remaining(), 0u);
    return choices;
}

// The first draw of 200 puts the first gambler in the top band, making 2, 2, 2; the second, with
// range 1000, draws 950, also top, and bets on that same triple. A triple bet pays 100 times the
// stake.
TEST(OneRound, twoTopBandGamblersBetOnTheSameTriple) {
    DiceRoll dice{2, 5, 6};
    const auto choices =
        betInTurn({{256, 10000}, {1000, 30000}}, dice, {kind256(200), 0.5f, 0.95f, 0.25f});
    EXPECT_EQ(choices[0].code, QStringLiteral("R2"));
    EXPECT_EQ(choices[1].code, QStringLiteral("R2"));
    EXPECT_EQ(dice, (DiceRoll{2, 2, 2}));
    EXPECT_EQ(settleBet(choices[0].code, dice, choices[0].stake).multiplier, 100);
    EXPECT_EQ(settleBet(choices[1].code, dice, choices[1].stake).amount, 100 * choices[1].stake);
}

TEST(OneRound, aNumberReadAfterAForcedTripleLoses) {
    DiceRoll dice{3, 1, 4};
    const auto choices = betInTurn({{256, 10000}, {256, 10000}}, dice,
                                   {kind256(190), 0.1f, kind256(70), 0.0f, 0.2f});
    EXPECT_EQ(choices[0].code, QStringLiteral("R3"));
    EXPECT_EQ(choices[1].code, QStringLiteral("N3"));
    EXPECT_EQ(choices[1].stake, 2000);
    EXPECT_EQ(dice, (DiceRoll{3, 3, 3}));
    EXPECT_FALSE(settleBet(choices[1].code, dice, choices[1].stake).won());
    EXPECT_TRUE(settleBet(choices[0].code, dice, choices[0].stake).won());
}

// The first gambler forces a triple of the first die; the second, at exactly 50, is in the middle
// band and reads that triple's sum, 12 for fours and 9 for threes, so Big or Small wins on it.
TEST(OneRound, bigOrSmallFollowsAnEarlierTriple) {
    struct Case {
        DiceRoll dice;
        const char* code;
    };
    // A triple of 4, 5 or 6 reads Big; of 1, 2 or 3 Small, whatever the dice were before.
    const Case cases[] = {{{4, 1, 1}, "B"}, {{6, 1, 1}, "B"}, {{3, 6, 6}, "S"}, {{1, 6, 6}, "S"}};
    for (const Case& c : cases) {
        DiceRoll dice = c.dice;
        const auto choices = betInTurn({{256, 10000}, {256, 10000}}, dice,
                                       {kind256(180), 0.0f, kind256(50), 0.5f, 0.0f});
        EXPECT_EQ(choices[1].code, QString::fromLatin1(c.code)) << c.dice[0];
        EXPECT_TRUE(settleBet(choices[1].code, dice, choices[1].stake).won()) << c.dice[0];
    }
}

// The first gambler reads Big from 1 + 6 + 6 = 13 and stakes 0.3 × 100 = 30 hundreds; the second
// then forces 1, 1, 1 from the first die, so Big loses and R1 pays 100 times its least stake of
// 100.
TEST(OneRound, aBigReadOnOneSixSixLosesToALaterTripleOfOnes) {
    DiceRoll dice{1, 6, 6};
    const auto choices = betInTurn({{256, 10000}, {256, 10000}}, dice,
                                   {kind256(100), 0.5f, 0.3f, kind256(250), 0.0f});
    EXPECT_EQ(choices[0].code, QStringLiteral("B"));
    EXPECT_EQ(choices[0].stake, 3000);
    EXPECT_EQ(choices[1].code, QStringLiteral("R1"));
    EXPECT_EQ(dice, (DiceRoll{1, 1, 1}));
    EXPECT_FALSE(settleBet(choices[0].code, dice, choices[0].stake).won());
    EXPECT_EQ(settleBet(choices[1].code, dice, choices[1].stake).amount, 100 * 100);
}

} // namespace
