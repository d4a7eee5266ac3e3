// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The soak: plays many rounds with six computer gamblers through the real windows at zero pace,
// as a scripted player would, and checks the game after every press and every round against
// the rules: the wallet, the bets, the payouts, the talk, repayments and loans, the end of a
// game and the save file. Games that end are started afresh; rounds go on being counted.
//
// Usage: dicora_soak [--rounds N] [--seed S]     (5000 rounds, seed 1)

#include "driver.h"

#include "support/betareas.h"
#include "support/files.h"
#include "support/rulesmodel.h"

#include "game/frmsetting.h"
#include "game/playrecord.h"
#include "game/recordbook.h"
#include "game/startup.h"
#include "platform/pace.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace soak;

namespace {

// Plays whole rounds through the real windows as a scripted player with six opponents, checking
// each step against the tests' model of the rules. startGame declines any resume, sets six
// gamblers and adopts the new table, whose signals feed counters for finished steps, closed
// speeches, chip flights and handed-on rounds. playRound then runs the fixed order computersBet,
// optional listings and refusals, takeChips, placeBet, afterTheBet and throwAndPlayOut. During the
// throw each speech and box goes into events_. checkOutcome replays the round through the model
// and consumes those events in the order the rules give, then compares money, debts, seats and the
// record files. A round that ends the game is checked before its table closes, and run starts a
// new game.
constexpr int Seats = 6;
// Carriage return: the listings' lines are joined with it, and describe shows it as \r.
const QChar CR(13);

// The dice as the tests' model of the rules takes them.
model::Dice modelDice(const DiceRoll& dice) {
    return {dice[0], dice[1], dice[2]};
}

// The counts of the player's three chip kinds, in the wallet's order.
model::Chips modelChips(const Wallet& wallet) {
    return {wallet.count[0], wallet.count[1], wallet.count[2]};
}

// One thing the player met during a throw, in order. answer is the button the soak pressed on a
// box and stays NoButton for a speech; checkOutcome consumes these events against the rules.
struct Event {
    enum Kind { Speech, Box } kind;
    QString text;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
};

// Carriage returns are written as \r so that a multi-line text fits on one report line.
QString describe(const Event& e) {
    return (e.kind == Event::Speech ? QStringLiteral("speech '") : QStringLiteral("box '")) +
           QString(e.text).replace(CR, QStringLiteral("\\r")) + u'\'';
}

// A seat as the round found it, and its bet.
struct SeatRound {
    bool seated = false;
    std::int32_t money = 0; // before the bet
    std::int32_t debt = 0;
    QString code;
    std::int32_t stake = 0;
};
using Seats7 = std::array<SeatRound, 7>;

class Soak {
public:
    // A different constant from the monkey's keeps this chooser's draws apart from the game's
    // random source.
    Soak(int rounds, std::uint32_t seed)
        : rounds_(rounds), seed_(seed), random_(seed), choose_(seed ^ 0x9e3779b9u) {}

    int run();

private:
    // Valid only while a table is adopted; throwAndPlayOut checks table_ before using it after a
    // game may have ended.
    frmDicora& t() { return *table_; }
    void startGame();
    void playRound();
    void computersBet(Seats7& seats);
    void listings(const Seats7& seats);
    void refusedThrow(const QString& message);
    void walletPress(int index, Qt::MouseButton button);
    void takeChips();
    void placeBet();
    void afterTheBet();
    void throwAndPlayOut(const Seats7& seats);
    void checkOutcome(const Seats7& seats, std::int32_t playerBefore, const QString& playerCode,
                      std::int32_t playerStake);
    QString pressAnswer(QMessageBox* box, QMessageBox::StandardButton answer);
    void pressToCloseTalk();
    void pumpUntil(const std::function<bool()>& done, const QString& what);
    QStringList recordProblems(const RoundRecord& expected);

    int rounds_;
    std::uint32_t seed_;
    SeededRandom random_;
    Chooser choose_;
    QTemporaryDir dir_;
    std::unique_ptr<mdlDicora> game_;
    QPointer<frmDicora> table_;
    GameTrack track_;
    // Set by the game's endProgram callback; run then starts a new game before the next round.
    bool ended_ = false;

    int round_ = 0;
    int games_ = 0;
    int lost_ = 0;
    int brokeTheBank_ = 0;
    // Counted by the table's signals. Each step notes a counter before its press and waits for it
    // to move, so each count is used only as a difference.
    int stepsFinished_ = 0;
    int talksClosed_ = 0;
    int flights_ = 0;
    // Cleared at each throw and read in order by checkOutcome.
    std::vector<Event> events_;
    // The rounds the table handed on, and the rounds of this game and of the run.
    std::vector<RoundRecord> handedOn_;
    std::int64_t gameRounds_ = 0;
    std::int64_t runRounds_ = 0;
    // Printed in the failure context, naming the step that was running.
    QString step_;
    // Totals over the run, printed at the end.
    long long presses_ = 0, loansAsked_ = 0, loansMade_ = 0, repayments_ = 0, departures_ = 0;
    // gameStartRound_ is round_ when the current game began, so a game's length is round_ minus
    // it.
    long long playerWins_ = 0, longestGame_ = 0, gameStartRound_ = 0;
};

// The 30 s limit counts from the start of the wait and is not restarted by any progress.
void Soak::pumpUntil(const std::function<bool()>& done, const QString& what) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        pump();
        if (waited.elapsed() > 30000)
            fail(QStringLiteral("nothing more happened for 30 s while waiting for ") + what);
    }
}

// The text is read before the press, because the box goes away on the answer. The run fails when
// the box has no button for the wanted answer, and waits until no box is shown.
QString Soak::pressAnswer(QMessageBox* box, QMessageBox::StandardButton answer) {
    const QString text = boxText(box);
    QAbstractButton* button = box->button(answer);
    if (button == nullptr)
        fail(QStringLiteral("the box '%1' has no button %2").arg(text).arg(int(answer)));
    pressCentre(button);
    ++presses_;
    pumpUntil([] { return shownBox() == nullptr; },
              QStringLiteral("the box '%1' to close").arg(text));
    return text;
}

