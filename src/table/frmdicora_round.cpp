// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A round: "開始" draws the hidden dice and lets the computer gamblers bet; "開骰" throws,
// settles, lets the gamblers talk, repay and borrow, and saves.
#include "game/mdldicora.h"
#include "game/savefile.h"
#include "platform/accessibility.h"
#include "platform/awaitbox.h"
#include "platform/pace.h"
#include "platform/randomsource.h"
#include "platform/vbwidgets.h"
#include "table/betcodes.h"
#include "table/frmdicora.h"

#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <qcoro/qcorosignal.h>

QCoro::Task<> frmDicora::cmdGameStart_Click() {
    showRoundPhase(RoundPhase::ComputersBetting);
    roundSoFar = RoundRecord{};
    roundSoFar.seats.resize(static_cast<std::size_t>(game.HowPeople) + 1);
    roundSoFar.moneyBefore = game.Players[0].Money;
    for (int i = 0; i < 3; ++i) {
        Dice[i] = static_cast<std::int16_t>(floorTimes(game.Rnd(), 6.0f) + 1);
        lblDisplay[i]->setCaption(QStringLiteral("？"));
    }
    // The bets are shown one by one as the chips fly, and told together once all have landed:
    // the player can do nothing meanwhile, and one notification is one word "notification".
    lblState->announcesCaption = false;
    QStringList bets;
    const int count = game.HowPeople;
    for (int seat = 1; seat <= count; ++seat) {
        if (!game.Players[seat].seated())
            continue;
        ComPlay(static_cast<std::int16_t>(seat));
        bets << lblState->text().replace(QChar('\n'), QChar(' '));
        co_await waitMoveDone();
        if (Ended)
            co_return;
    }
    lblState->setCaption(QStringLiteral("電腦下注完畢："));
    lblState->announcesCaption = true;
    tell((bets << lblState->text()).join(QChar(' ')));
    showRoundPhase(RoundPhase::PlayersBetting);
    emit roundStepFinished();
}

// After its two checks the throw goes through the round's steps in the rules' order. Each step
// says whether the round goes on: not once the window has closed, nor after the message that
// ends the game.
QCoro::Task<> frmDicora::cmdOpen_Click() {
    if (handHoldsChips()) {
        co_await awaitbox::ok(this, QStringLiteral("請先放下手上之籌碼！"));
        co_return;
    }
    if (!playerHasBet()) {
        co_await awaitbox::ok(this, QStringLiteral("請先下注！"));
        co_return;
    }
    showRoundPhase(RoundPhase::Throw);
    // The roll takes seconds and shows nothing a screen reader reads.
    tell(QStringLiteral("開骰中"));
    // Never co_await inside an if's condition: g++ 12 resumes the handler from a dangling frame.
    bool goesOn = co_await revealDice();
    if (goesOn)
        goesOn = co_await settleGamblers();
    if (goesOn)
        goesOn = co_await letGamblersTalk();
    if (goesOn)
        goesOn = co_await settlePlayer();
    if (goesOn)
        goesOn = co_await offerLoans();
    if (goesOn)
        goesOn = co_await endRound();
    if (goesOn)
        emit roundStepFinished();
}

// The roll animation, then the dice drawn at 開始 (or the triple a gambler made of them).
QCoro::Task<bool> frmDicora::revealDice() {
    RollDone = false;
    // At 極快 the roll's ticks run at once: the same draws of the random source, no waiting.
    rollPace_ = pace::current();
    if (rollPace_ == pace::Pace::Instant) {
        while (!RollDone)
            tmrShowRnd_Timer();
    } else {
        rollClock_.start();
        pace::waitForTick(tmrShowRnd, rollPace_, RollTickMilliseconds, 0, rollClock_);
        tmrShowRnd->start();
    }
    co_await waitRollDone();
    if (Ended)
        co_return false;
    roundSoFar.dice = Dice;
    QStringList faces;
    for (int i = 0; i < 3; ++i) {
        lblDisplay[i]->setCaption(DrawCN(Dice[i]));
        faces << lblDisplay[i]->text();
    }
    // Told once, the three faces in order: never the roll's faces, which decide nothing.
    lastDice_ = faces.join(QChar(' '));
    lastResult_.clear();
    accessibility::announce(lblDisplay[0], lastDice_);
    co_return true;
}

// Every computer seat, whether its gambler is still at the table or not: a seat that has left
// has no bet and keeps its money.
QCoro::Task<bool> frmDicora::settleGamblers() {
    const int count = game.HowPeople;
    for (int seat = 1; seat <= count; ++seat) {
        CheckWin(static_cast<std::int16_t>(seat));
        game.Players[seat].Money = TotalMoney(static_cast<std::int16_t>(seat));
    }
    co_return true;
}

// The speech row opens, even with nobody to speak. Each seated gambler speaks in seat order and
// the next waits until the player has closed the panel; a gambler whose debt is less than its
// money repays it right after its own speech.
QCoro::Task<bool> frmDicora::letGamblersTalk() {
    setClientHeight(FullHeight);
    lblState->setCaption(QStringLiteral("電腦說話中："));
    const int count = game.HowPeople;
    for (int seat = 1; seat <= count; ++seat) {
        const Gambler& gambler = game.Players[seat];
        if (!gambler.seated())
            continue;
        ComTalk(static_cast<std::int16_t>(seat));
        co_await waitTalkClosed();
        if (!Ended && gambler.Debt != 0 && gambler.Debt < gambler.Money)
            co_await ReturnMoney(static_cast<std::int16_t>(seat));
        if (Ended)
            co_return false;
    }
    setClientHeight(TableOnlyHeight);
    co_return true;
}

