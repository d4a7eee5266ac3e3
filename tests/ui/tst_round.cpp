// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/phases.h"
#include "support/rulesmodel.h"
#include "support/tablefixture.h"

#include "game/savefile.h"
#include "help/frmhelp.h"
#include "platform/vbwidgets.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

using model::face;

// Each of the five buttons shown or hidden, on or off, as the phase has it.
void checkPhase(frmDicora& t, RoundPhase phase) {
    // buttonProblems returns one entry per button that is out of step with the phase, so joining
    // them with "; " makes a failure list every mismatch at once rather than only the first.
    const QStringList problems = buttonProblems(t, phase);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

// Takes chips worth the stake ($100 chips) and drops them on an area.
void bet(frmDicora& t, int stake, QWidget* area) {
    // Presses the $100 chip stake / 100 times, so 500 is five presses. With a stake that is not a
    // multiple of 100 the remainder is dropped and the comparison below fails.
    for (int i = 0; i < stake / 100; ++i)
        pressOn(t.lblMoney[0]);
    // The hand is checked before it is dropped, so a refused chip press fails here instead of
    // showing up later as a wrong payout.
    QCOMPARE(int(t.HandMoney), stake);
    pressOn(area);
}

// Throws and plays the round to its end, closing every speech and answering every box
// (a loan request is refused).
void throwAndFinish(TableFixture& fx) {
    // The spy is made before the click so that a step finishing during the click is still counted.
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    clickOn(fx.t().cmdOpen);
    QVERIFY(waitUntil([&] {
        if (fx.t().Speaking())
            pressOn(fx.t().lblMsg);
        // A box with more than one button is the loan request and is refused with No; a box with
        // one button is acknowledged with Ok.
        if (QMessageBox* box = openBox(0))
            box->done(box->buttons().size() > 1 ? QMessageBox::No : QMessageBox::Ok);
        // Stops on the first finished step or on the game ending, because a round that ends the
        // game may never emit roundStepFinished.
        return finished.count() > 0 || fx.t().Ended;
    }));
}

} // namespace

// Each slot builds its own TableFixture. As the seat loops below show, the fixture's number is the
// count of computer gamblers seated, and with no number none is seated.
class RoundTest : public QObject {
    Q_OBJECT

private slots:
    void theButtonsFollowThePhasesOfARound();
    void theThrowIsRefusedWithChipsInHandBeforeNoBet();
    void theThrowIsRefusedWithoutABet();
    void aWonRoundPaysAndSaves();
    void aLostRoundKeepsTheChipsAndSaves();
    void theRollChangesTheFaces29TimesAndRevealsTheDrawnDice();
    void theWindowGrowsForTheTalkAndShrinksAfter();
    void aDoubleClickOnADisabledButtonClosesTwoSpeechesInTurn();
    void aKeyNeverPressesAButtonTheRoundHasHidden_data();
    void aKeyNeverPressesAButtonTheRoundHasHidden();
    void losingEverythingEndsTheGameWithoutSaving();
    void breakingTheBankEndsTheGameWithoutSaving();
    void justUnderTheBankLimitTheGameGoesOn();
    void closingDuringTheRollKeepsTheSaveOfTheRoundBefore();
    void aSaveThatCannotBeWrittenIsReportedAndPlayGoesOn();
    void aSavedGameResumesWithTheSameChips();
};

