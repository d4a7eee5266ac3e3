// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loans at the table: a broke gambler asks for $10,000 or leaves, the player pays in chips,
// and a gambler repays its whole debt once its money is more than it owes.
#include "support/rulesmodel.h"
#include "support/tablefixture.h"

#include "gamblers/loans.h"
#include "game/mdldicora.h"
#include "platform/vbwidgets.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <qcoro/qcorotask.h>

namespace {

// The largest float below 1, so it is the top draw for any range; the rows read it as 99 for a
// range of 100.
constexpr float AlmostOne = 0.99999994f;

using Counts = QList<int>; // $100, $1000, $10000

// Builds a Wallet whose count array keeps the three counts in the same order, starting with $100.
Wallet walletOf(const Counts& c) {
    return Wallet{{c[0], c[1], c[2]}};
}

Counts countsOf(const Wallet& w) {
    return {w.count[0], w.count[1], w.count[2]};
}

// Reads the counts the table shows. It drops the first character of each lblMoneyX caption and
// parses the rest as an integer, so a wallet whose captions were never refreshed fails a
// comparison with countsOf.
Counts captionsOf(const frmDicora& t) {
    Counts counts;
    for (const VbLabel* label : t.lblMoneyX)
        counts << label->caption().mid(1).toInt();
    return counts;
}

// Gives the player these chips, with the money and the captions to match.
void giveThePlayer(frmDicora& t, const Counts& counts) {
    t.wallet = walletOf(counts);
    // Money is taken from the wallet's value, so chips and Money agree from the start; e.g. {20,
    // 8, 1} gives 2000 + 8000 + 10000 = 20000.
    t.game.Players[0].Money = static_cast<std::int32_t>(t.wallet.value());
    t.game.Players[0].Winnings = 0;
    t.TotalMoney(0);
}

// The text shown when gambler g says its line number `line`. These tests use 7 for a loss, 8 for
// the request and 9 for the farewell.
QString speech(const Gambler& g, int line) {
    return model::speech(g.Name, g.Lines[line]);
}

bool noBoxOpen() {
    return openBox(100) == nullptr;
}

// The loan question's text; every test that answers a loan box compares the box's text with it.
const QString AskText = QString::fromUtf8("借嗎？");

} // namespace

// Each slot builds its own TableFixture, so no table state passes from one case to the next; each
// _data slot feeds the slot of the same name through QFETCH.
class tst_loans : public QObject {
    Q_OBJECT

private slots:
    void theLoanIsPaidInChips_data();
    void theLoanIsPaidInChips();
    void aSecondLoanAddsToTheDebt();
    void aRefusedLoanChangesNothing_data();
    void aRefusedLoanChangesNothing();
    void closingTheTableDuringTheQuestionLendsNothing();
    void onlyAGamblerWithADrawOfFifteenAsksARichPlayer_data();
    void onlyAGamblerWithADrawOfFifteenAsksARichPlayer();
    void aRefusedGamblerSaysFarewellAndLeaves();
    void aDebtWithNoRoomForAnotherLoanLeavesWithoutAsking_data();
    void aDebtWithNoRoomForAnotherLoanLeavesWithoutAsking();
    void aGamblerRepaysOnlyWhenItsMoneyIsMoreThanItsDebt_data();
    void aGamblerRepaysOnlyWhenItsMoneyIsMoreThanItsDebt();
    void severalBrokeGamblersAskOrLeaveInSeatOrder();
};

// The rows show the order in which the $10,000 is paid: a $10000 chip if there is one, else ten
// $1000 chips, else every $1000 chip and $100 chips for the rest. For example, {80, 3, 0} pays 3 ×
// $1000 and 70 × $100, which leaves 10 × $100.
void tst_loans::theLoanIsPaidInChips_data() {
    QTest::addColumn<Counts>("before");
    QTest::addColumn<Counts>("after");
    QTest::newRow("one $10000 chip") << Counts{20, 8, 1} << Counts{20, 8, 0};
    QTest::newRow("a $10000 chip before $1000 chips") << Counts{0, 15, 2} << Counts{0, 15, 1};
    QTest::newRow("ten of twelve $1000 chips") << Counts{5, 12, 0} << Counts{5, 2, 0};
    QTest::newRow("exactly ten $1000 chips") << Counts{3, 10, 0} << Counts{3, 0, 0};
    QTest::newRow("three $1000 chips and 80 $100") << Counts{80, 3, 0} << Counts{10, 0, 0};
    QTest::newRow("no $1000 chip") << Counts{120, 0, 0} << Counts{20, 0, 0};
}

