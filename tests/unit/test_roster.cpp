// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/roster.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The lone CR that breaks lines inside a roster text.
const QChar CR(13);

// Joins the pieces with lone CRs, the form the roster texts use.
QString text(std::initializer_list<const char*> pieces) {
    QStringList parts;
    for (const char* piece : pieces)
        parts << QString::fromUtf8(piece);
    return parts.join(CR);
}

// One row per roster index: the name and the two ranges the entry must carry.
struct Expected {
    const char* name;
    int loanRange;
    int betRange;
};

// Exactly 20 entries; index 10 has a bet range of 1000, far above the others.
const Expected expectedEntries[20] = {
    {"職業賭徒", 100, 130}, {"賭瓜你", 100, 10},  {"賭你個頭", 5, 20},     {"賭鬼", 100, 170},
    {"賭命", 100, 170},     {"賭痴", 100, 180},   {"高級文員", 5, 10},     {"建築工人", 100, 10},
    {"家庭主婦", 100, 20},  {"問題少年", 90, 10}, {"雲雲星君", 100, 1000}, {"賭皇", 100, 230},
    {"賭俠", 100, 210},     {"賭后", 100, 220},   {"賭垃圾", 50, 20},      {"賭夜香", 40, 15},
    {"賭米", 30, 10},       {"賭狂", 100, 90},    {"過路人", 5, 5},        {"骰仙明", 100, 250},
};

// Most entries share these lines, through the default case.
const QString commonWin = text({"回本啦．．．", "回本啦．．．．", "哈哈哈哈哈哈"});
const QString commonLoss = text({"唉！", "又輸了！", "真倒霉"});
const QString commonLoan = text({"我輸清光了，可不可以借一萬元給我？", "我會還一萬四千元給你的"});
const QString commonFarewell = text({"我輸清光了！", "所以要歸家去了"});

// The ten lines of every entry, slot by slot.
std::array<QString, 10> expectedLines(int index) {
    std::array<QString, 10> lines;
    auto fill = [&](const QString& win, const QString& loss, const QString& loan,
                    const QString& farewell) {
        for (int slot = 0; slot < 4; ++slot) {
            lines[slot] = win;
            lines[slot + 4] = loss;
        }
        lines[8] = loan;
        lines[9] = farewell;
    };
    switch (index) {
    case 0:
        fill(text({"不要看我這樣的面色便覺得我輸錢．．", "其實我也是『職業』的！！"}),
             text({"唉！", "看看我的樣子，", "便知該不該賭"}), commonLoan,
             text({"唉，又輸清光了！", "又要歸家拿錢！"}));
        break;
    case 1:
        fill(text({"這回不用再賣瓜了", "因為又賺錢了．．"}), text({"我的天！", "莊家是不是出千？"}),
             text({"我輸清光了，可不可以借些錢給我？"}), commonFarewell);
        break;
    case 2:
        fill(text({"死莊家．．．", "我贏了！！！", "快把你的頭給了我～～～"}),
             text({"ＯＨ！", "我的頭子又要破洞了"}), commonLoan, commonFarewell);
        break;
    case 3:
        fill(text({"咦？？？", "為何贏的不是冥錢？？？", "那叫我何處用？？？"}),
             text({"咦？", "我沒很花吧！", "又輸？"}), commonLoan, commonFarewell);
        break;
    case 4:
        fill(text({"哇！！！", "我終於贏了～～～", "平常是別人向我身上插刀",
                   "這次應該到我插人了吧！！！"}),
             text({"唉！", "又要給人插刀了～～～"}), commonLoan, commonFarewell);
        break;
    case 10:
        // Index 10 gives every slot its own text instead of using fill: the losing slots run A, B,
        // B, A.
        lines = {text({"哈哈哈哈．．．", "星君是不會敗的！！！"}),
                 text({"真對不起了莊家．．．", "我正在舉行重建天堂活動．．．",
                       "需要你的＄＄來資助一下"}),
                 text({"為何每次買也會中的？", "哈哈哈哈哈哈．．．．"}),
                 text({"唉！", "每次也賺錢，", "真悶啊～～～"}),
                 text({"星君為何也會敗呀～～～～"}),
                 text({"我，還是不是神？"}),
                 text({"我，還是不是神？"}),
                 text({"星君為何也會敗呀～～～～"}),
                 text({"我輸清光了，可不可以借一萬元給我做重建天堂的經費？",
                       "我會還多四千元給你的．．", "並且會帶你去天堂玩玩！！"}),
                 text({"我輸清光了！", "所以回天堂了～～～"})};
        break;
    default:
        fill(commonWin, commonLoss, commonLoan, commonFarewell);
    }
    return lines;
}

TEST(Roster, everyEntryHasItsNamePictureRangesAndLines) {
    const auto roster = rosterCharacters();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const Gambler& g = roster[i];
        EXPECT_EQ(g.Name, QString::fromUtf8(expectedEntries[i].name));
        // The picture name is "Player" followed by the roster index, for example Player0 through
        // Player19.
        EXPECT_EQ(g.Picture, QStringLiteral("Player%1").arg(i));
        EXPECT_EQ(g.LoanRange, expectedEntries[i].loanRange);
        EXPECT_EQ(g.BetRange, expectedEntries[i].betRange);
        const auto lines = expectedLines(i);
        for (int slot = 0; slot < 10; ++slot)
            EXPECT_EQ(g.Lines[slot], lines[slot]) << "slot " << slot;
        // Every entry starts with zero money, winnings and debt, and is not active.
        EXPECT_EQ(g.Money, 0);
        EXPECT_EQ(g.Winnings, 0);
        EXPECT_EQ(g.Debt, 0);
        EXPECT_EQ(g.Active, 0);
    }
}

TEST(Roster, linesBreakWithALoneCarriageReturnAndAreNeverEmpty) {
    for (const Gambler& g : rosterCharacters()) {
        for (const QString& line : g.Lines) {
            EXPECT_FALSE(line.isEmpty()) << g.Name.toStdString();
            EXPECT_FALSE(line.contains(QChar(10))) << g.Name.toStdString();
            // A CR only ever sits between two pieces, never at either end.
            EXPECT_FALSE(line.startsWith(CR) || line.endsWith(CR)) << g.Name.toStdString();
        }
    }
}

TEST(Roster, theMelonSellersLoanRequestIsOnePiece) {
    // Index 1's loan line is a single piece, unlike the shared loan text.
    EXPECT_FALSE(rosterCharacters()[1].Lines[8].contains(CR));
}

TEST(Roster, theStarDeitySaysEachLosingLineInHalfOfTheLosingSlots) {
    const auto& lines = rosterCharacters()[10].Lines;
    // Slots 4 and 7 hold one line and slots 5 and 6 another, and the two lines differ.
    EXPECT_EQ(lines[4], lines[7]);
    EXPECT_EQ(lines[5], lines[6]);
    EXPECT_NE(lines[4], lines[5]);
}

} // namespace