void RoundTest::theButtonsFollowThePhasesOfARound() {
    // One gambler, so the round has a computers' betting phase and a speech to close.
    TableFixture fx(1);
    frmDicora& t = fx.t();
    checkPhase(t, RoundPhase::BetweenRounds);
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    clickOn(t.cmdGameStart);
    // The gambler's chip is in flight: the round start waits for it.
    QCOMPARE(t.MoveDone, false);
    checkPhase(t, RoundPhase::ComputersBetting);
    // The first finished step is the end of the computers' betting; the second, awaited below, is
    // the end of the round.
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    checkPhase(t, RoundPhase::PlayersBetting);
    QCOMPARE(t.lblState->caption(), QStringLiteral("電腦下注完畢："));
    bet(t, 100, t.lblBig);
    clickOn(t.cmdOpen);
    checkPhase(t, RoundPhase::Throw);
    // The roll timer is already running when the click returns, so the Throw phase is checked
    // while the dice are rolling.
    QVERIFY(t.tmrShowRnd->isActive());
    // Through the talk, too.
    QVERIFY(waitUntil([&] { return t.Speaking(); }));
    checkPhase(t, RoundPhase::Throw);
    // While the computer speaks, the window is at its full height with the talk area showing.
    QCOMPARE(t.clientHeight(), frmDicora::FullHeight);
    QCOMPARE(t.lblState->caption(), QStringLiteral("電腦說話中："));
    pressOn(t.lblMsg);
    // Refuses any loan box and closes any further speech until the round's second step finishes.
    QVERIFY(waitUntil([&] {
        if (QMessageBox* box = openBox(0))
            box->done(QMessageBox::No);
        if (t.Speaking())
            pressOn(t.lblMsg);
        return finished.count() == 2;
    }));
    checkPhase(t, RoundPhase::BetweenRounds);
    // Both the player's chip image (seat 0) and the gambler's (seat 1) are cleared once the round
    // is over.
    for (int seat = 0; seat <= 1; ++seat)
        QVERIFY(t.imgMoney[seat]->isHidden());
}

void RoundTest::theThrowIsRefusedWithChipsInHandBeforeNoBet() {
    TableFixture fx;
    frmDicora& t = fx.t();
    startRound(fx);
    // Picks up one $1000 chip, leaving HandMoney at 1000 with nothing placed on the table.
    pressOn(t.lblMoney[1]);
    clickOn(t.cmdOpen);
    QCOMPARE(answerBox(), QStringLiteral("請先放下手上之籌碼！"));
    checkPhase(t, RoundPhase::PlayersBetting);
    // The refusal keeps the roll from starting.
    QVERIFY(!t.tmrShowRnd->isActive());
    QCOMPARE(t.HandMoney, std::int16_t(1000));
    // With a bet on the table and chips in hand the hand is still what stops the throw.
    QVERIFY(openBox(50) == nullptr);
}

void RoundTest::theThrowIsRefusedWithoutABet() {
    TableFixture fx;
    frmDicora& t = fx.t();
    startRound(fx);
    clickOn(t.cmdOpen);
    QCOMPARE(answerBox(), QStringLiteral("請先下注！"));
    checkPhase(t, RoundPhase::PlayersBetting);
    QVERIFY(!t.tmrShowRnd->isActive());
    // A refused throw plays no round, so no save file is written.
    QVERIFY(!QFile::exists(fx.savePath()));
}

void RoundTest::aWonRoundPaysAndSaves() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // Scripts the dice to 五 五 二. The draw happens at round start, as the next check shows, while
    // the displays still show ？.
    fx.random.set({face(5), face(5), face(2)});
    startRound(fx);
    QCOMPARE(t.Dice, (DiceRoll{5, 5, 2}));
    for (VbLabel* die : t.lblDisplay)
        QCOMPARE(die->caption(), QStringLiteral("？"));
    // lblN[4] is the 五 area. $1000 on 五 with 五 showing twice wins $2000, so the money goes from
    // 10000 to 12000.
    bet(t, 1000, t.lblN[4]);
    throwAndFinish(fx);
    QCOMPARE(t.lblDisplay[0]->caption(), QStringLiteral("五"));
    QCOMPARE(t.lblDisplay[1]->caption(), QStringLiteral("五"));
    QCOMPARE(t.lblDisplay[2]->caption(), QStringLiteral("二"));
    QCOMPARE(t.lblState->caption(), QStringLiteral("你賺了$2000"));
    QCOMPARE(t.game.Players[0].Money, 12000);
    QCOMPARE(t.lblTotalMoney->caption(), QStringLiteral("$12000"));
    // The ten $100 chips used for the bet leave 20 − 10 = 10 of them. The stake comes back with
    // the winnings as $1000 chips, 8 + 3 = 11, and 10×100 + 11×1000 = 12000.
    QCOMPARE(t.lblMoneyX[0]->caption(), QStringLiteral("X10"));
    QCOMPARE(t.lblMoneyX[1]->caption(), QStringLiteral("X11"));
    QCOMPARE(t.clientHeight(), frmDicora::TableOnlyHeight);
    const auto save = readSaveFile(fx.savePath());
    QVERIFY(save.has_value());
    QCOMPARE(save->money, 12000);
    // The save holds the chip counts, and the game's SavedChips mirrors what was written.
    QCOMPARE(save->chips, (std::array<std::int16_t, 3>{10, 11, 0}));
    QCOMPARE(fx.game.SavedChips, (std::array<std::int16_t, 3>{10, 11, 0}));
}