void tst_loans::theLoanIsPaidInChips() {
    QFETCH(Counts, before);
    QFETCH(Counts, after);
    // Two gamblers are seated, and the borrower is the one in seat 2.
    TableFixture fx(2);
    frmDicora& t = fx.t();
    giveThePlayer(t, before);
    const std::int32_t money = t.game.Players[0].Money;
    Gambler& borrower = t.game.Players[2];
    // With no money of its own, the borrower ends holding exactly the $10,000 lent.
    borrower.Money = 0;
    t.game.Players[0].Winnings = 3000; // left from the round; the loan must not pay it again

    // The coroutine runs until it waits for the player's press on the speech panel, so the checks
    // below see its state midway.
    QCoro::Task<bool> asking = t.CanYouLendMoney(2);
    // The request is read first; the question comes only once the panel is closed.
    QCOMPARE(t.Speaking(), true);
    QCOMPARE(t.lblMsg->caption(), speech(borrower, 8));
    QVERIFY(noBoxOpen());
    pressOn(t.lblMsg);
    QCOMPARE(answerBox(QMessageBox::Yes), AskText);
    // The task finishes on the event loop after the answer, so it is waited for rather than read
    // at once.
    QVERIFY(waitUntil([&] { return asking.isReady(); }));
    QCOMPARE(QCoro::waitFor(asking), true);

    QCOMPARE(countsOf(t.wallet), after);
    QCOMPARE(captionsOf(t), after);
    // Money drops by the loan and still equals the wallet's value, so chips and total do not drift
    // apart.
    QCOMPARE(t.game.Players[0].Money, money - 10000);
    QCOMPARE(std::int64_t(t.game.Players[0].Money), t.wallet.value());
    QCOMPARE(t.lblTotalMoney->caption(), QStringLiteral("$%1").arg(money - 10000));
    QCOMPARE(t.game.Players[0].Winnings, 0);
    QCOMPARE(borrower.Money, 10000);
    // $10,000 lent is owed as $14,000.
    QCOMPARE(borrower.Debt, 14000);
    QCOMPARE(borrower.Active, True);
    QCOMPARE(t.Speaking(), false);
}

void tst_loans::aSecondLoanAddsToTheDebt() {
    // One gambler, already owing one loan; the player holds three $10000 chips, $30,000.
    TableFixture fx(1);
    frmDicora& t = fx.t();
    giveThePlayer(t, {0, 0, 3});
    t.game.Players[1].Money = 0;
    t.game.Players[1].Debt = 14000;
    QCoro::Task<bool> asking = t.CanYouLendMoney(1);
    pressOn(t.lblMsg);
    answerBox(QMessageBox::Yes);
    QVERIFY(waitUntil([&] { return asking.isReady(); }));
    QCOMPARE(QCoro::waitFor(asking), true);
    // The second loan adds another $14,000 to the $14,000 owed rather than replacing it, and the
    // player is left with 30000 - 10000 = 20000.
    QCOMPARE(t.game.Players[1].Debt, 28000);
    QCOMPARE(t.game.Players[1].Money, 10000);
    QCOMPARE(t.game.Players[0].Money, 20000);
}

void tst_loans::aRefusedLoanChangesNothing_data() {
    QTest::addColumn<QString>("refusal");
    QTest::newRow("No") << QStringLiteral("No");
    // Any answer but Yes is a no: Escape and a close request answer the question as No does.
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("close request") << QStringLiteral("close request");
}

void tst_loans::aRefusedLoanChangesNothing() {
    QFETCH(QString, refusal);
    TableFixture fx(1);
    frmDicora& t = fx.t();
    giveThePlayer(t, {20, 8, 1});
    t.game.Players[0].Winnings = 500;
    t.game.Players[1].Money = 0;
    t.game.Players[1].Debt = 14000;
    QCoro::Task<bool> asking = t.CanYouLendMoney(1);
    pressOn(t.lblMsg);
    // Only No goes through answerBox. The other refusals find the box themselves, check its
    // gameText property and then act on it directly.
    if (refusal == QStringLiteral("No")) {
        QCOMPARE(answerBox(QMessageBox::No), AskText);
    } else {
        QMessageBox* box = openBox();
        QVERIFY(box);
        QCOMPARE(box->property("gameText").toString(), AskText);
        if (refusal == QStringLiteral("Escape"))
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        else
            QVERIFY(requestClose(box));
    }
    QVERIFY(waitUntil([&] { return asking.isReady(); }));
    // The task yields false for every refusal. Below, nothing has moved: the chips, Money of
    // 20000, the Winnings of 500, and the gambler's money and debt.
    QCOMPARE(QCoro::waitFor(asking), false);
    QVERIFY(noBoxOpen());
    QCOMPARE(countsOf(t.wallet), (Counts{20, 8, 1}));
    QCOMPARE(t.game.Players[0].Money, 20000);
    QCOMPARE(t.game.Players[0].Winnings, 500);
    QCOMPARE(t.game.Players[1].Money, 0);
    QCOMPARE(t.game.Players[1].Debt, 14000);
    QCOMPARE(t.game.Players[1].Active, True); // leaving is LendMoney's business
}