// Every game here is fresh: a save on offer is declined with No, and the opponent count is then
// raised to six.
void Soak::startGame() {
    step_ = QStringLiteral("starting a game");
    // The previous game's state goes once its table has been released.
    pumpUntil([this] { return table_.isNull(); }, QStringLiteral("the ended table to go"));
    // The old state is destroyed before the new one is built.
    game_.reset();
    game_ = std::make_unique<mdlDicora>(random_);
    game_->endProgram = [this] { ended_ = true; };
    ended_ = false;
    ++games_;
    // Ends the previous game's length. For example, round_ 120 with gameStartRound_ 45 makes a
    // game of 75 rounds.
    longestGame_ = std::max<long long>(longestGame_, round_ - gameStartRound_);
    gameStartRound_ = round_;

    // Read before Main, because start-up must offer exactly when a save exists: a prompt without a
    // save fails, and so does a save that is not offered.
    const bool offered = readSaveFile(QDir(dir_.path()).filePath(SaveFileName)).has_value();
    Main(*game_, dir_.path());
    if (QMessageBox* box = shownBox()) {
        if (!offered)
            fail(QStringLiteral("a box '%1' at start-up without a save").arg(boxText(box)));
        const QString text = pressAnswer(box, QMessageBox::No);
        if (text != QStringLiteral("載入進度嗎？"))
            fail(QStringLiteral("the start-up box says '%1'").arg(text));
    } else if (offered) {
        fail(QStringLiteral("the save of the game before was not offered for resuming"));
    }

    // The answer wakes start-up from the event loop.
    pumpUntil([] { return topLevel<frmSetting>() != nullptr; },
              QStringLiteral("the opponent-count dialog of a fresh game"));
    frmSetting* setting = topLevel<frmSetting>();
    // Three presses on the scroll bar's right arrow: 3 to 6.
    QScrollBar* bar = setting->hsbHowPeople;
    // Each press lands half the bar's height in from its right end, a point inside the right
    // arrow.
    for (int i = 0; i < 3; ++i)
        pressAt(bar, QPoint(bar->width() - bar->height() / 2, bar->height() / 2));
    if (bar->value() != Seats || game_->HowPeople != Seats ||
        setting->lblHowPeople->text() != QStringLiteral("陪賭人數：6"))
        fail(QStringLiteral("the scroll bar stands at %1, HowPeople %2, label '%3'")
                 .arg(bar->value())
                 .arg(game_->HowPeople)
                 .arg(setting->lblHowPeople->text()));
    pressCentre(setting->cmdOK);
    pumpUntil([] { return topLevel<frmSetting>() == nullptr; },
              QStringLiteral("the dialog to close"));

    // Adopts only the table whose game is the one just built.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* table = qobject_cast<frmDicora*>(widget); table && &table->game == game_.get())
            table_ = table;
    if (table_.isNull() || !table_->isVisible())
        fail(QStringLiteral("no table after the dialog"));
    // The table is the context of each connection, so these lambdas go with the table.
    QObject::connect(table_, &frmDicora::roundStepFinished, table_, [this] { ++stepsFinished_; });
    QObject::connect(table_, &frmDicora::talkClosed, table_, [this] { ++talksClosed_; });
    QObject::connect(table_, &frmDicora::moveDone, table_, [this] { ++flights_; });
    QObject::connect(table_, &frmDicora::roundPlayed, table_,
                     [this](const RoundRecord& round) { handedOn_.push_back(round); });
    // The record check counts this game's rounds from zero.
    gameRounds_ = 0;
    failIf(freshGameProblems(t()), QStringLiteral("a fresh game"));
    track_.start(*game_);
}

// Snapshots every seat, presses 開始 and waits for the step to finish, with no box allowed
// meanwhile. It then checks the gamblers' bets: one chip flight per seated gambler, a valid code
// and a stake in hundreds up to largestStake, taken from Money, and a chip with the right tooltip
// lying inside its area.
void Soak::computersBet(Seats7& seats) {
    step_ = QStringLiteral("the computer gamblers' bets");
    for (int seat = 1; seat <= Seats; ++seat) {
        const Gambler& g = game_->Players[seat];
        seats[seat] = {g.seated(), g.Money, g.Debt, {}, 0};
    }
    const int flightsBefore = flights_;
    const int finishedBefore = stepsFinished_;
    pressCentre(t().cmdGameStart);
    ++presses_;
    // Counts from seat 1, skipping the player's slot.
    const int seated = static_cast<int>(
        std::count_if(seats.begin() + 1, seats.end(), [](const SeatRound& s) { return s.seated; }));
    // At 極快 the gamblers' bets are all placed by the time the press is over.
    if (seated > 0 && pace::current() != pace::Pace::Instant)
        failIf(buttonProblems(t(), RoundPhase::ComputersBetting),
               QStringLiteral("the round started"));
    pumpUntil(
        [&] {
            if (QMessageBox* box = shownBox())
                fail(QStringLiteral("a box '%1' while the gamblers bet").arg(boxText(box)));
            return stepsFinished_ > finishedBefore;
        },
        QStringLiteral("the gamblers' bets"));

    // Once the step has finished, the buttons must be those of the player's betting.
    QStringList problems = buttonProblems(t(), RoundPhase::PlayersBetting);
    problems << anytimeProblems(t());
    if (flights_ - flightsBefore != seated)
        problems << QStringLiteral("%1 chip flights for %2 seated gamblers")
                        .arg(flights_ - flightsBefore)
                        .arg(seated);
    if (t().lblState->caption() != QStringLiteral("電腦下注完畢："))
        problems << QStringLiteral("the state line reads '%1'").arg(t().lblState->caption());
    // The dice are already drawn before the throw, but each display must still show ？.
    for (int i = 0; i < 3; ++i) {
        if (t().Dice[i] < 1 || t().Dice[i] > 6)
            problems << QStringLiteral("die %1 is %2").arg(i).arg(t().Dice[i]);
        if (t().lblDisplay[i]->caption() != QStringLiteral("？"))
            problems << QStringLiteral("die %1 shows '%2' before the throw")
                            .arg(i)
                            .arg(t().lblDisplay[i]->caption());
    }
    for (int seat = 1; seat <= Seats; ++seat) {
        SeatRound& s = seats[seat];
        const Gambler& g = game_->Players[seat];
        const VbImage* chip = t().imgMoney[seat];
        const QString at = QStringLiteral("seat %1 (%2) ").arg(seat).arg(g.Name);
        // A seat that left must have no chip, no stake and unchanged Money.
        if (!s.seated) {
            if (!chip->isHidden() || t().Stake[seat] != 0 || g.Money != s.money)
                problems << at + QStringLiteral("bet after leaving the table");
            continue;
        }
        s.code = t().betCode(seat);
        s.stake = t().Stake[seat];
        if (!model::validCode(s.code) || chip->isHidden()) {
            problems << at + QStringLiteral("has no bet: code '%1'").arg(s.code);
            continue;
        }
        // For example, a stake of 250, or one below 100, fails the hundreds rule.
        const std::int32_t most = model::largestStake(s.money);
        if (s.stake < 100 || s.stake > most || s.stake % 100 != 0)
            problems << at + QStringLiteral("staked %1 out of %2").arg(s.stake).arg(s.money);
        if (g.Money != s.money - s.stake)
            problems << at + QStringLiteral("has %1 after staking %2 out of %3")
                                 .arg(g.Money)
                                 .arg(s.stake)
                                 .arg(s.money);
        if (chip->toolTip() != model::chipTip(g.Name, s.stake))
            problems << at + QStringLiteral("chip tooltip '%1'").arg(chip->toolTip());
        // Both sides are in twips; the chip is taken as 480 twips on a side, and half a twip of
        // rounding is allowed.
        const QRectF area = twips::geometryOf(areaWithCode(t(), s.code));
        if (chip->left() < area.left() - 0.5 || chip->left() + 480 > area.right() + 0.5 ||
            chip->top() < area.top() - 0.5 || chip->top() + 480 > area.bottom() + 0.5)
            problems << at + QStringLiteral("chip at %1, %2 outside its area %3")
                                 .arg(chip->left())
                                 .arg(chip->top())
                                 .arg(s.code);
    }
    failIf(problems, QStringLiteral("after the gamblers bet"));
}