void RoundTest::aLostRoundKeepsTheChipsAndSaves() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // The $500 on 大 loses against 一 二 三.
    fx.random.set({face(1), face(2), face(3)});
    startRound(fx);
    bet(t, 500, t.lblBig);
    throwAndFinish(fx);
    QCOMPARE(t.lblState->caption(), QStringLiteral("你輸了$500"));
    QCOMPARE(t.game.Players[0].Money, 9500);
    QCOMPARE(t.lblTotalMoney->caption(), QStringLiteral("$9500"));
    // Five of the twenty $100 chips were staked and not returned, leaving 15.
    QCOMPARE(t.lblMoneyX[0]->caption(), QStringLiteral("X15"));
    QVERIFY(QFile::exists(fx.savePath()));
    QCOMPARE(readSaveFile(fx.savePath())->money, 9500);
}

void RoundTest::theRollChangesTheFaces29TimesAndRevealsTheDrawnDice() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // The first three values become the drawn dice, which the checks at the end find revealed as 六
    // 一 四.
    fx.random.set({face(6), face(1), face(4), face(3), face(3), face(3)});
    startRound(fx);
    bet(t, 100, t.lblSmall);
    QSignalSpy ticks(t.tmrShowRnd, &QTimer::timeout);
    QSignalSpy rolled(fx.table.get(), &frmDicora::rollDone);
    QStringList faces;
    // Records a face only while RollDone is false, so the tick that reveals the drawn dice is left
    // out: 30 ticks give 29 shuffled faces.
    connect(t.tmrShowRnd, &QTimer::timeout, &t, [&] {
        if (!t.RollDone)
            faces << t.lblDisplay[0]->caption();
    });
    throwAndFinish(fx);
    QCOMPARE(ticks.count(), 30);
    QCOMPARE(rolled.count(), 1);
    QCOMPARE(faces.size(), 29);
    // The tick counter is reset at the end of the roll, ready for the next throw.
    QCOMPARE(t.RollTicks, std::int16_t(0));
    QVERIFY(!t.tmrShowRnd->isActive());
    QCOMPARE(t.lblDisplay[0]->caption(), QStringLiteral("六"));
    QCOMPARE(t.lblDisplay[1]->caption(), QStringLiteral("一"));
    QCOMPARE(t.lblDisplay[2]->caption(), QStringLiteral("四"));
    // A precise timer keeps the roll's tick spacing steady.
    QCOMPARE(t.tmrShowRnd->timerType(), Qt::PreciseTimer);
}

