// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rounds played from the widest save the reader accepts: the player just below the bank limit
// in chips that fill 16 bits, gamblers at the money ceiling owing the debt limit. Every sum of
// such a round must stay inside 32 bits; scripts/sanitize runs this program under
// UndefinedBehaviorSanitizer, which stops at the first signed overflow.
#include "support/rulesmodel.h"
#include "support/tablefixture.h"

#include "gamblers/loans.h"
#include "game/mdldicora.h"
#include "game/roster.h"
#include "game/savefile.h"
#include "platform/vbwidgets.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr float AlmostOne = 0.99999994f;
// $99,999,900, the most below the bank limit, with the $100 and $1000 counts near 16 bits.
const Wallet WidestWallet{{32759, 32764, 6396}};

using loans::DebtLimit;

using model::face;

// Draws of ComPlay for one seat. A money above $20,000 stakes 100 × Int(200 u): AlmostOne
// gives the largest stake, 19900. The landing point comes last.
std::vector<float> forcedTriple() {
    return {AlmostOne, AlmostOne, 0.3f, 0.7f}; // the top band of any range above 180
}
std::vector<float> blind(const char* code) {
    const std::array<float, 2> bet = model::blindBetDraws(QString::fromLatin1(code));
    return {0.0f, bet[0], bet[1], AlmostOne, 0.3f, 0.7f};
}

struct Seat {
    std::int16_t roster;
    std::int32_t money;
    std::int32_t debt;
    std::int16_t active = True;
};

QString speech(const Gambler& g, int line) {
    return QStringLiteral("say ") + model::speech(g.Name, g.Lines[line]);
}

QString counts(const Wallet& w) {
    return QStringLiteral("%1 %2 %3").arg(w.count[0]).arg(w.count[1]).arg(w.count[2]);
}

} // namespace

class ExtremesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TableFixture> fx;
    frmDicora& t() { return fx->t(); }

    void writeAndResume(const std::vector<Seat>& seats);
    void computersBet(const std::vector<float>& draws);
    void betTwoTenThousands(QWidget* area, const QString& code);
    QStringList throwAndPlayOut(float draw);

private slots:
    void init() { fx = std::make_unique<TableFixture>(TableFixture::Deferred{}); }
    void cleanup() { fx.reset(); }
    void theWidestSaveRepaysAndPaysOutAndBreaksTheBank();
    void theWidestSaveGoesOnAndSavesWhatItReads();
};

// The save as the game writes it, from a game state of its own, then resumed at the table as
// start-up resumes it.
void ExtremesTest::writeAndResume(const std::vector<Seat>& seats) {
    ScriptedRandom unused;
    mdlDicora written{unused};
    written.Characters = rosterCharacters();
    written.HowPeople = static_cast<std::int16_t>(seats.size());
    written.Players[0].Money = static_cast<std::int32_t>(WidestWallet.value());
    for (std::size_t i = 0; i < seats.size(); ++i) {
        written.CastOrder[i] = seats[i].roster;
        Gambler& g = written.Players[i + 1];
        g = written.Characters[static_cast<std::size_t>(seats[i].roster)];
        g.Money = seats[i].money;
        g.Debt = seats[i].debt;
        g.Active = seats[i].active;
    }
    QVERIFY(writeSaveFile(fx->savePath(), encodeSave(captureSave(written, WidestWallet))));

    const std::optional<SaveData> save = readSaveFile(fx->savePath());
    QVERIFY2(save.has_value(), "the reader accepts the widest save");
    fx->game.Resumed = true;
    applySave(fx->game, *save);
    fx->openTable();
    QCOMPARE(counts(t().wallet), counts(WidestWallet));
    QCOMPARE(t().lblTotalMoney->caption(), QStringLiteral("$99999900"));
}

void ExtremesTest::computersBet(const std::vector<float>& draws) {
    fx->random.set(draws);
    QSignalSpy finished(fx->table.get(), &frmDicora::roundStepFinished);
    clickOn(t().cmdGameStart);
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    QCOMPARE(fx->random.used(), draws.size());
}

void ExtremesTest::betTwoTenThousands(QWidget* area, const QString& code) {
    pressOn(t().lblMoney[2]);
    pressOn(t().lblMoney[2]);
    QCOMPARE(t().HandMoney, std::int16_t(20000));
    pressOn(area);
    QCOMPARE(t().Stake[0], std::int16_t(20000));
    QCOMPARE(t().betCode(0), code);
}