// The expected lines come from the snapshot, so wealth is the money before the bet. Each listing
// box is answered with Ok, and the buttons must still be those of the player's betting.
void Soak::listings(const Seats7& seats) {
    step_ = QStringLiteral("the listings");
    QStringList bets, wealth;
    for (int seat = 1; seat <= Seats; ++seat) {
        if (!seats[seat].seated)
            continue;
        const Gambler& g = game_->Players[seat];
        bets << model::betLine(g.Name, seats[seat].code, seats[seat].stake);
        wealth << model::wealthLine(g.Name, seats[seat].money);
    }
    const auto show = [this](QPushButton* button, const QString& expected) {
        pressCentre(button);
        ++presses_;
        QMessageBox* box = shownBox();
        if (box == nullptr)
            fail(QStringLiteral("%1 shows nothing").arg(button->text()));
        const QString text = pressAnswer(box, QMessageBox::Ok);
        if (text != expected)
            fail(QStringLiteral("%1 lists '%2', expected '%3'")
                     .arg(button->text(), QString(text).replace(CR, u'|'),
                          QString(expected).replace(CR, u'|')));
    };
    show(t().cmdAINow, bets.join(CR));
    show(t().cmdAIMoney, wealth.join(CR));
    failIf(buttonProblems(t(), RoundPhase::PlayersBetting), QStringLiteral("after the listings"));
}

// 開骰 must show exactly the given refusal, leave the player's betting phase in place and start no
// roll.
void Soak::refusedThrow(const QString& message) {
    pressCentre(t().cmdOpen);
    ++presses_;
    QMessageBox* box = shownBox();
    if (box == nullptr)
        fail(QStringLiteral("the throw went ahead where '%1' was due").arg(message));
    const QString text = pressAnswer(box, QMessageBox::Ok);
    if (text != message)
        fail(QStringLiteral("the throw was refused with '%1', expected '%2'").arg(text, message));
    QStringList problems = buttonProblems(t(), RoundPhase::PlayersBetting);
    if (t().tmrShowRnd->isActive())
        problems << QStringLiteral("the dice roll after a refused throw");
    failIf(problems, QStringLiteral("after the refused throw '%1'").arg(message));
}

// A press on a chip label, checked against the wallet's rules.
void Soak::walletPress(int index, Qt::MouseButton button) {
    // The model predicts the wallet and hand from the state before the press. A left press picks a
    // chip up and a right press puts chips back; any other button must change nothing.
    frmDicora& table = t();
    const std::int32_t hand = table.HandMoney;
    const std::int32_t money = game_->Players[0].Money;
    const std::int32_t d = model::Denomination[static_cast<std::size_t>(index)];
    model::Chips expected = modelChips(table.wallet);
    std::int32_t expectedHand = hand;
    if (button == Qt::LeftButton)
        model::pickUp(expected, index, expectedHand);
    else if (button == Qt::RightButton)
        model::putBack(expected, index, expectedHand);
    // Off the edge row, which the count label below covers.
    pressAt(table.lblMoney[index], pointIn(table.lblMoney[index], choose_, 2), button);
    ++presses_;
    QStringList problems;
    if (QMessageBox* box = shownBox())
        problems << QStringLiteral("a box '%1'").arg(boxText(box));
    if (modelChips(table.wallet) != expected)
        problems << QStringLiteral("the wallet is %1, %2, %3, expected %4, %5, %6")
                        .arg(table.wallet.count[0])
                        .arg(table.wallet.count[1])
                        .arg(table.wallet.count[2])
                        .arg(expected[0])
                        .arg(expected[1])
                        .arg(expected[2]);
    if (table.HandMoney != expectedHand)
        problems << QStringLiteral("the hand holds %1, expected %2")
                        .arg(table.HandMoney)
                        .arg(expectedHand);
    // What enters the hand leaves Money, and what goes back raises it. For example, taking $1000
    // into an empty hand takes Money from 10000 to 9000.
    if (game_->Players[0].Money != money - (expectedHand - hand))
        problems << QStringLiteral("Money is %1, expected %2")
                        .arg(game_->Players[0].Money)
                        .arg(money - (expectedHand - hand));
    if (table.lblHandMoney->caption() != QStringLiteral("$%1").arg(expectedHand))
        problems << QStringLiteral("the hand label reads %1").arg(table.lblHandMoney->caption());
    if (table.lblMoneyX[index]->caption() != QStringLiteral("X%1").arg(expected[index]))
        problems
            << QStringLiteral("the count label reads %1").arg(table.lblMoneyX[index]->caption());
    problems << anytimeProblems(table);
    failIf(problems, QStringLiteral("a %1 press on $%2 with %3 in hand")
                         .arg(buttonName(button))
                         .arg(d)
                         .arg(hand));
}