void RoundTest::theWindowGrowsForTheTalkAndShrinksAfter() {
    // With no gambler the talk step still enlarges the window, then shrinks it.
    TableFixture fx;
    frmDicora& t = fx.t();
    startRound(fx);
    bet(t, 100, t.lblBig);
    QList<int> heights;
    connect(t.lblState, &QObject::objectNameChanged, &t, [] {});
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    // Record the height whenever the window is resized.
    class Watcher : public QObject {
    public:
        QList<int>* heights;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Resize)
                heights->append(static_cast<QWidget*>(o)->height() * 15);
            // Returning false lets the resize still reach the widget.
            return false;
        }
    } watcher;
    watcher.heights = &heights;
    t.tableArea()->installEventFilter(&watcher); // the table, below the menu bar
    clickOn(t.cmdOpen);
    QVERIFY(waitUntil([&] { return finished.count() > 0; }));
    // Removed before the checks so that no later resize is recorded, and before the watcher goes
    // out of scope.
    t.tableArea()->removeEventFilter(&watcher);
    QVERIFY(!heights.isEmpty());
    // The first resize recorded is the growth for the talk and the last is the shrink back to the
    // table alone.
    QCOMPARE(heights.first(), frmDicora::FullHeight);
    QCOMPARE(heights.last(), frmDicora::TableOnlyHeight);
    QCOMPARE(t.clientHeight(), frmDicora::TableOnlyHeight);
}

void RoundTest::aDoubleClickOnADisabledButtonClosesTwoSpeechesInTurn() {
    // Two gamblers give two speeches, one for each press of the double click.
    TableFixture fx(2);
    frmDicora& t = fx.t();
    startRound(fx);
    bet(t, 100, t.lblBig);
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    QSignalSpy closed(fx.table.get(), &frmDicora::talkClosed);
    clickOn(t.cmdOpen);
    QVERIFY(waitUntil([&] { return t.Speaking(); }));
    const QString first = t.lblMsg->caption();
    // The button is disabled while a computer speaks, yet a press on it still closes the speech.
    QVERIFY(!t.cmdOpen->isEnabled());
    // The first press closes the first gambler's speech; the round goes on to the second
    // gambler's before the second press of the double click comes.
    doubleClickOn(t.cmdOpen, Qt::LeftButton, [&] {
        QCOMPARE(closed.count(), 1);
        QVERIFY(waitUntil([&] { return t.Speaking(); }));
        QVERIFY(t.lblMsg->caption() != first);
    });
    // The second press closed the second speech.
    QCOMPARE(closed.count(), 2);
    // With both speeches closed the round runs to its end without another press.
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    // No further speech was closed after the double click.
    QCOMPARE(closed.count(), 2);
    checkPhase(t, RoundPhase::BetweenRounds);
}