// Throws with every draw at the given value, closes every speech, answers a loan request Yes
// and every other box OK, and logs each with the player's money at that moment.
QStringList ExtremesTest::throwAndPlayOut(float draw) {
    fx->random.set({draw});
    QSignalSpy finished(fx->table.get(), &frmDicora::roundStepFinished);
    QStringList log;
    clickOn(t().cmdOpen);
    const bool done = waitUntil([&] {
        if (QMessageBox* box = openBox(0)) {
            const bool question = box->button(QMessageBox::Yes) != nullptr;
            log << QStringLiteral("box %1 | $%2")
                       .arg(box->property("gameText").toString())
                       .arg(t().game.Players[0].Money);
            answerBox(question ? QMessageBox::Yes : QMessageBox::Ok);
        } else if (t().Speaking()) {
            log << QStringLiteral("say ") + t().lblMsg->caption();
            pressOn(t().lblMsg);
        }
        return finished.count() > 0 || t().Ended;
    });
    if (!done)
        log << QStringLiteral("the round did not finish");
    return log;
}

// Six gamblers at the ceiling owing the debt limit. Five force the triple 四四四, the sixth
// bet 圍四 blindly before them; each stakes 19900, and the player stakes 20000 on 圍四. Every
// gambler wins 1,990,000 and is held at the ceiling, then repays 280,000,000, and the player
// wins 2,000,000: $1,781,979,900, the most a round can leave the player with. The bank is
// broken and the save is left as it was.
void ExtremesTest::theWidestSaveRepaysAndPaysOutAndBreaksTheBank() {
    // 職業賭徒 bets blindly; 雲雲星君, 賭皇, 賭俠, 賭后 and 骰仙明 can force a triple.
    const std::vector<std::int16_t> cast{0, 10, 11, 12, 13, 19};
    std::vector<Seat> seats;
    for (std::int16_t roster : cast)
        seats.push_back({roster, MoneyCeiling, DebtLimit});
    writeAndResume(seats);
    if (QTest::currentTestFailed())
        return;
    const QByteArray written = readAll(fx->savePath());

    std::vector<float> draws{face(4), face(1), face(2)};
    const std::vector<float> first = blind("R4");
    draws.insert(draws.end(), first.begin(), first.end());
    for (int seat = 2; seat <= 6; ++seat) {
        const std::vector<float> forced = forcedTriple();
        draws.insert(draws.end(), forced.begin(), forced.end());
    }
    computersBet(draws);
    QCOMPARE(t().Dice, (DiceRoll{4, 4, 4}));
    QStringList wealth;
    for (int seat = 1; seat <= 6; ++seat) {
        const Gambler& g = fx->game.Players[seat];
        QCOMPARE(t().betCode(seat), QStringLiteral("R4"));
        QCOMPARE(t().Stake[seat], std::int16_t(19900));
        QCOMPARE(g.Money, 2147463700);
        wealth << g.Name + QStringLiteral("：＄2147483600");
    }
    QCOMPARE(t().wealthListing(), wealth.join(QChar(13)));
    betTwoTenThousands(t().lblR[3], QStringLiteral("R4"));

    const QStringList log = throwAndPlayOut(0.0f);
    QStringList expected;
    std::int64_t player = 99979900;
    for (int seat = 1; seat <= 6; ++seat) {
        const Gambler& g = fx->game.Players[seat];
        player += DebtLimit;
        expected << speech(g, 0)
                 << QStringLiteral("box %1還回＄280000000給你 | $%2").arg(g.Name).arg(player);
    }
    expected << QStringLiteral("box 你已破台了，在V3.0版時會加入破台畫面的 | $1781979900");
    QCOMPARE(log, expected);

    QVERIFY(t().Ended);
    QCOMPARE(t().lblState->caption(), QStringLiteral("你賺了$1980000"));
    QCOMPARE(fx->game.Players[0].Money, 1781979900);
    QCOMPARE(t().lblTotalMoney->caption(), QStringLiteral("$1781979900"));
    // 6 × 28,000 $10000 chips repaid and 200 won, on top of the 6394 left after the bet.
    QCOMPARE(counts(t().wallet), QStringLiteral("32759 32764 174594"));
    QCOMPARE(t().wallet.value(), std::int64_t{1781979900});
    for (int seat = 1; seat <= 6; ++seat) {
        const Gambler& g = fx->game.Players[seat];
        QCOMPARE(g.Money, MoneyCeiling - DebtLimit);
        QCOMPARE(g.Debt, 0);
        QCOMPARE(g.Active, True);
    }
    QCOMPARE(readAll(fx->savePath()), written);
}