// Takes chips into the hand towards a stake, sometimes changing them on the way.
void Soak::takeChips() {
    step_ = QStringLiteral("taking chips");
    frmDicora& table = t();
    const std::int32_t money = game_->Players[0].Money;
    // With probability 0.3 the target share is 0.3 to 1, otherwise 0 to 0.3, of Money capped at
    // 20000. It is rounded down to hundreds and clamped to 100..20000. For example, Money 10000
    // and share 0.65 give a target of 6500.
    const bool bold = choose_.chance(0.3);
    const double share = bold ? 0.3 + 0.7 * choose_.unit() : 0.3 * choose_.unit();
    const std::int32_t target = std::clamp<std::int32_t>(
        static_cast<std::int32_t>(share * std::min<std::int32_t>(money, 20000)) / 100 * 100, 100,
        20000);
    // At most 40 rounds of presses; the loop ends early once the hand reaches the target.
    for (int presses = 0; presses < 40 && table.HandMoney < target; ++presses) {
        // The largest chip that fits, or now and then any chip there is.
        std::vector<int> fits, any;
        // fits holds the chips that would not overshoot the target, any holds every chip kind the
        // wallet still has.
        for (int i = 0; i < 3; ++i) {
            if (table.wallet.count[i] == 0)
                continue;
            any.push_back(i);
            if (table.HandMoney + Wallet::Denomination[i] <= target)
                fits.push_back(i);
        }
        int index;
        // With probability 0.7 a fitting chip is taken, usually the last one listed. Otherwise any
        // chip is taken while the hand is empty, or with probability 0.2, and else taking stops.
        if (!fits.empty() && choose_.chance(0.7))
            index = choose_.chance(0.7) ? fits.back() : fits[choose_.below(int(fits.size()))];
        else if (table.HandMoney == 0 || choose_.chance(0.2))
            index = any[choose_.below(int(any.size()))];
        else
            break;
        walletPress(index, Qt::LeftButton);
        // Middle presses and, with $1000 or more in hand, right presses change the hand along the
        // way; each is checked by walletPress.
        if (choose_.chance(0.08))
            walletPress(choose_.below(3), Qt::MiddleButton);
        // Changing money: the hand back into the wallet as chips of some kind.
        if (table.HandMoney >= 1000 && choose_.chance(0.1))
            walletPress(choose_.below(3), Qt::RightButton);
    }
    // Changes along the way can leave the hand empty; the first chip kind left is then taken, and
    // the run fails if none can be.
    for (int i = 0; i < 3 && table.HandMoney == 0; ++i)
        if (table.wallet.count[i] > 0)
            walletPress(i, Qt::LeftButton);
    if (table.HandMoney == 0)
        fail(QStringLiteral("no chip could be taken with Money %1").arg(money));
}

void Soak::placeBet() {
    step_ = QStringLiteral("placing the bet");
    frmDicora& table = t();
    // The chip is pressed on a gambler's chip with probability 0.3 when any chip shows, otherwise
    // on an evenly chosen area.
    const std::vector<BetArea> areas = betAreas(table);
    QList<QWidget*> chips;
    for (int seat = 1; seat <= Seats; ++seat)
        if (!table.imgMoney[seat]->isHidden())
            chips << table.imgMoney[seat];
    // Now and then the player follows a gambler by pressing its chip.
    const bool onChip = !chips.isEmpty() && choose_.chance(0.3);
    QWidget* target = onChip
                          ? chips[choose_.below(int(chips.size()))]
                          : areas[static_cast<std::size_t>(choose_.below(int(areas.size())))].area;
    const QPoint at = pointIn(target, choose_, 3);
    // Where the press lands on the table, below the menu bar.
    const QPoint inWindow = target->mapTo(table.tableArea(), at);
    // The bet goes where the press lands: on a chip, the area under that chip.
    const QWidget* under = table.tableArea()->childAt(inWindow);
    QString code;
    for (int seat = 1; seat <= Seats; ++seat)
        if (under == table.imgMoney[seat])
            code = table.betCode(seat);
    if (code.isEmpty())
        code = codeOfArea(table, under);
    if (code.isEmpty())
        fail(QStringLiteral("nothing to bet on at %1, %2").arg(inWindow.x()).arg(inWindow.y()));
    const QWidget* area = areaWithCode(table, code);

    const std::int32_t hand = table.HandMoney;
    const std::int32_t money = game_->Players[0].Money;
    // Left has three of the five entries; right and middle must place the bet just the same.
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                       Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton button = buttons[choose_.below(5)];
    pressAt(target, at, button);
    ++presses_;

    // A placed bet stakes the whole hand, empties it, and leaves Money as it was, because the hand
    // has already left Money.
    QStringList problems = anytimeProblems(table);
    const VbImage* chip = table.imgMoney[0];
    if (!table.playerHasBet())
        problems << QStringLiteral("the player's chip is not on the table");
    if (table.betCode(0) != code)
        problems << QStringLiteral("the bet is '%1', expected '%2'").arg(table.betCode(0), code);
    if (table.Stake[0] != hand)
        problems << QStringLiteral("the stake is %1, expected %2").arg(table.Stake[0]).arg(hand);
    if (table.HandMoney != 0 || table.handHoldsChips())
        problems << QStringLiteral("the hand still holds %1").arg(table.HandMoney);
    if (table.lblHandMoney->caption() != QStringLiteral("$0"))
        problems << QStringLiteral("the hand label reads %1").arg(table.lblHandMoney->caption());
    if (game_->Players[0].Money != money)
        problems << QStringLiteral("Money moved from %1 to %2 on placing")
                        .arg(money)
                        .arg(game_->Players[0].Money);
    if (chip->toolTip() != model::chipTip(QStringLiteral("玩家"), hand))
        problems << QStringLiteral("the chip's tooltip is '%1'").arg(chip->toolTip());
    // The chip lies inside the area, centred on the press where it fits.
    const QRectF g = twips::geometryOf(area);
    // The press point in twips, relative to the area's top-left corner, which is what chipPlace
    // takes for each axis.
    const QPointF pressed = twips::pointFromPx(QPointF(inWindow)) - g.topLeft();
    const float left = model::chipPlace(float(g.left()), float(g.width()), float(pressed.x()));
    const float top = model::chipPlace(float(g.top()), float(g.height()), float(pressed.y()));
    // A difference of up to 16 twips on either axis is tolerated.
    if (std::abs(chip->left() - left) > 16 || std::abs(chip->top() - top) > 16)
        problems << QStringLiteral("the chip lies at %1, %2, expected about %3, %4")
                        .arg(chip->left())
                        .arg(chip->top())
                        .arg(left)
                        .arg(top);
    failIf(problems, QStringLiteral("a %1 press at %2, %3 on %4 with %5 in hand")
                         .arg(buttonName(button))
                         .arg(inWindow.x())
                         .arg(inWindow.y())
                         .arg(onChip ? QStringLiteral("a chip") : QStringLiteral("an area"))
                         .arg(hand));
}