// Closing the table while the question is showing sets Ended. A Yes given afterwards still lends
// nothing, and the task yields false.
void tst_loans::closingTheTableDuringTheQuestionLendsNothing() {
    TableFixture fx(1);
    frmDicora& t = fx.t();
    giveThePlayer(t, {0, 0, 2});
    t.game.Players[1].Money = 0;
    QCoro::Task<bool> asking = t.CanYouLendMoney(1);
    pressOn(t.lblMsg);
    QVERIFY(openBox());
    t.close();
    QVERIFY(t.Ended);
    answerBox(QMessageBox::Yes);
    QVERIFY(waitUntil([&] { return asking.isReady(); }));
    QCOMPARE(QCoro::waitFor(asking), false);
    QCOMPARE(countsOf(t.wallet), (Counts{0, 0, 2}));
    QCOMPARE(t.game.Players[1].Debt, 0);
    QCOMPARE(t.game.Players[1].Money, 0);
}

// By the rows, a gambler asks only when two things hold. Its draw times LoanRange, cut to a whole
// number, must reach 15, and the player must hold more than $10,000. For example, 16 × AlmostOne
// cuts to 15 and asks, while 15 × AlmostOne cuts to 14 and does not.
void tst_loans::onlyAGamblerWithADrawOfFifteenAsksARichPlayer_data() {
    QTest::addColumn<int>("loanRange");
    QTest::addColumn<float>("draw");
    QTest::addColumn<Counts>("playerChips");
    QTest::addColumn<bool>("asks");
    QTest::newRow("range 100, draw 99") << 100 << AlmostOne << Counts{0, 0, 2} << true;
    QTest::newRow("range 100, draw 15") << 100 << 0.15f << Counts{0, 0, 2} << true;
    QTest::newRow("range 100, draw 14") << 100 << 0.14f << Counts{0, 0, 2} << false;
    QTest::newRow("range 16 reaches 15") << 16 << AlmostOne << Counts{0, 0, 2} << true;
    QTest::newRow("range 15 never asks") << 15 << AlmostOne << Counts{0, 0, 2} << false;
    // Even a player with $90,000 is not asked when the range is 5.
    QTest::newRow("range 5 never asks") << 5 << AlmostOne << Counts{0, 0, 9} << false;
    QTest::newRow("player at exactly 10000") << 100 << AlmostOne << Counts{0, 0, 1} << false;
    // 20 × $100 + 8 × $1000 is $10,000, the same as one $10000 chip: the kind of chips does not
    // matter, only the sum.
    QTest::newRow("player at 10000 in small chips")
        << 100 << AlmostOne << Counts{20, 8, 0} << false;
    // $10,100 is just above the bar, so this gambler asks.
    QTest::newRow("player at 10100") << 100 << AlmostOne << Counts{1, 0, 1} << true;
}

void tst_loans::onlyAGamblerWithADrawOfFifteenAsksARichPlayer() {
    QFETCH(int, loanRange);
    QFETCH(float, draw);
    QFETCH(Counts, playerChips);
    QFETCH(bool, asks);
    TableFixture fx(1);
    frmDicora& t = fx.t();
    giveThePlayer(t, playerChips);
    Gambler& gambler = t.game.Players[1];
    gambler.LoanRange = static_cast<std::int16_t>(loanRange);
    gambler.Money = 0;
    // The one draw the gambler takes; used() checks below that exactly one is taken whether or not
    // it asks.
    fx.random.set({draw});

    QCoro::Task<> lending = t.LendMoney(1);
    QCOMPARE(fx.random.used(), std::size_t{1});
    QCOMPARE(t.Speaking(), true);
    // A gambler that does not ask says farewell at once. The task is already finished, no box
    // opens, the gambler is made inactive and the player's chips stay.
    if (!asks) {
        QCOMPARE(t.lblMsg->caption(), speech(gambler, 9));
        QVERIFY(lending.isReady());
        QVERIFY(noBoxOpen());
        QCOMPARE(gambler.Active, False);
        QCOMPARE(countsOf(t.wallet), playerChips);
        return;
    }
    QCOMPARE(t.lblMsg->caption(), speech(gambler, 8));
    QCOMPARE(gambler.Active, True);
    pressOn(t.lblMsg);
    QCOMPARE(answerBox(QMessageBox::Yes), AskText);
    QVERIFY(waitUntil([&] { return lending.isReady(); }));
    QCOMPARE(gambler.Active, True);
    QCOMPARE(gambler.Money, 10000);
    QCOMPARE(gambler.Debt, 14000);
    QCOMPARE(t.Speaking(), false); // no farewell after a loan
}