// From the widest save the game goes on: 骰仙明 at the ceiling forces 二二二 and wins, held at
// the ceiling; 職業賭徒 and 賭皇 at the ceiling lose 19900 each, and 職業賭徒 repays $14,000;
// 賭鬼 owes the debt limit and loses its last $100: it has no room for another loan and leaves
// without asking; 賭痴 owes one loan less, loses its last $100, asks and is lent the last loan
// up to the limit; 賭后 left long ago at the ceiling owing the limit. The player loses 20000
// on 大, so the game goes on and saves, and the reader takes the save back exactly.
void ExtremesTest::theWidestSaveGoesOnAndSavesWhatItReads() {
    writeAndResume({{19, MoneyCeiling, 0},
                    {0, MoneyCeiling, loans::LoanOwed},
                    {11, MoneyCeiling, 0},
                    {3, 100, DebtLimit},
                    {5, 100, DebtLimit - loans::LoanOwed},
                    {13, MoneyCeiling, DebtLimit, False}});
    if (QTest::currentTestFailed())
        return;

    std::vector<float> draws{face(2), face(5), face(6)};
    for (const std::vector<float>& seat :
         {forcedTriple(), blind("N5"), blind("N6"), blind("N2"), blind("N1")})
        draws.insert(draws.end(), seat.begin(), seat.end());
    computersBet(draws);
    QCOMPARE(t().Dice, (DiceRoll{2, 2, 2}));
    const std::array<std::int16_t, 7> stakes{0, 19900, 19900, 19900, 100, 100, 0};
    for (int seat = 1; seat <= 6; ++seat)
        QCOMPARE(t().Stake[seat], stakes[seat]);
    betTwoTenThousands(t().lblBig, QStringLiteral("B"));

    const QStringList log = throwAndPlayOut(AlmostOne);
    const auto& p = fx->game.Players;
    const QStringList expected{
        speech(p[1], 3), speech(p[2], 7), QStringLiteral("box 職業賭徒還回＄14000給你 | $99993900"),
        speech(p[3], 7), speech(p[4], 7), speech(p[5], 7),
        speech(p[4], 9), speech(p[5], 8), QStringLiteral("box 借嗎？ | $99993900"),
    };
    QCOMPARE(log, expected);
    QVERIFY(!t().Ended);
    QCOMPARE(t().lblState->caption(), QStringLiteral("你輸了$20000"));
    QCOMPARE(t().lblTotalMoney->caption(), QStringLiteral("$99983900"));

    // The $1000 count passed 16 bits by the repayment, and ten of them became a $10000 chip
    // for the save.
    const SaveData expectedSave{99983900,
                                {32759, 32758, 6395},
                                {{19, MoneyCeiling, 0, True},
                                 {0, MoneyCeiling - 19900 - 14000, 0, True},
                                 {11, MoneyCeiling - 19900, 0, True},
                                 {3, 0, DebtLimit, False},
                                 {5, 10000, DebtLimit, True},
                                 {13, MoneyCeiling, DebtLimit, False}}};
    const std::optional<SaveData> saved = readSaveFile(fx->savePath());
    QVERIFY2(saved.has_value(), "the reader accepts what the game wrote");
    QCOMPARE(saved->money, expectedSave.money);
    QCOMPARE(saved->chips, expectedSave.chips);
    QCOMPARE(saved->seats.size(), expectedSave.seats.size());
    for (std::size_t i = 0; i < expectedSave.seats.size(); ++i) {
        const SaveSeat& s = saved->seats[i];
        const SaveSeat& e = expectedSave.seats[i];
        QVERIFY2(s == e, qPrintable(QStringLiteral("seat %1: %2 $%3 debt %4 active %5")
                                        .arg(i + 1)
                                        .arg(s.rosterIndex)
                                        .arg(s.money)
                                        .arg(s.debt)
                                        .arg(s.active)));
    }
}

QTEST_MAIN(ExtremesTest)
#include "tst_extremes.moc"
