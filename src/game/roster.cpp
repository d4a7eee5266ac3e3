// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/roster.h"

namespace {

// Separates the lines of one speech inside a single QString.
const QChar CR(13);

// A separator goes before each piece except the first, so {"a", "b"} gives "a", CR, "b" with none
// at either end. An empty first piece leaves the text empty, so no separator follows it either.
QString lines(std::initializer_list<const char*> pieces) {
    QString text;
    for (const char* piece : pieces) {
        if (!text.isEmpty())
            text += CR;
        text += QString::fromUtf8(piece);
    }
    return text;
}

// Built once, at the first call, and handed out by reference; each entry then takes its own copy
// into Lines.
const QString& commonWin() {
    static const QString text = lines({"回本啦．．．", "回本啦．．．．", "哈哈哈哈哈哈"});
    return text;
}
const QString& commonLoss() {
    static const QString text = lines({"唉！", "又輸了！", "真倒霉"});
    return text;
}
const QString& commonLoan() {
    static const QString text =
        lines({"我輸清光了，可不可以借一萬元給我？", "我會還一萬四千元給你的"});
    return text;
}
const QString& commonFarewell() {
    static const QString text = lines({"我輸清光了！", "所以要歸家去了"});
    return text;
}

// index only names the picture as Player plus the number; the roster place comes from the position
// in rosterCharacters' list. Money, Debt and Active keep their zero defaults.
Gambler entry(int index, const char* name, int loanRange, int betRange, const QString& win,
              const QString& loss, const QString& loan, const QString& farewell) {
    Gambler g;
    g.Name = QString::fromUtf8(name);
    g.Picture = QStringLiteral("Player%1").arg(index);
    g.LoanRange = static_cast<std::int16_t>(loanRange);
    g.BetRange = static_cast<std::int16_t>(betRange);
    // Fills Lines in the layout Gambler documents: the same win text in slots 0 to 3 and the same
    // loss text in 4 to 7.
    for (int slot = 0; slot < 4; ++slot) {
        g.Lines[slot] = win;
        g.Lines[slot + 4] = loss;
    }
    g.Lines[8] = loan;
    g.Lines[9] = farewell;
    return g;
}

Gambler common(int index, const char* name, int loanRange, int betRange) {
    return entry(index, name, loanRange, betRange, commonWin(), commonLoss(), commonLoan(),
                 commonFarewell());
}

Gambler starDeity() {
    // Starts from the shared texts, then the lines below overwrite every slot from 0 to 9, so none
    // of the shared text is left.
    Gambler g = common(10, "雲雲星君", 100, 1000);
    g.Lines[0] = lines({"哈哈哈哈．．．", "星君是不會敗的！！！"});
    g.Lines[1] =
        lines({"真對不起了莊家．．．", "我正在舉行重建天堂活動．．．", "需要你的＄＄來資助一下"});
    g.Lines[2] = lines({"為何每次買也會中的？", "哈哈哈哈哈哈．．．．"});
    g.Lines[3] = lines({"唉！", "每次也賺錢，", "真悶啊～～～"});
    g.Lines[4] = lines({"星君為何也會敗呀～～～～"});
    g.Lines[5] = lines({"我，還是不是神？"});
    g.Lines[6] = lines({"我，還是不是神？"});
    g.Lines[7] = lines({"星君為何也會敗呀～～～～"});
    g.Lines[8] = lines({"我輸清光了，可不可以借一萬元給我做重建天堂的經費？",
                        "我會還多四千元給你的．．", "並且會帶你去天堂玩玩！！"});
    g.Lines[9] = lines({"我輸清光了！", "所以回天堂了～～～"});
    return g;
}

} // namespace

// A fresh array on each call. Each entry's picture number matches its position: 0 to 9, starDeity
// at 10, then 11 to 19.
std::array<Gambler, 20> rosterCharacters() {
    return {
        entry(0, "職業賭徒", 100, 130,
              lines({"不要看我這樣的面色便覺得我輸錢．．", "其實我也是『職業』的！！"}),
              lines({"唉！", "看看我的樣子，", "便知該不該賭"}), commonLoan(),
              lines({"唉，又輸清光了！", "又要歸家拿錢！"})),
        entry(1, "賭瓜你", 100, 10, lines({"這回不用再賣瓜了", "因為又賺錢了．．"}),
              lines({"我的天！", "莊家是不是出千？"}), lines({"我輸清光了，可不可以借些錢給我？"}),
              commonFarewell()),
        entry(2, "賭你個頭", 5, 20,
              lines({"死莊家．．．", "我贏了！！！", "快把你的頭給了我～～～"}),
              lines({"ＯＨ！", "我的頭子又要破洞了"}), commonLoan(), commonFarewell()),
        entry(3, "賭鬼", 100, 170,
              lines({"咦？？？", "為何贏的不是冥錢？？？", "那叫我何處用？？？"}),
              lines({"咦？", "我沒很花吧！", "又輸？"}), commonLoan(), commonFarewell()),
        entry(4, "賭命", 100, 170,
              lines({"哇！！！", "我終於贏了～～～", "平常是別人向我身上插刀",
                     "這次應該到我插人了吧！！！"}),
              lines({"唉！", "又要給人插刀了～～～"}), commonLoan(), commonFarewell()),
        common(5, "賭痴", 100, 180),
        common(6, "高級文員", 5, 10),
        common(7, "建築工人", 100, 10),
        common(8, "家庭主婦", 100, 20),
        common(9, "問題少年", 90, 10),
        starDeity(),
        common(11, "賭皇", 100, 230),
        common(12, "賭俠", 100, 210),
        common(13, "賭后", 100, 220),
        common(14, "賭垃圾", 50, 20),
        common(15, "賭夜香", 40, 15),
        common(16, "賭米", 30, 10),
        common(17, "賭狂", 100, 90),
        common(18, "過路人", 5, 5),
        common(19, "骰仙明", 100, 250),
    };
}