// Through LendMoney a refusal ends in the farewell line and the gambler leaving, unlike
// CanYouLendMoney alone; seat 1 stays untouched.
void tst_loans::aRefusedGamblerSaysFarewellAndLeaves() {
    TableFixture fx(2);
    frmDicora& t = fx.t();
    giveThePlayer(t, {0, 0, 5});
    Gambler& gambler = t.game.Players[2];
    gambler.LoanRange = 100;
    gambler.Money = 0;
    // Half of a range of 100 is well past 15, so the gambler asks.
    fx.random.set({0.5f});
    QCoro::Task<> lending = t.LendMoney(2);
    QCOMPARE(t.lblMsg->caption(), speech(gambler, 8));
    pressOn(t.lblMsg);
    QCOMPARE(answerBox(QMessageBox::No), AskText);
    QVERIFY(waitUntil([&] { return lending.isReady(); }));
    QCOMPARE(t.Speaking(), true);
    QCOMPARE(t.lblMsg->caption(), speech(gambler, 9));
    QCOMPARE(gambler.Active, False);
    QCOMPARE(gambler.Debt, 0);
    QCOMPARE(countsOf(t.wallet), (Counts{0, 0, 5}));
    QCOMPARE(t.game.Players[1].Active, True);
}

// DebtLimit - LoanOwed leaves room for exactly one more loan, which lands the debt on DebtLimit;
// at DebtLimit there is none.
void tst_loans::aDebtWithNoRoomForAnotherLoanLeavesWithoutAsking_data() {
    QTest::addColumn<int>("debt");
    QTest::addColumn<bool>("asks");
    QTest::newRow("one loan below the limit asks and reaches it")
        << loans::DebtLimit - loans::LoanOwed << true;
    QTest::newRow("at the limit leaves") << loans::DebtLimit << false;
}

// A gambler whose draw and player would make it ask, but whose debt has no room for another
// $14,000: the draw is taken as always, and it says farewell as one that does not ask.
void tst_loans::aDebtWithNoRoomForAnotherLoanLeavesWithoutAsking() {
    QFETCH(int, debt);
    QFETCH(bool, asks);
    TableFixture fx(1);
    frmDicora& t = fx.t();
    giveThePlayer(t, {0, 0, 5});
    Gambler& gambler = t.game.Players[1];
    gambler.LoanRange = 100;
    gambler.Money = 0;
    gambler.Debt = debt;
    // The highest draw, so only the debt can stop the asking.
    fx.random.set({AlmostOne});

    QCoro::Task<> lending = t.LendMoney(1);
    QCOMPARE(fx.random.used(), std::size_t{1});
    QCOMPARE(t.Speaking(), true);
    if (!asks) {
        QCOMPARE(t.lblMsg->caption(), speech(gambler, 9));
        QVERIFY(lending.isReady());
        QVERIFY(noBoxOpen());
        QCOMPARE(gambler.Active, False);
        QCOMPARE(gambler.Debt, debt);
        QCOMPARE(gambler.Money, 0);
        QCOMPARE(countsOf(t.wallet), (Counts{0, 0, 5}));
        // The player's five $10000 chips are untouched.
        QCOMPARE(t.game.Players[0].Money, 50000);
        return;
    }
    QCOMPARE(t.lblMsg->caption(), speech(gambler, 8));
    pressOn(t.lblMsg);
    QCOMPARE(answerBox(QMessageBox::Yes), AskText);
    QVERIFY(waitUntil([&] { return lending.isReady(); }));
    QCOMPARE(gambler.Active, True);
    QCOMPARE(gambler.Debt, loans::DebtLimit);
    QCOMPARE(gambler.Money, 10000);
    // The loan took one $10000 chip.
    QCOMPARE(countsOf(t.wallet), (Counts{0, 0, 4}));
}

