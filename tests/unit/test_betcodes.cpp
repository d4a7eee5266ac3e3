// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/betcodes.h"

#include <gtest/gtest.h>

namespace {

// An area's start and length along one axis, where in it the press falls, and where the 480-twip
// chip should start. The rows fit origin + offset − 240, held no lower than origin and then no
// higher than origin + extent − 480: 960 + 700 − 240 = 1420, while 1300 clamps to 960 + 1455 − 480
// = 1935.
struct PlaceCase {
    float origin, extent, offset, expected;
};

class ChipPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ChipPlacement, keepsTheChipInsideTheArea) {
    const PlaceCase c = GetParam();
    EXPECT_FLOAT_EQ(betcodes::place(c.origin, c.extent, c.offset), c.expected);
}

// For an area of 400 the two limits cross, 0 and −80; the upper one is applied last, so the chip
// starts at −80.
INSTANTIATE_TEST_SUITE_P(
    BigAndNumberSix, ChipPlacement,
    ::testing::Values(PlaceCase{960, 1455, 100, 960},   // flush left
                      PlaceCase{960, 1455, 240, 960},   // x - 240 = 0 is not below 0
                      PlaceCase{960, 1455, 700, 1420},  // centred on the point
                      PlaceCase{960, 1455, 1215, 1935}, // 1215 + 240 = width is not above it
                      PlaceCase{960, 1455, 1300, 1935}, // flush right
                      PlaceCase{960, 1455, 1455, 1935}, // a press at the far edge
                      PlaceCase{3360, 735, 600, 3615},  // 六, vertically
                      PlaceCase{3360, 735, 0, 3360},
                      PlaceCase{0, 400, 200, -80})); // narrower than a chip: right edge wins

// Only 1 to 6 have a numeral; 0, 7 and −1 give an empty string.
TEST(DrawCN, namesOneToSixAndNothingElse) {
    const char* const expected[] = {"", "一", "二", "三", "四", "五", "六", ""};
    for (int n = 0; n <= 7; ++n)
        EXPECT_EQ(DrawCN(static_cast<std::int16_t>(n)), QString::fromUtf8(expected[n])) << n;
    EXPECT_EQ(DrawCN(-1), QString());
}

struct BuyCase {
    const char* code;
    int stake;
    const char* expected;
};

// The text is the name, 買, the bet's name in 『』, a carriage return, then ＄ and the stake in plain
// digits. R gives 圍 with the numeral, B 大, S 小 and N the numeral alone; an empty or unknown code
// leaves the brackets empty. The stake is an int16_t, so 19900 is near the top of what fits.
TEST(BuyWhat, describesNameBetAndStakeOnTwoLines) {
    const BuyCase cases[] = {
        {"R3", 2500, "家庭主婦買『圍三』\r＄2500"},
        {"B", 100, "家庭主婦買『大』\r＄100"},
        {"S", 19900, "家庭主婦買『小』\r＄19900"},
        {"N6", 300, "家庭主婦買『六』\r＄300"},
        {"", 0, "家庭主婦買『』\r＄0"},
        {"X", 100, "家庭主婦買『』\r＄100"},
    };
    for (const BuyCase& c : cases)
        EXPECT_EQ(BuyWhat(QStringLiteral("家庭主婦"), QString::fromLatin1(c.code),
                          static_cast<std::int16_t>(c.stake)),
                  QString::fromUtf8(c.expected))
            << c.code;
}

// kind is the first character and number the digit in the second only, so R67 reads 6; a missing
// digit reads 0, and an empty code gives a null QChar.
TEST(BetCodeReading, takesKindAndNumberFromTheFirstTwoCharacters) {
    EXPECT_EQ(betcodes::kind(QStringLiteral("N5")), QChar(u'N'));
    EXPECT_EQ(betcodes::number(QStringLiteral("N5")), 5);
    EXPECT_EQ(betcodes::number(QStringLiteral("R67")), 6);
    EXPECT_EQ(betcodes::number(QStringLiteral("B")), 0);
    EXPECT_TRUE(betcodes::kind(QString()).isNull());
}

} // namespace