// One bet a round: the wallet refuses with a message, other areas do nothing.
void Soak::afterTheBet() {
    // The wallet, code, chip position and stake are taken before the extra presses, and all must
    // be unchanged afterwards with the hand still empty.
    step_ = QStringLiteral("after the bet");
    frmDicora& table = t();
    const Wallet wallet = table.wallet;
    const QString code = table.betCode(0);
    const float left = table.imgMoney[0]->left();
    const std::int16_t stake = table.Stake[0];
    // With probability 0.15 a left or right press on a chip label must bring exactly the one-bet
    // refusal.
    if (choose_.chance(0.15)) {
        pressCentre(table.lblMoney[choose_.below(3)],
                    choose_.chance(0.5) ? Qt::LeftButton : Qt::RightButton);
        ++presses_;
        QMessageBox* box = shownBox();
        if (box == nullptr)
            fail(QStringLiteral("a second bet was not refused"));
        const QString text = pressAnswer(box, QMessageBox::Ok);
        if (text != QStringLiteral("只可下一次注！"))
            fail(QStringLiteral("a second bet was refused with '%1'").arg(text));
    }
    // With probability 0.1 presses on the big area and on a number area must change nothing.
    if (choose_.chance(0.1)) {
        pressAt(table.lblBig, pointIn(table.lblBig, choose_, 3));
        pressAt(table.lblR[choose_.below(6)], pointIn(table.lblR[0], choose_, 3));
        presses_ += 2;
    }
    if (!(table.wallet == wallet) || table.betCode(0) != code ||
        table.imgMoney[0]->left() != left || table.Stake[0] != stake || table.HandMoney != 0)
        fail(QStringLiteral("the bet or the wallet changed after the bet was placed"));
}

void Soak::pressToCloseTalk() {
    // The targets are the table's labels and buttons, the table area and every chip on show.
    frmDicora& table = t();
    // 說明 is left out: it has no press handler, so a press on it leaves the speech open.
    QList<QWidget*> targets{table.lblMsg,       table.imgMsg,        table.lblState,
                            table.lblHandMoney, table.lblTotalMoney, table.lblBig,
                            table.lblSmall,     table.cmdGameStart,  table.cmdOpen,
                            table.cmdAINow,     table.cmdAIMoney,    table.tableArea()};
    for (int i = 0; i < 3; ++i)
        targets << table.lblDisplay[i] << table.lblMoney[i] << table.lblMoneyX[i];
    for (int i = 0; i < 6; ++i)
        targets << table.lblN[i] << table.lblR[i];
    for (int i = 0; i < 2; ++i)
        targets << table.lblBlank[i];
    for (int seat = 0; seat <= Seats; ++seat)
        if (!table.imgMoney[seat]->isHidden())
            targets << table.imgMoney[seat];
    // The panel itself most of the time, anything else in the window now and then.
    QWidget* target =
        choose_.chance(0.5)
            ? (choose_.chance(0.5) ? static_cast<QWidget*>(table.lblMsg) : table.imgMsg)
            : targets[choose_.below(int(targets.size()))];
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton button = buttons[choose_.below(3)];
    QPoint at = pointIn(target, choose_);
    // A point of the table area that falls on 說明 is moved to the panel's label, since a press
    // there would not close the speech.
    if (target == table.tableArea() && table.tableArea()->childAt(at) == table.cmdHelp) {
        target = table.lblMsg; // a point of the window that lies on 說明
        at = pointIn(target, choose_);
    }
    const int closedBefore = talksClosed_;
    // With probability 0.05 说明 is pressed first, and it must leave the speech open.
    if (choose_.chance(0.05)) {
        pressAt(table.cmdHelp, pointIn(table.cmdHelp, choose_), button);
        ++presses_;
        if (talksClosed_ != closedBefore)
            fail(QStringLiteral("a press on 說明 closed the speech panel"));
    }
    // The chosen press must close the speech, seen as talkClosed firing once more.
    pressAt(target, at, button);
    ++presses_;
    if (talksClosed_ == closedBefore)
        fail(QStringLiteral("a %1 press at %2, %3 of '%4' did not close the speech panel")
                 .arg(buttonName(button))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(target->accessibleName().isEmpty()
                          ? QString::fromLatin1(target->metaObject()->className())
                          : target->accessibleName()));
}