void RoundTest::aKeyNeverPressesAButtonTheRoundHasHidden_data() {
    QTest::addColumn<int>("key");
    // Space and Enter both activate a focused push button, so each is tried against the hidden
    // help button.
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void RoundTest::aKeyNeverPressesAButtonTheRoundHasHidden() {
    QFETCH(int, key);
    TableFixture fx(3);
    frmDicora& t = fx.t();
    QWindow* window = t.windowHandle();
    // Tabs up to 30 times to reach the help button. The bound turns a focus chain that never
    // reaches it into a failure instead of an endless loop.
    for (int i = 0; i < 30 && t.focusWidget() != t.cmdHelp; ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(t.focusWidget(), t.cmdHelp);
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    // Starts by mouse so the keyboard focus stays on the help button as the buttons are hidden.
    pressOn(t.cmdGameStart);
    // The first gambler's chip is in flight and the five buttons are hidden.
    QCOMPARE(t.MoveDone, false);
    checkPhase(t, RoundPhase::ComputersBetting);
    const auto focusUsable = [&t] {
        const QWidget* focus = t.focusWidget();
        // The focus is acceptable when nothing or the window itself holds it, or when
        // GameWindow::usable accepts the widget.
        return focus == nullptr || focus == &t || GameWindow::usable(focus);
    };
    QVERIFY(focusUsable());
    QTest::keyClick(window, static_cast<Qt::Key>(key));
    // The key reached no hidden button: no help window opened and the table is still showing.
    QVERIFY(!topLevel<frmHelp>());
    QVERIFY(t.isVisible());
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    QVERIFY(!topLevel<frmHelp>());
    checkPhase(t, RoundPhase::PlayersBetting);
    QVERIFY(focusUsable());
    // Every gambler placed a stake, so the key did not interrupt the computers' betting.
    for (int seat = 1; seat <= 3; ++seat)
        QVERIFY(t.Stake[seat] > 0);
}

void RoundTest::losingEverythingEndsTheGameWithoutSaving() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // A known content in the save file shows afterwards that the ending did not write a save.
    QFile old(fx.savePath());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray("previous round"));
    old.close();
    // One $100 chip and $100 in all: losing the $100 bet on 大 against 一 一 二 leaves nothing.
    t.wallet.count = {1, 0, 0};
    t.game.Players[0].Money = 100;
    fx.random.set({face(1), face(1), face(2)});
    startRound(fx);
    bet(t, 100, t.lblBig);
    QSignalSpy ended(fx.table.get(), &frmDicora::programEnded);
    clickOn(t.cmdOpen);
    // The box is handled here directly so the state behind it can be checked before it is
    // answered.
    QMessageBox* box = openBox();
    QVERIFY(box != nullptr);
    QCOMPARE(box->property("gameText").toString(), QStringLiteral("你已輸光了"));
    // 開始 and 說明 are enabled behind the box, so the table must be gone by the time the
    // answer returns, before the event loop runs again: a press that follows at once, faster
    // than the loop goes round, must find no table to start a round on.
    QVERIFY(t.cmdGameStart->isEnabled());
    // The click is synchronous, so programEnded must already have fired and the table must be
    // hidden when it returns.
    box->button(QMessageBox::Ok)->click();
    QCOMPARE(ended.count(), 1);
    QVERIFY(t.Ended);
    QVERIFY(!t.isVisible());
    // Running the event loop afterwards must not end the program a second time.
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(readAll(fx.savePath()), QByteArray("previous round"));
}

void RoundTest::breakingTheBankEndsTheGameWithoutSaving() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // 9 × $1000 + 9999 × $10000 = 99,999,000, matching the money. One $1000 chip on 大 against 六 六
    // 五 wins $1000 and brings the money to 100,000,000.
    t.wallet.count = {0, 9, 9999};
    t.game.Players[0].Money = 99999000;
    fx.random.set({face(6), face(6), face(5)});
    startRound(fx);
    for (int i = 0; i < 1; ++i)
        pressOn(t.lblMoney[1]);
    pressOn(t.lblBig);
    QSignalSpy ended(fx.table.get(), &frmDicora::programEnded);
    clickOn(t.cmdOpen);
    QCOMPARE(answerBox(), QStringLiteral("你已破台了，在V3.0版時會加入破台畫面的"));
    QVERIFY(waitUntil([&] { return ended.count() == 1; }));
    QCOMPARE(t.game.Players[0].Money, 100000000);
    // When the bank is broken the game ends without writing a save.
    QVERIFY(!QFile::exists(fx.savePath()));
}

void RoundTest::justUnderTheBankLimitTheGameGoesOn() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // With 8 × $100 the wallet is 800 + 9000 + 99,990,000 = 99,999,800, matching the money.
    // Winning $100 reaches 99,999,900, under the limit that ended the game above.
    t.wallet.count = {9, 9, 9999};
    t.game.Players[0].Money = 99999900 - 100;
    t.wallet.count[0] = 8;
    fx.random.set({face(6), face(6), face(5)});
    startRound(fx);
    bet(t, 100, t.lblBig);
    throwAndFinish(fx);
    QVERIFY(!t.Ended);
    QCOMPARE(t.game.Players[0].Money, 99999900);
    // No ending box appears, and the round saves as usual.
    QVERIFY(openBox(50) == nullptr);
    QCOMPARE(readSaveFile(fx.savePath())->money, 99999900);
}