// A repayment needs money strictly above the debt after the round. 14100 - 100 lost = 14000 only
// equals the debt, so the debt is kept. 14000 + 100 won = 14100 repays 14000 and keeps 100; the
// player then holds 10100 + 14000 = 24100, as 21 × $100, 12 × $1000 and one $10000.
void tst_loans::aGamblerRepaysOnlyWhenItsMoneyIsMoreThanItsDebt_data() {
    QTest::addColumn<int>("moneyBefore");
    QTest::addColumn<int>("debt");
    QTest::addColumn<float>("bigOrSmall"); // 0.5 Big, which loses on 1, 1, 4; 0.0 Small, wins
    QTest::addColumn<bool>("repays");
    QTest::addColumn<int>("moneyAfter");
    QTest::addColumn<Counts>("playerChipsAfter");
    // The player starts with 20, 8 and 0 chips and wins $100 on Small.
    QTest::newRow("exactly the debt keeps it")
        << 14100 << 14000 << 0.5f << false << 14000 << Counts{21, 8, 0};
    QTest::newRow("100 above the debt repays and keeps 100")
        << 14000 << 14000 << 0.0f << true << 100 << Counts{21, 12, 1};
    // Both loans go back in one repayment of 28000: the player ends with 10100 + 28000 = 38100, as
    // {21, 16, 2}.
    QTest::newRow("two loans repaid at once")
        << 28000 << 28000 << 0.0f << true << 100 << Counts{21, 16, 2};
}

void tst_loans::aGamblerRepaysOnlyWhenItsMoneyIsMoreThanItsDebt() {
    QFETCH(int, moneyBefore);
    QFETCH(int, debt);
    QFETCH(float, bigOrSmall);
    QFETCH(bool, repays);
    QFETCH(int, moneyAfter);
    QFETCH(Counts, playerChipsAfter);
    TableFixture fx(1, {3, 0, 1, 2, 4, 5, 6, 7, 8, 9}); // 賭鬼
    frmDicora& t = fx.t();
    // The first step counted follows 開始 and places the bets; the second follows 開 and settles the
    // round.
    QSignalSpy finished(&t, &frmDicora::roundStepFinished);
    Gambler& gambler = t.game.Players[1];
    gambler.Money = moneyBefore;
    gambler.Debt = debt;

    // Dice 1, 1, 4; the gambler bets $100 blindly on Big or Small.
    fx.random.set({0.0f, 0.0f, 0.5f, 0.0f, 0.5f, bigOrSmall, 0.0f, 0.5f, 0.5f});
    clickOn(t.cmdGameStart);
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    QCOMPARE(t.Stake[1], std::int16_t{100});
    // The player puts one $100 chip on Small, which the captions already show as 19 $100 chips.
    pressOn(t.lblMoney[0]);
    pressOn(t.lblSmall);
    const Counts shownBefore = captionsOf(t);
    QCOMPARE(shownBefore, (Counts{19, 8, 0}));

    fx.random.set({0.5f});
    clickOn(t.cmdOpen);
    QVERIFY(waitUntil([&] { return t.Speaking(); }));
    pressOn(t.lblMsg);
    if (repays) {
        QMessageBox* box = openBox();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString::fromUtf8("骰局"));
        // While the box shows, the money has moved and the debt is still owed; the wallet
        // holds the chips, but its captions wait for the player's settlement.
        QCOMPARE(gambler.Money, moneyAfter);
        QCOMPARE(gambler.Debt, debt);
        // 10000 less the $100 still on Small, plus the repayment; e.g. 9900 + 14000 = 23900.
        QCOMPARE(t.game.Players[0].Money, 9900 + debt);
        QCOMPARE(captionsOf(t), shownBefore);
        // The total caption still reads $10000 until the player's settlement refreshes it.
        QCOMPARE(t.lblTotalMoney->caption(), QStringLiteral("$10000"));
        QCOMPARE(answerBox(), QString::fromUtf8("賭鬼還回＄%1給你").arg(debt));
    }
    QVERIFY(waitUntil([&] { return finished.count() == 2; }));
    QVERIFY(noBoxOpen());

    QCOMPARE(gambler.Money, moneyAfter);
    QCOMPARE(gambler.Debt, repays ? 0 : debt);
    QCOMPARE(gambler.Active, True);
    QCOMPARE(countsOf(t.wallet), playerChipsAfter);
    QCOMPARE(captionsOf(t), playerChipsAfter);
    QCOMPARE(std::int64_t(t.game.Players[0].Money), t.wallet.value());
    // The $100 win makes 10100, plus the repayment when there is one.
    QCOMPARE(t.game.Players[0].Money, 10100 + (repays ? debt : 0));
}