// The player's result in the state line and the winnings in the wallet; the repayments are in
// the player's money already.
QCoro::Task<bool> frmDicora::settlePlayer() {
    CheckWin(0);
    game.Players[0].Money = TotalMoney(0);
    co_return true;
}

// Each seated gambler left with no money asks for a loan or leaves, in the speech row.
QCoro::Task<bool> frmDicora::offerLoans() {
    const int count = game.HowPeople;
    for (int seat = 0; seat <= count; ++seat) {
        const Gambler& gambler = game.Players[seat];
        if (gambler.Money != 0 || !gambler.seated())
            continue;
        setClientHeight(FullHeight);
        co_await LendMoney(static_cast<std::int16_t>(seat));
        co_await waitTalkClosed(); // no wait once the window has closed
        if (Ended)
            co_return false;
    }
    setClientHeight(TableOnlyHeight);
    co_return true;
}

// The table is cleared for the next round. A player who is broke or has broken the bank is
// told so and the program ends, without a save; otherwise the game is saved.
QCoro::Task<bool> frmDicora::endRound() {
    for (int seat = 0; seat <= game.HowPeople; ++seat)
        imgMoney[seat]->hide();
    showRoundPhase(RoundPhase::BetweenRounds);
    const std::int32_t money = game.Players[0].Money;
    roundSoFar.moneyAfter = money;
    roundSoFar.ending = money <= 0                      ? RoundEnding::Broke
                        : money >= mdlDicora::BankLimit ? RoundEnding::BankBroken
                                                        : RoundEnding::GoesOn;
    emit roundPlayed(roundSoFar);
    if (money <= 0 || money >= mdlDicora::BankLimit) {
        co_await awaitbox::ok(this, money <= 0
                                        ? QStringLiteral("你已輸光了")
                                        : QStringLiteral("你已破台了，在V3.0版時會加入破台畫面的"));
        close();
        co_return false;
    }
    co_await saveGame();
    // The focus is back where the table opened, on the button that starts the next round.
    cmdGameStart->setFocus(Qt::OtherFocusReason);
    tell(QStringLiteral("本局完結，可按開始"));
    co_return true;
}

// Each wait goes on from Qt's main loop, so that timers tick and presses are handled; none
// outlasts the window.
QCoro::Task<> frmDicora::waitMoveDone() {
    while (!MoveDone && !Ended)
        co_await qCoro(this, &frmDicora::moveDone);
}

QCoro::Task<> frmDicora::waitRollDone() {
    while (!RollDone && !Ended)
        co_await qCoro(this, &frmDicora::rollDone);
}

QCoro::Task<> frmDicora::waitTalkClosed() {
    while (Speaking() && !Ended)
        co_await qCoro(this, &frmDicora::talkClosed);
}

void frmDicora::showRoundPhase(RoundPhase phase) {
    phase_ = phase;
    // 說明, 開始, 開骰, 各人下注, 各人身家: shown, and on or off.
    bool shown = true;
    std::array<bool, 5> on{};
    switch (phase) {
    case RoundPhase::BetweenRounds:
        on = {true, true, false, false, false};
        break;
    case RoundPhase::ComputersBetting:
        shown = false;
        on = {true, false, false, false, false};
        break;
    case RoundPhase::PlayersBetting:
        on = {true, false, true, true, true};
        break;
    case RoundPhase::Throw:
        break;
    }
    const std::array<QPushButton*, 5> buttons{cmdHelp, cmdGameStart, cmdOpen, cmdAINow, cmdAIMoney};
    keepFocusUsable([&](const QWidget* control) {
        const auto button = std::find(buttons.begin(), buttons.end(), control);
        if (button == buttons.end())
            return usable(control);
        return shown && on[static_cast<std::size_t>(button - buttons.begin())];
    });
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setEnabled(on[i]);
    // The five are always shown or hidden together.
    if (cmdGameStart->isHidden() == shown)
        cmdTurn();
    keepFocusUsable();
}

void frmDicora::tmrShowRnd_Timer() {
    ++RollTicks;
    if (RollTicks < 30) {
        pace::waitForTick(tmrShowRnd, rollPace_, RollTickMilliseconds, RollTicks, rollClock_);
        for (int i = 0; i < 3; ++i)
            lblDisplay[i]->setCaption(
                DrawCN(static_cast<std::int16_t>(floorTimes(game.Rnd(), 6.0f) + 1)), false);
        return;
    }
    RollDone = true;
    RollTicks = 0;
    tmrShowRnd->stop();
    emit rollDone();
}

QCoro::Task<> frmDicora::saveGame() {
    fitCountsToSixteenBits(wallet);
    showWallet();
    for (int i = 0; i < 3; ++i)
        game.SavedChips[i] = static_cast<std::int16_t>(wallet.count[i]);
    const QString path = QDir(game.SaveDir).filePath(SaveFileName);
    if (!writeSaveFile(path, encodeSave(captureSave(game, wallet))))
        co_await awaitbox::ok(this, QStringLiteral("未能儲存進度！"));
}