void Soak::throwAndPlayOut(const Seats7& seats) {
    // The save is moved aside first, so a file at the path afterwards can only come from this
    // round. A round that ends the game must write none, and the old save is then put back.
    step_ = QStringLiteral("the throw");
    const QString path = savePath(*game_);
    const QString previous = path + QStringLiteral(".before");
    QFile::remove(previous);
    if (QFile::exists(path) && !QFile::rename(path, previous))
        fail(QStringLiteral("cannot move the save aside"));

    // The bet and the dice are taken before the press, because the throw settles and clears them.
    const std::int32_t playerBefore = game_->Players[0].Money;
    const QString playerCode = t().betCode(0);
    const std::int32_t playerStake = t().Stake[0];
    const DiceRoll dice = t().Dice;
    events_.clear();
    const int finishedBefore = stepsFinished_;
    pressCentre(t().cmdOpen);
    ++presses_;
    // At 極快 a round with nobody left to speak is over by the time the press is.
    if (stepsFinished_ == finishedBefore)
        failIf(buttonProblems(t(), RoundPhase::Throw), QStringLiteral("the throw started"));
    // At 極快 the roll is over as soon as it starts.
    if (!t().tmrShowRnd->isActive() && pace::current() != pace::Pace::Instant)
        fail(QStringLiteral("the dice do not roll"));

    QElapsedTimer quiet;
    quiet.start();
    bool checked = false;
    // Each pass either answers a box, checks the table while it waits, or closes a speech, until
    // the step finishes or the game ends. quiet restarts on every event, so the 30 s limit applies
    // to stillness.
    while (stepsFinished_ == finishedBefore && !ended_) {
        pump();
        if (table_.isNull() || ended_ || stepsFinished_ != finishedBefore)
            break;
        if (QMessageBox* box = shownBox()) {
            const QString text = boxText(box);
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            if (text == QStringLiteral("借嗎？")) {
                // A loan is taken or declined evenly; checkOutcome reads the answer back from the
                // event.
                answer = choose_.chance(0.5) ? QMessageBox::Yes : QMessageBox::No;
                ++loansAsked_;
                loansMade_ += answer == QMessageBox::Yes;
            } else if (text.contains(QStringLiteral("還回"))) {
                ++repayments_;
            }
            events_.push_back({Event::Box, text, answer});
            // The game's last message is checked before it is answered, while the table and its
            // state are still there.
            if (text == model::endingText(0) || text == model::endingText(model::BankLimit)) {
                // The table is still there: the round is checked before it closes.
                checkOutcome(seats, playerBefore, playerCode, playerStake);
                checked = true;
            }
            pressAnswer(box, answer);
            quiet.restart();
            continue;
        }
        QStringList problems = anytimeProblems(t());
        problems << buttonProblems(t(), RoundPhase::Throw);
        failIf(problems, QStringLiteral("during the throw"));
        // A press waits until the window system has the window's new height.
        if (t().Speaking() && windowSettled(table_)) {
            events_.push_back({Event::Speech, t().lblMsg->caption()});
            pressToCloseTalk();
            quiet.restart();
        }
        if (quiet.elapsed() > 30000)
            fail(QStringLiteral("the round stands still"));
    }
    // A game that ended must have shown its last message, and must have left no save from this
    // round.
    if (ended_) {
        if (!checked)
            fail(QStringLiteral("the game ended without its message"));
        if (QFile::exists(path))
            fail(QStringLiteral("a save was written by the round that ended the game"));
        if (QFile::exists(previous))
            QFile::rename(previous, path);
        return;
    }
    if (table_.isNull())
        fail(QStringLiteral("the table went away without ending the game"));
    // The dice drawn before the throw must be the ones it settles with.
    if (t().Dice != dice)
        fail(QStringLiteral("the dice changed during the throw"));
    checkOutcome(seats, playerBefore, playerCode, playerStake);
    failIf(betweenRoundProblems(t(), track_), QStringLiteral("after the round"));
    failIf(saveProblems(t(), path), QStringLiteral("the save after the round"));
    // The round's save has passed its check, so the moved-aside copy is dropped.
    QFile::remove(previous);
}