void tst_loans::severalBrokeGamblersAskOrLeaveInSeatOrder() {
    TableFixture fx(3, {3, 4, 5, 0, 1, 2, 6, 7, 8, 9}); // 賭鬼, 賭命, 賭痴
    frmDicora& t = fx.t();
    QSignalSpy finished(&t, &frmDicora::roundStepFinished);
    giveThePlayer(t, {20, 8, 3});
    for (int seat = 1; seat <= 3; ++seat)
        t.game.Players[seat].Money = 100;
    // Seat 2's range of 5 can never reach 15, so it leaves without asking.
    t.game.Players[2].LoanRange = 5;

    // Dice 1, 1, 4; each gambler stakes its last $100 on Big and loses it.
    fx.random.set({0.0f, 0.0f, 0.5f,                     // the dice
                   0.0f, 0.5f, 0.5f, 0.3f, 0.5f, 0.5f,   // seat 1
                   0.0f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f,   // seat 2
                   0.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f}); // seat 3
    clickOn(t.cmdGameStart);
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    pressOn(t.lblMoney[0]);
    pressOn(t.lblSmall);

    // Lose lines (line 7 on the highest draw), then the loan draws: 99 for a range of 100.
    fx.random.set({AlmostOne});
    clickOn(t.cmdOpen);
    // Yes answers seat 1's question and No answers seat 3's. Seat 2 is never asked, so two answers
    // are enough and both must be used.
    QList<QMessageBox::StandardButton> answers{QMessageBox::Yes, QMessageBox::No};
    QStringList log;
    // Each pass waits for the next thing the round needs. A box is answered with the next answer;
    // a speech is logged with the table's height and pressed to go on. The loop ends when the
    // second round step finishes.
    while (finished.count() < 2) {
        QVERIFY(waitUntil([&] {
            return finished.count() == 2 || t.Speaking() ||
                   QApplication::activeModalWidget() != nullptr;
        }));
        if (finished.count() == 2)
            break;
        if (QApplication::activeModalWidget() != nullptr) {
            QVERIFY(!answers.isEmpty());
            log << QStringLiteral("box ") + answerBox(answers.takeFirst());
        } else {
            log << t.lblMsg->caption() + QStringLiteral(" @%1").arg(t.clientHeight());
            pressOn(t.lblMsg);
        }
    }

    // Every speech is expected while the table is at FullHeight.
    const auto said = [&](int seat, int line) {
        return speech(t.game.Players[seat], line) +
               QStringLiteral(" @%1").arg(frmDicora::FullHeight);
    };
    // All the lose lines come first in seat order, then each broke gambler in turn. Seat 1 asks
    // and is lent, seat 2 says farewell, and seat 3 asks, is refused and says farewell.
    const QStringList expected{said(1, 7), said(2, 7),       said(3, 7),
                               said(1, 8), "box " + AskText, said(2, 9),
                               said(3, 8), "box " + AskText, said(3, 9)};
    QCOMPARE(log, expected);
    QVERIFY(answers.isEmpty());

    QCOMPARE(t.game.Players[1].Active, True);
    QCOMPARE(t.game.Players[1].Money, 10000);
    QCOMPARE(t.game.Players[1].Debt, 14000);
    for (int seat : {2, 3}) {
        QCOMPARE(t.game.Players[seat].Active, False);
        QCOMPARE(t.game.Players[seat].Money, 0);
        QCOMPARE(t.game.Players[seat].Debt, 0);
    }
    // 40000 - 100 staked + 200 returned - 10000 lent = 30100, held as {21, 8, 2}.
    QCOMPARE(countsOf(t.wallet), (Counts{21, 8, 2}));
    QCOMPARE(t.game.Players[0].Money, 30100);
    // Once no one speaks, the table is back at TableOnlyHeight.
    QCOMPARE(t.clientHeight(), int(frmDicora::TableOnlyHeight));
    // Only the gambler who stayed is listed now.
    QCOMPARE(t.wealthListing(), t.game.Players[1].Name + QString::fromUtf8("：＄10000"));
}

QTEST_MAIN(tst_loans)
#include "tst_loans.moc"