void RoundTest::closingDuringTheRollKeepsTheSaveOfTheRoundBefore() {
    TableFixture fx;
    frmDicora& t = fx.t();
    fx.random.set({face(1), face(2), face(3)});
    startRound(fx);
    bet(t, 500, t.lblSmall);
    throwAndFinish(fx);
    // The save from the first, finished round is the baseline that the interrupted round must
    // leave alone.
    const QByteArray saved = readAll(fx.savePath());
    QVERIFY(!saved.isEmpty());
    startRound(fx);
    bet(t, 1000, t.lblSmall);
    clickOn(t.cmdOpen);
    // At least three ticks in, so the window is closed while the roll is running.
    QVERIFY(waitUntil([&] { return t.RollTicks >= 3; }));
    t.close();
    QVERIFY(t.Ended);
    // The wait gives any pending tick a chance to run; the timer must already be stopped and the
    // save unchanged.
    QTest::qWait(100);
    QVERIFY(!t.tmrShowRnd->isActive());
    QCOMPARE(readAll(fx.savePath()), saved);
}

void RoundTest::aSaveThatCannotBeWrittenIsReportedAndPlayGoesOn() {
    TableFixture fx;
    frmDicora& t = fx.t();
    // The save directory is a plain file: nothing can be written under it.
    const QString blocker = fx.saveDir.filePath("not-a-directory");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Pointing SaveDir at the file makes writing the save fail.
    fx.game.SaveDir = blocker;
    startRound(fx);
    bet(t, 100, t.lblBig);
    QSignalSpy finished(fx.table.get(), &frmDicora::roundStepFinished);
    clickOn(t.cmdOpen);
    // The failure is reported in a box, and once that box is answered the round still finishes
    // without ending the game.
    const QString message = answerBox();
    QCOMPARE(message, QStringLiteral("未能儲存進度！"));
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    checkPhase(t, RoundPhase::BetweenRounds);
    QVERIFY(!t.Ended);
}

void RoundTest::aSavedGameResumesWithTheSameChips() {
    QByteArray bytes;
    std::array<std::int16_t, 3> chips{};
    std::int32_t money = 0;
    QString saveDir;
    {
        TableFixture fx(2);
        frmDicora& t = fx.t();
        // 23 × 100 + 4 × 1000 + 1 × 10000 = 16300, matching the money.
        fx.t().wallet.count = {23, 4, 1};
        fx.game.Players[0].Money = 16300;
        fx.game.Players[2].Debt = 14000;
        fx.random.set({face(2), face(2), face(3), 0.3f, 0.7f, 0.2f, 0.9f, 0.4f, 0.1f, 0.6f});
        startRound(fx);
        bet(t, 300, t.lblSmall);
        throwAndFinish(fx);
        bytes = readAll(fx.savePath());
        QVERIFY(!bytes.isEmpty());
        chips = fx.game.SavedChips;
        money = fx.game.Players[0].Money;
    }
    const auto save = decodeSave(bytes);
    QVERIFY(save.has_value());
    // Deferred keeps the table closed so that Resumed and the decoded save are applied to the game
    // before openTable.
    TableFixture resumed{TableFixture::Deferred{}};
    resumed.game.Resumed = true;
    applySave(resumed.game, *save);
    resumed.openTable();
    frmDicora& t = resumed.t();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(t.lblMoneyX[i]->caption(), QStringLiteral("X%1").arg(chips[i]));
    QCOMPARE(t.lblTotalMoney->caption(), QStringLiteral("$%1").arg(money));
    QCOMPARE(resumed.game.HowPeople, std::int16_t(2));
    QCOMPARE(resumed.game.Players[1].Name, QStringLiteral("職業賭徒"));
    QCOMPARE(resumed.game.Players[2].Name, QStringLiteral("賭瓜你"));
    // Either outcome of the gambler's debt is accepted.
    QVERIFY(resumed.game.Players[2].Debt == 14000 || resumed.game.Players[2].Debt == 0);
    QCOMPARE(resumed.game.Players[0].Active, std::int16_t(0));
}

QTEST_MAIN(RoundTest)
#include "tst_round.moc"