// The round by the rules: settlement, the talk in seat order with repayments, the player's
// settlement, then loans or departures of broke gamblers, then the end of the game or not.
void Soak::checkOutcome(const Seats7& seats, std::int32_t playerBefore, const QString& playerCode,
                        std::int32_t playerStake) {
    // Consumes events_ in the order the rules give and builds the expected round record. The
    // checks stop at the first problem, since later events would no longer line up; the last
    // report then lists the dice, the player's bet and every event.
    step_ = QStringLiteral("checking the round");
    const mdlDicora& game = *game_;
    const model::Dice dice = modelDice(t().Dice);
    QStringList problems;
    std::size_t next = 0;
    // A mismatch records a problem and returns null without advancing, so the same event stays
    // next.
    const auto take = [&](Event::Kind kind, const QString& what) -> const Event* {
        if (next >= events_.size() || events_[next].kind != kind) {
            problems << QStringLiteral("expected %1, got %2")
                            .arg(what, next < events_.size() ? describe(events_[next])
                                                             : QStringLiteral("nothing more"));
            return nullptr;
        }
        return &events_[next++];
    };

    std::int32_t player = playerBefore;
    RoundRecord expected;
    expected.dice = t().Dice;
    expected.seats.resize(Seats + 1);
    // The player's stake left Money when the chips entered the hand. For example, Money 9000 with
    // a stake of 1000 means 10000 before the round.
    expected.moneyBefore = playerBefore + playerStake;
    std::array<std::int32_t, 7> money{}, debt{};
    std::array<bool, 7> seated{};
    for (int seat = 1; seat <= Seats && problems.isEmpty(); ++seat) {
        const SeatRound& s = seats[seat];
        const Gambler& character = game.Characters[game.CastOrder[seat - 1]];
        seated[seat] = s.seated;
        debt[seat] = s.debt;
        money[seat] = s.money;
        if (!s.seated)
            continue;
        // The payout by the model's rules; money after the round is what remained after the stake
        // plus the payout.
        const std::int32_t won = model::payout(s.code, s.stake, dice);
        expected.seats[seat] = {s.code, s.stake, won};
        money[seat] = model::addHeld(s.money - s.stake, won);
        if (const Event* e = take(Event::Speech, character.Name + QStringLiteral("'s talk"))) {
            bool known = false;
            // The draw comes from the game's random source, so any of the lines talkLine gives for
            // draws 0 to 3 is accepted.
            for (int draw = 0; draw < 4; ++draw) {
                const int line = model::talkLine(won > 0, draw);
                known = known || e->text == model::speech(character.Name,
                                                          character.Lines[std::size_t(line)]);
            }
            if (!known)
                problems << QStringLiteral("%1 said %2 after %3 %4")
                                .arg(character.Name, describe(*e), won > 0 ? "winning" : "losing")
                                .arg(won);
        }
        // When the model says the seat repays, its box must follow its speech. The whole debt
        // moves from the gambler to the player, and the debt is cleared.
        if (model::repays(debt[seat], money[seat])) {
            const QString text = model::repaymentText(character.Name, debt[seat]);
            if (const Event* e = take(Event::Box, describe({Event::Box, text}));
                e && e->text != text)
                problems
                    << QStringLiteral("expected the repayment '%1', got '%2'").arg(text, e->text);
            player += debt[seat];
            money[seat] -= debt[seat];
            expected.repayments.push_back({seat, debt[seat]});
            debt[seat] = 0;
        }
    }
    // The player is settled after every gambler has spoken and repaid.
    const std::int32_t playerWon = model::payout(playerCode, playerStake, dice);
    expected.seats[0] = {playerCode, playerStake, playerWon};
    playerWins_ += playerWon > 0;
    player = model::addHeld(player, playerWon);
    const QString result = model::resultText(playerStake, playerWon);
    if (problems.isEmpty() && t().lblState->caption() != result)
        problems << QStringLiteral("the state line reads '%1', expected '%2'")
                        .arg(t().lblState->caption(), result);
    // Each die's display must show the numeral for its value.
    for (int i = 0; i < 3 && problems.isEmpty(); ++i)
        if (t().lblDisplay[i]->caption() != model::numeral(dice[i]))
            problems << QStringLiteral("die %1 shows '%2' for %3")
                            .arg(i)
                            .arg(t().lblDisplay[i]->caption())
                            .arg(dice[i]);

    for (int seat = 1; seat <= Seats && problems.isEmpty(); ++seat) {
        // Only gamblers left with exactly nothing either ask for a loan or say farewell, in seat
        // order.
        if (!seated[seat] || money[seat] != 0)
            continue;
        const Gambler& character = game.Characters[game.CastOrder[seat - 1]];
        const QString request = model::speech(character.Name, character.Lines[model::RequestLine]);
        const QString farewell =
            model::speech(character.Name, character.Lines[model::FarewellLine]);
        const Event* e =
            take(Event::Speech, character.Name + QStringLiteral("'s loan request or farewell"));
        if (e == nullptr)
            break;
        bool leaves = true;
        if (e->text == request) {
            // Not even with the largest loan draw of its range?
            if (!model::asksForLoan(character.LoanRange - 1, player, debt[seat]))
                problems << QStringLiteral("%1 (LoanRange %2, Debt %3) asked for a loan from a "
                                           "player with %4")
                                .arg(character.Name)
                                .arg(character.LoanRange)
                                .arg(debt[seat])
                                .arg(player);
            const Event* question = take(Event::Box, QStringLiteral("the loan question"));
            if (question == nullptr)
                break;
            if (question->text != QStringLiteral("借嗎？"))
                problems << QStringLiteral("the loan question reads '%1'").arg(question->text);
            // Yes gives the gambler the loan, adds LoanOwed to its debt and takes the loan from
            // the player; No must be followed by its farewell.
            if (question->answer == QMessageBox::Yes) {
                leaves = false;
                money[seat] = model::Loan;
                debt[seat] += model::LoanOwed;
                player -= model::Loan;
                expected.loans.push_back({seat, model::Loan});
            } else {
                e = take(Event::Speech, character.Name + QStringLiteral("'s farewell"));
            }
        }
        if (leaves) {
            if (e != nullptr && e->text != farewell)
                problems << QStringLiteral("%1 said %2 instead of its farewell")
                                .arg(character.Name, describe(*e));
            seated[seat] = false;
            expected.departures.push_back(seat);
            ++departures_;
        }
    }
    if (problems.isEmpty()) {
        // An empty text means the game goes on; otherwise its last message must be the next event.
        const QString ending = model::endingText(player);
        if (!ending.isEmpty()) {
            if (const Event* e = take(Event::Box, ending); e && e->text != ending)
                problems << QStringLiteral("the game ended with '%1', expected '%2'")
                                .arg(e->text, ending);
            if (player <= 0)
                ++lost_;
            else
                ++brokeTheBank_;
            expected.ending = player <= 0 ? RoundEnding::Broke : RoundEnding::BankBroken;
        }
        expected.moneyAfter = player;
        problems << recordProblems(expected);
        // Any event left over is more than the rules give.
        if (next < events_.size())
            problems << QStringLiteral("more than the rules give: %1").arg(describe(events_[next]));
    }
    if (problems.isEmpty()) {
        // Compared only once the events matched, so a report names the first divergence rather
        // than its effects.
        if (game.Players[0].Money != player)
            problems << QStringLiteral("the player's Money is %1, expected %2")
                            .arg(game.Players[0].Money)
                            .arg(player);
        for (int seat = 1; seat <= Seats; ++seat) {
            const Gambler& g = game.Players[seat];
            if (g.Money != money[seat] || g.Debt != debt[seat] || g.seated() != seated[seat])
                problems << QStringLiteral("seat %1 (%2) has Money %3, Debt %4, Active %5; "
                                           "expected %6, %7, %8")
                                .arg(seat)
                                .arg(g.Name)
                                .arg(g.Money)
                                .arg(g.Debt)
                                .arg(g.Active)
                                .arg(money[seat])
                                .arg(debt[seat])
                                .arg(seated[seat] ? -1 : 0);
        }
    }
    if (!problems.isEmpty()) {
        QStringList seen;
        for (const Event& e : events_)
            seen << describe(e);
        problems << QStringLiteral("dice %1 %2 %3, player %4 on '%5'; what happened: %6")
                        .arg(dice[0])
                        .arg(dice[1])
                        .arg(dice[2])
                        .arg(playerStake)
                        .arg(playerCode, seen.join(QStringLiteral(", ")));
    }
    failIf(problems, QStringLiteral("the round's outcome"));
}

// The round the table handed on, against the model's, and the record files beside the save
// against the rounds played: the board's newest round, its length and the counts of rounds.
QStringList Soak::recordProblems(const RoundRecord& expected) {
    QStringList problems;
    if (handedOn_.size() != 1 || !(handedOn_.front() == expected))
        problems << QStringLiteral("the table handed on %1 rounds: %2; expected %3")
                        .arg(handedOn_.size())
                        .arg(handedOn_.empty() ? QString() : describe(handedOn_.front()),
                             describe(expected));
    // Cleared, so the next round again expects exactly one.
    handedOn_.clear();
    ++gameRounds_;
    ++runRounds_;
    const QDir dir(game_->SaveDir);
    const auto record = decodeGameRecord(readAll(dir.filePath(RecordBook::BoardFileName)));
    const auto all = decodeTotals(readAll(dir.filePath(RecordBook::TotalsFileName)));
    // A record file that cannot be decoded ends the check of both files.
    if (!record || !all)
        return problems << QStringLiteral("a record file cannot be read back");
    const std::size_t board = std::min<std::size_t>(gameRounds_, GameRecord::BoardLimit);
    const BoardRound newest{expected.dice, expected.player().code, expected.player().stake};
    if (record->totals.rounds != gameRounds_ || record->board.size() != board ||
        !(record->board.front() == newest) || all->rounds != runRounds_ || all->games != games_)
        problems << QStringLiteral("the record holds %1 rounds on a board of %2 and %3 of %4 "
                                   "games in all; expected %5, %6, %7 and %8")
                        .arg(record->totals.rounds)
                        .arg(record->board.size())
                        .arg(all->rounds)
                        .arg(all->games)
                        .arg(gameRounds_)
                        .arg(board)
                        .arg(runRounds_)
                        .arg(games_);
    return problems;
}

// A round in its fixed order: the checks between rounds, the gamblers' bets, then the player's
// chips and bet, and the throw. The optional presses are mixed in with small probabilities at the
// points where their refusals apply.
void Soak::playRound() {
    ++round_;
    step_ = QStringLiteral("before the round");
    failIf(betweenRoundProblems(t(), track_), QStringLiteral("before the round"));
    Seats7 seats{};
    computersBet(seats);
    if (choose_.chance(0.2))
        listings(seats);
    step_ = QStringLiteral("the player's bet");
    if (choose_.chance(0.08))
        refusedThrow(QStringLiteral("請先下注！"));
    takeChips();
    if (choose_.chance(0.08))
        refusedThrow(QStringLiteral("請先放下手上之籌碼！"));
    // With probability 0.08 a press on a blank strip must keep the hand and place no bet.
    if (choose_.chance(0.08)) {
        // A click on a blank strip keeps the hand.
        const std::int16_t hand = t().HandMoney;
        pressCentre(t().lblBlank[choose_.below(2)]);
        ++presses_;
        if (t().HandMoney != hand || t().playerHasBet())
            fail(QStringLiteral("a click on a blank strip changed the hand or placed a bet"));
    }
    placeBet();
    afterTheBet();
    throwAndPlayOut(seats);
}

int Soak::run() {
    // Every failure names the seed, the round, the game and the step that was running.
    setContext([this] {
        return QStringLiteral("seed %1, round %2 (game %3), %4")
            .arg(seed_)
            .arg(round_)
            .arg(games_)
            .arg(step_);
    });
    QElapsedTimer elapsed;
    elapsed.start();
    startGame();
    while (round_ < rounds_) {
        // A game that ended in the last round is replaced before the next round is played.
        if (ended_)
            startGame();
        playRound();
        if (round_ % 1000 == 0) {
            std::printf("  %d rounds, %d games, %.1f s\n", round_, games_,
                        static_cast<double>(elapsed.elapsed()) / 1000.0);
            std::fflush(stdout);
        }
    }
    longestGame_ = std::max<long long>(longestGame_, round_ - gameStartRound_);
    const double seconds = static_cast<double>(elapsed.elapsed()) / 1000.0;
    // Games neither lost nor broken are counted as still going; at most one is, the game in play
    // when the rounds run out.
    std::printf("soak: seed %u, %d rounds, %d games (%d lost, %d broke the bank, %d still going), "
                "longest game %lld rounds\n",
                seed_, round_, games_, lost_, brokeTheBank_, games_ - lost_ - brokeTheBank_,
                longestGame_);
    std::printf("  player won %lld rounds; %lld presses; %lld loans asked, %lld made; %lld "
                "repayments; %lld gamblers left\n",
                playerWins_, presses_, loansAsked_, loansMade_, repayments_, departures_);
    std::printf("  elapsed %.1f s, %.1f rounds per second, peak RSS %ld KiB\n", seconds,
                round_ / std::max(seconds, 1e-9), peakRssKiB());
    // The table is deleted, deferred deletions run, and only then is the game state released.
    delete table_.data();
    pump();
    game_.reset();
    return 0;
}

} // namespace

// Exit code 2 for a command line that cannot be read; --instant with any nonzero value sets the
// fastest pace for the whole run.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qint64 rounds = 5000;
    qint64 seed = 1;
    qint64 instant = 0;
    if (!startRun({{QStringLiteral("--rounds"), &rounds},
                   {QStringLiteral("--seed"), &seed},
                   {QStringLiteral("--instant"), &instant}},
                  "dicora_soak [--rounds N] [--seed S] [--instant 1]"))
        return 2;
    // --instant 1: the player's pace 極快, every flight and roll over at once.
    if (instant != 0)
        pace::setPace(pace::Pace::Instant);
    Soak soak(static_cast<int>(rounds), static_cast<std::uint32_t>(seed));
    return soak.run();
}
