// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games through the real windows, as a player plays them: the start through Main and the
// opponent dialog, rounds against 0 to 6 computer gamblers, help in the middle of a bet, loans,
// a repayment, a game saved and resumed, and the two ends of a game. What the player should see
// is worked out here from the rules of the game, step by step, and compared with the windows.
#include "support/betareas.h"
#include "support/phases.h"
#include "support/rulesmodel.h"
#include "support/tablefixture.h"

#include "game/frmsetting.h"
#include "game/mdldicora.h"
#include "game/playrecord.h"
#include "game/recordbook.h"
#include "game/roster.h"
#include "game/savefile.h"
#include "game/startup.h"
#include "help/frmhelp.h"
#include "platform/pace.h"
#include "platform/pictures.h"
#include "platform/randomsource.h"
#include "platform/twips.h"
#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// Runs a step that may fail a check, and leaves the test when it did.
#define CHECKED(step)                                                                              \
    do {                                                                                           \
        step;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace {

constexpr float AlmostOne = 0.99999994f;

// What the player should see is worked out by the tests' model of the rules.
using model::addHeld;
using model::asksForLoan;
using model::betLine;
using model::betName;
using model::castDraw;
using model::chipTip;
using model::drawFor;
using model::drawOf;
using model::face;
using model::numeral;
using model::payout;
using model::resultText;
using model::speech;
using model::wealthLine;

using Dice = model::Dice;
using Chips = model::Chips; // $100, $1000, $10000
using Answers = QList<QMessageBox::StandardButton>;

// How a computer gambler is to bet in a round: blindly on a given code, by the sum of the
// hidden dice, on the first hidden die, or by forcing a triple of the first die.
enum class How { Blind, ReadSum, ReadFirstDie, ForceTriple };

struct ComBet {
    How how = How::Blind;
    QString code;     // for a blind bet
    int hundreds = 1; // the stake in hundreds; 0 draws a stake of 0, which becomes 100
};

ComBet blind(const char* code, int hundreds) {
    return {How::Blind, QString::fromLatin1(code), hundreds};
}
ComBet reading(How how, int hundreds) {
    return {how, {}, hundreds};
}

// A computer seat as the rules say it should stand.
struct ComSeat {
    std::int16_t roster = 0;
    Gambler who; // its roster entry: name, ranges, portrait, lines
    std::int32_t money = 10000;
    std::int32_t debt = 0;
    bool seated = true;
    QString code;
    int stake = 0;
    int winnings = 0;
};

// The game as the player should see it.
struct Expected {
    Chips chips{20, 8, 0};      // the wallet
    Chips shownChips{20, 8, 0}; // its count captions
    std::int32_t money = 10000; // the wallet's value
    std::int32_t shownTotal = 10000;
    int hand = 0;
    int stake = 0;
    QString code;
    QString state; // the state line
    Dice dice{};
    bool diceShown = false;
    std::vector<ComSeat> seats;
    RoundRecord round; // the round being played, as the table is to hand it on

    std::int64_t walletValue() const { return model::valueOf(chips); }

    SaveData save() const {
        SaveData s;
        s.money = money;
        for (int i = 0; i < 3; ++i)
            s.chips[i] = static_cast<std::int16_t>(chips[i]);
        for (const ComSeat& seat : seats)
            s.seats.push_back({seat.roster, seat.money, seat.debt,
                               static_cast<std::int16_t>(seat.seated ? -1 : 0)});
        return s;
    }

    static Expected fresh(const std::vector<std::int16_t>& cast, int howPeople) {
        Expected m;
        const auto roster = rosterCharacters();
        for (int i = 0; i < howPeople; ++i)
            m.seats.push_back(ComSeat{cast[i], roster[cast[i]]});
        return m;
    }

    static Expected resumed(const SaveData& save) {
        Expected m;
        const auto roster = rosterCharacters();
        m.money = m.shownTotal = save.money;
        for (int i = 0; i < 3; ++i)
            m.chips[i] = m.shownChips[i] = save.chips[i];
        for (const SaveSeat& s : save.seats) {
            ComSeat seat{s.rosterIndex, roster[s.rosterIndex]};
            seat.money = s.money;
            seat.debt = s.debt;
            seat.seated = s.active == -1;
            m.seats.push_back(seat);
        }
        return m;
    }
};

QString tidy(QString text) {
    return text.replace(QChar(13), QChar('/')).replace(QChar(10), QChar('/'));
}

QString dollars(std::int64_t amount) {
    return QStringLiteral("$%1").arg(amount);
}

QString countsText(const Chips& c) {
    return QStringLiteral("X%1 X%2 X%3").arg(c[0]).arg(c[1]).arg(c[2]);
}

QString named(RoundPhase phase) {
    return QString::fromLatin1(phaseName(phase));
}

// The phase of a round as the five buttons show it; when they show none, their states:
// 說明 開始 開骰 各人下注 各人身家.
QString phaseOf(const frmDicora& t) {
    if (const std::optional<RoundPhase> phase = phaseShown(t))
        return named(*phase);
    const QList<QPushButton*> buttons{t.cmdHelp, t.cmdGameStart, t.cmdOpen, t.cmdAINow,
                                      t.cmdAIMoney};
    QString bits;
    for (const QPushButton* b : buttons)
        bits += QStringLiteral("%1%2 ").arg(b->isHidden() ? "hidden" : "shown",
                                            b->isEnabled() ? "+" : "-");
    return bits.trimmed();
}

// Where a chip lies: the code of the bet area under its centre.
QString areaUnder(const frmDicora& t, const QWidget* chip) {
    const QPoint centre = chip->geometry().center();
    for (const BetArea& a : betAreas(t))
        if (a.area->geometry().contains(centre))
            return a.code;
    return QStringLiteral("nowhere");
}

// The centre of a part of a scroll bar (an arrow, the track), where a player presses it.
QPoint partOf(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

// Everything of the table a player can see, one item a line.
QStringList onScreen(const frmDicora& t) {
    QStringList s;
    s << "size " +
             QStringLiteral("%1x%2 at %3,%4").arg(t.width()).arg(t.height()).arg(t.x()).arg(t.y());
    s << "phase " + phaseOf(t);
    s << "state " + tidy(t.lblState->text());
    s << "dice " + t.lblDisplay[0]->text() + t.lblDisplay[1]->text() + t.lblDisplay[2]->text();
    s << "hand " + t.lblHandMoney->text() << "total " + t.lblTotalMoney->text();
    for (int i = 0; i < 3; ++i)
        s << t.lblMoney[i]->text() + " " + t.lblMoneyX[i]->text();
    s << QStringLiteral("cursor %1 %2").arg(t.MousePointer()).arg(int(t.cursor().shape()));
    for (int seat = 0; seat <= 6; ++seat) {
        const VbImage* chip = t.imgMoney[seat];
        s << QStringLiteral("chip %1: %2")
                 .arg(seat)
                 .arg(chip->isVisible() ? QStringLiteral("%1 at %2,%3 on %4")
                                              .arg(chip->toolTip())
                                              .arg(chip->x())
                                              .arg(chip->y())
                                              .arg(areaUnder(t, chip))
                                        : QStringLiteral("none"));
    }
    s << QStringLiteral("speech %1").arg(t.lblMsg->isVisible());
    return s;
}

} // namespace

Q_DECLARE_METATYPE(SaveData)
Q_DECLARE_METATYPE(Dice)
Q_DECLARE_METATYPE(std::vector<ComBet>)

class WholeGameTest : public QObject {
    Q_OBJECT

    // One program run: its random source, its game and the table it opened.
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<mdlDicora> game;
    std::unique_ptr<QTemporaryDir> programDirectory;
    QPointer<frmDicora> table;
    int programEnds = 0;
    int closer = 0; // which way the next speech is closed
    QString lastBox;

    Expected m;

    QString savePath() const { return QDir(programDirectory->path()).filePath(SaveFileName); }
    frmDicora& t() { return *table; }

    // A new run of the program in the same directory: a new random source and game state.
    void newProgramRun();
    void releaseWindows();
    void startFresh(const std::vector<std::int16_t>& cast, const QList<QStyle::SubControl>& presses,
                    int howPeople);
    void startResumed(const SaveData& expected);
    void checkBetweenRounds();
    void checkSaved();
    void checkRoundPlayed(const std::vector<RoundRecord>& handedOn);
    void checkRecordFiles();
    void startRound(Dice dice, const std::vector<ComBet>& bets);
    void take(int index);
    void changeInto(int index);
    void placeBet(QWidget* area, const QString& code);
    void checkListings();
    void checkRefusal(QWidget* press, const QString& message);
    void openAndCloseHelp();
    void throwDice(float u, Answers answers = {});
    QString seen(const QString& what) const;
    QString expectedSeen(const QString& what, int height, const QString& phase,
                         bool chipShown) const;
    void closeSpeech(bool firstOfRound);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aFreshGamePlaysRoundAfterRound_data();
    void aFreshGamePlaysRoundAfterRound();
    void loansARefusalAndARepaymentAcrossARestart();
    void theGameEndsBrokeOrAtTheBankLimitAndOnlyThen_data();
    void theGameEndsBrokeOrAtTheBankLimitAndOnlyThen();

private:
    // The rounds of this game and of every game of this test, as the model played them.
    std::vector<RoundRecord> played;
    std::vector<RoundRecord> allPlayed;
};

void WholeGameTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    pace::setSpeedUp(50);
}

void WholeGameTest::init() {
    programDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(programDirectory->isValid());
    programEnds = 0;
    closer = 0;
    played.clear();
    allPlayed.clear();
    newProgramRun();
}

void WholeGameTest::newProgramRun() {
    releaseWindows();
    game.reset();
    random = std::make_unique<ScriptedRandom>();
    game = std::make_unique<mdlDicora>(*random);
    game->endProgram = [this] { ++programEnds; };
}

void WholeGameTest::releaseWindows() {
    while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->done(QMessageBox::No);
        QCoreApplication::processEvents();
    }
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<frmSetting*>(widget) || qobject_cast<frmDicora*>(widget) ||
            qobject_cast<frmHelp*>(widget) || qobject_cast<QMessageBox*>(widget))
            windows.append(widget);
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WholeGameTest::cleanup() {
    releaseWindows();
    game.reset();
    random.reset();
    programDirectory.reset();
}

// Main with no save: the dialog, the count chosen with the scroll bar's arrows, 確定.
void WholeGameTest::startFresh(const std::vector<std::int16_t>& cast,
                               const QList<QStyle::SubControl>& presses, int howPeople) {
    std::vector<float> draws;
    for (std::int16_t k : cast)
        draws.push_back(castDraw(k));
    random->set(draws);
    Main(*game, programDirectory->path());
    QVERIFY(openBox(0) == nullptr);
    frmSetting* dialog = topLevel<frmSetting>();
    QVERIFY(dialog);
    QVERIFY(!topLevel<frmDicora>());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(random->used(), cast.size());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("請於800X600的解像度下執行"));
    QCOMPARE(dialog->lblHowPeople->text(), QStringLiteral("陪賭人數：3"));
    int shown = 3;
    for (QStyle::SubControl part : presses) {
        pressOn(dialog->hsbHowPeople, Qt::LeftButton, partOf(dialog->hsbHowPeople, part));
        shown += part == QStyle::SC_ScrollBarAddLine ? 1 : -1;
        QCOMPARE(dialog->lblHowPeople->text(), QStringLiteral("陪賭人數：%1").arg(shown));
    }
    QCOMPARE(shown, howPeople);
    QPointer<frmSetting> watch(dialog);
    pressOn(dialog->cmdOK);
    QVERIFY(waitUntil([&] { return watch.isNull(); }, 2000));
    table = topLevel<frmDicora>();
    QVERIFY(table);
    QVERIFY(QTest::qWaitForWindowExposed(table.data()));
    QCOMPARE(t().windowTitle(), QStringLiteral("骰局 V1.0"));
    m = Expected::fresh(cast, howPeople);
    CHECKED(checkBetweenRounds());
}

// Main with a save: the prompt answered Yes, and the table as the save left it.
void WholeGameTest::startResumed(const SaveData& expected) {
    // Cast draws, so that a save that is not offered fails a check rather than loops for ever.
    std::vector<float> draws;
    for (int k = 0; k < 10; ++k)
        draws.push_back(castDraw(k));
    random->set(draws);
    Main(*game, programDirectory->path());
    QVERIFY2(openBox(0) != nullptr, "the save is offered");
    QCOMPARE(answerBox(QMessageBox::Yes), QStringLiteral("載入進度嗎？"));
    table = topLevel<frmDicora>();
    QVERIFY(table);
    QVERIFY(!topLevel<frmSetting>());
    QVERIFY(QTest::qWaitForWindowExposed(table.data()));
    QCOMPARE(random->used(), std::size_t{0}); // no cast is drawn
    m = Expected::resumed(expected);
    CHECKED(checkBetweenRounds());
}

// The table between rounds (or just opened): every caption the rules give for that moment.
void WholeGameTest::checkBetweenRounds() {
    QCOMPARE(phaseOf(t()), named(RoundPhase::BetweenRounds));
    QCOMPARE(t().clientHeight(), int(frmDicora::TableOnlyHeight));
    QVERIFY(!t().lblMsg->isVisible());
    QCOMPARE(tidy(t().lblState->text()), tidy(m.state));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(t().lblDisplay[i]->text(),
                 m.diceShown ? numeral(m.dice[i]) : QStringLiteral("？"));
    QCOMPARE(t().lblTotalMoney->text(), dollars(m.shownTotal));
    QCOMPARE(t().lblHandMoney->text(), QStringLiteral("$0"));
    QCOMPARE(t().lblMoneyX[0]->text() + " " + t().lblMoneyX[1]->text() + " " +
                 t().lblMoneyX[2]->text(),
             countsText(m.shownChips));
    QCOMPARE(t().MousePointer(), frmDicora::ArrowCursor);
    for (int seat = 0; seat <= 6; ++seat)
        QVERIFY2(!t().imgMoney[seat]->isVisible(), qPrintable(QString::number(seat)));
    // The rules keep the wallet worth the player's money.
    QCOMPARE(m.walletValue(), std::int64_t(m.money));
}

// The table hands the round on once, as the model played it.
void WholeGameTest::checkRoundPlayed(const std::vector<RoundRecord>& handedOn) {
    QCOMPARE(handedOn.size(), std::size_t{1});
    QCOMPARE(describe(handedOn.front()), describe(m.round));
    QVERIFY(handedOn.front() == m.round);
    played.push_back(m.round);
    allPlayed.push_back(m.round);
    CHECKED(checkRecordFiles());
}

// The record files beside the save hold this game's rounds, newest first, and totals that the
// rounds the model played add up to.
void WholeGameTest::checkRecordFiles() {
    const QDir dir(game->SaveDir);
    const auto record = decodeGameRecord(readAll(dir.filePath(RecordBook::BoardFileName)));
    QVERIFY(record.has_value());
    QCOMPARE(record->board.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        const RoundRecord& r = played[played.size() - 1 - i];
        const BoardRound& b = record->board[i];
        QVERIFY(b.dice == r.dice && b.code == r.player().code && b.stake == r.player().stake);
        QCOMPARE(b.net(), r.player().payout - r.player().stake);
    }
    const auto tally = [](const std::vector<RoundRecord>& rounds) {
        RecordTotals t;
        std::int64_t run = 0;
        for (const RoundRecord& r : rounds) {
            const std::int64_t net = r.player().payout - r.player().stake;
            const bool won = r.player().payout > 0;
            (won ? t.roundsWon : t.roundsLost) += 1;
            (won ? t.moneyWon : t.moneyLost) += won ? net : -net;
            t.bestWin = std::max(t.bestWin, won ? net : 0);
            run = won ? std::max<std::int64_t>(run, 0) + 1 : std::min<std::int64_t>(run, 0) - 1;
            t.longestWins = std::max(t.longestWins, run);
            t.longestLosses = std::max(t.longestLosses, -run);
            t.loansMade += static_cast<std::int64_t>(r.loans.size());
            t.loansRepaid += static_cast<std::int64_t>(r.repayments.size());
            t.gamesLost += r.ending == RoundEnding::Broke ? 1 : 0;
            for (const auto die : r.dice)
                ++t.faces[static_cast<std::size_t>(die - 1)];
            ++t.sums[static_cast<std::size_t>(r.dice[0] + r.dice[1] + r.dice[2] - 3)];
        }
        t.rounds = static_cast<std::int64_t>(rounds.size());
        t.currentRun = run;
        return t;
    };
    RecordTotals expected = tally(played);
    expected.games = 1;
    QVERIFY2(record->totals == expected, encodeTotals(record->totals).constData());
    const auto all = decodeTotals(readAll(dir.filePath(RecordBook::TotalsFileName)));
    QVERIFY(all.has_value());
    RecordTotals expectedAll = tally(allPlayed);
    expectedAll.games = all->games;
    QVERIFY2(*all == expectedAll, encodeTotals(*all).constData());
}

void WholeGameTest::checkSaved() {
    const auto save = readSaveFile(savePath());
    QVERIFY(save.has_value());
    QCOMPARE(save->money, m.money);
    QCOMPARE(save->chips, m.save().chips);
    const SaveData expected = m.save();
    QCOMPARE(save->seats.size(), expected.seats.size());
    for (std::size_t i = 0; i < save->seats.size(); ++i) {
        const SaveSeat& s = save->seats[i];
        const SaveSeat& e = expected.seats[i];
        QVERIFY2(s == e, qPrintable(QStringLiteral("seat %1: %2 $%3 debt %4 active %5, expected "
                                                   "%6 $%7 debt %8 active %9")
                                        .arg(i + 1)
                                        .arg(s.rosterIndex)
                                        .arg(s.money)
                                        .arg(s.debt)
                                        .arg(s.active)
                                        .arg(e.rosterIndex)
                                        .arg(e.money)
                                        .arg(e.debt)
                                        .arg(e.active)));
    }
}

// 開始: the hidden dice and each seated gambler's bet, drawn as scripted; the chips fly in seat
// order, each naming its bet in the state line, and the betting time begins.
void WholeGameTest::startRound(Dice dice, const std::vector<ComBet>& bets) {
    CHECKED(checkBetweenRounds());
    std::vector<float> draws{face(dice[0]), face(dice[1]), face(dice[2])};
    QStringList expectedFlights;
    for (std::size_t i = 0; i < m.seats.size(); ++i) {
        ComSeat& seat = m.seats[i];
        if (!seat.seated)
            continue;
        QVERIFY2(i < bets.size(), "a bet for every seated gambler");
        const ComBet& bet = bets[i];
        const int range = seat.who.BetRange;
        const auto band = [&](int d) {
            QVERIFY2(d < range, qPrintable(seat.who.Name));
            draws.push_back(drawFor(d, range));
        };
        switch (bet.how) {
        case How::Blind: {
            CHECKED(band(0));
            const std::array<float, 2> blind = model::blindBetDraws(bet.code);
            draws.insert(draws.end(), blind.begin(), blind.end());
            seat.code = bet.code;
            break;
        }
        case How::ReadSum:
            CHECKED(band(50));
            draws.push_back(0.75f);
            seat.code = dice[0] + dice[1] + dice[2] < 11 ? "S" : "B";
            break;
        case How::ReadFirstDie:
            CHECKED(band(50));
            draws.push_back(0.25f);
            seat.code = QStringLiteral("N%1").arg(dice[0]);
            break;
        case How::ForceTriple:
            CHECKED(band(180));
            dice = {dice[0], dice[0], dice[0]};
            seat.code = QStringLiteral("R%1").arg(dice[0]);
            break;
        }
        // The stake follows the money up to $20,000 and is drawn from 0 to 19900 above.
        const int stakes = model::stakeRange(seat.money);
        QVERIFY2(bet.hundreds < stakes, qPrintable(seat.who.Name));
        draws.push_back(static_cast<float>((bet.hundreds + 0.5) / stakes));
        seat.stake = model::stakeOf(bet.hundreds);
        seat.money -= seat.stake;
        draws.insert(draws.end(), {0.3f, 0.7f}); // the landing point
        expectedFlights << QStringLiteral("%1 | %2 | on %3 | %4 | ？？？")
                               .arg(tidy(betLine(seat.who.Name, seat.code, seat.stake)),
                                    chipTip(seat.who.Name, seat.stake), seat.code,
                                    named(RoundPhase::ComputersBetting));
    }
    m.dice = dice;
    m.diceShown = false;
    m.round = RoundRecord{};
    m.round.dice = {static_cast<std::int16_t>(dice[0]), static_cast<std::int16_t>(dice[1]),
                    static_cast<std::int16_t>(dice[2])};
    m.round.seats.resize(m.seats.size() + 1);
    m.round.moneyBefore = m.money;

    random->set(draws);
    QStringList flights;
    const QMetaObject::Connection watch = connect(table, &frmDicora::moveDone, this, [&] {
        const frmDicora& tt = t();
        const VbImage* chip = tt.imgMoney[tt.MoveIndex];
        flights << QStringLiteral("%1 | %2 | on %3 | %4 | %5")
                       .arg(tidy(tt.lblState->text()), chip->toolTip(), areaUnder(tt, chip),
                            phaseOf(tt),
                            tt.lblDisplay[0]->text() + tt.lblDisplay[1]->text() +
                                tt.lblDisplay[2]->text());
    });
    QSignalSpy finished(table.data(), &frmDicora::roundStepFinished);
    pressOn(t().cmdGameStart);
    if (!expectedFlights.isEmpty())
        QCOMPARE(phaseOf(t()), named(RoundPhase::ComputersBetting));
    QVERIFY(waitUntil([&] { return finished.count() == 1; }));
    disconnect(watch);
    QCOMPARE(flights, expectedFlights);
    QCOMPARE(random->used(), draws.size());

    QCOMPARE(phaseOf(t()), named(RoundPhase::PlayersBetting));
    m.state = QStringLiteral("電腦下注完畢：");
    QCOMPARE(t().lblState->text(), m.state);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(t().lblDisplay[i]->text(), QStringLiteral("？"));
    QCOMPARE(t().lblTotalMoney->text(), dollars(m.shownTotal));
    QVERIFY(!t().playerHasBet());
    for (int seat = 1; seat <= 6; ++seat) {
        const VbImage* chip = t().imgMoney[seat];
        const bool bets = seat <= int(m.seats.size()) && m.seats[seat - 1].seated;
        QVERIFY2(chip->isVisible() == bets, qPrintable(QString::number(seat)));
        if (bets)
            QCOMPARE(chip->toolTip(), chipTip(m.seats[seat - 1].who.Name, m.seats[seat - 1].stake));
    }
}

// A left press on a chip of the wallet takes one into the hand.
void WholeGameTest::take(int index) {
    const int handBefore = m.hand;
    QVERIFY(model::pickUp(m.chips, index, m.hand));
    pressOn(t().lblMoney[index]);
    m.shownChips[index] = m.chips[index];
    m.money -= m.hand - handBefore;
    QCOMPARE(t().lblMoneyX[index]->text(), QStringLiteral("X%1").arg(m.chips[index]));
    QCOMPARE(t().lblHandMoney->text(), dollars(m.hand));
    QCOMPARE(t().lblTotalMoney->text(), dollars(m.shownTotal));
    QCOMPARE(t().MousePointer(), frmDicora::ChipCursor);
    QCOMPARE(t().cursor().shape(), Qt::BitmapCursor);
}

// A right press on a chip of the wallet puts the hand back as chips of that kind.
void WholeGameTest::changeInto(int index) {
    pressOn(t().lblMoney[index], Qt::RightButton);
    const int handBefore = m.hand;
    model::putBack(m.chips, index, m.hand);
    m.shownChips[index] = m.chips[index];
    m.money += handBefore - m.hand;
    QCOMPARE(t().lblMoneyX[index]->text(), QStringLiteral("X%1").arg(m.chips[index]));
    QCOMPARE(t().lblHandMoney->text(), dollars(m.hand));
    QCOMPARE(t().MousePointer(), m.hand > 0 ? frmDicora::ChipCursor : frmDicora::ArrowCursor);
    QCOMPARE(t().cursor().shape(), m.hand > 0 ? Qt::BitmapCursor : Qt::ArrowCursor);
}

// A press on a bet area drops the whole hand there.
void WholeGameTest::placeBet(QWidget* area, const QString& code) {
    pressOn(area);
    m.stake = m.hand;
    m.code = code;
    m.hand = 0;
    const VbImage* chip = t().imgMoney[0];
    QVERIFY(chip->isVisible());
    QCOMPARE(areaUnder(t(), chip), code);
    QCOMPARE(chip->toolTip(), chipTip(QStringLiteral("玩家"), m.stake));
    QCOMPARE(t().lblHandMoney->text(), QStringLiteral("$0"));
    QCOMPARE(t().MousePointer(), frmDicora::ArrowCursor);
    QCOMPARE(t().cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(t().lblTotalMoney->text(), dollars(m.shownTotal));
}

// 各人下注 and 各人身家 list the seated gamblers, in seat order.
void WholeGameTest::checkListings() {
    QStringList bets, wealth;
    for (const ComSeat& seat : m.seats) {
        if (!seat.seated)
            continue;
        bets << betLine(seat.who.Name, seat.code, seat.stake);
        wealth << wealthLine(seat.who.Name, seat.money + seat.stake);
    }
    pressOn(t().cmdAINow);
    QMessageBox* box = openBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("骰局"));
    QCOMPARE(answerBox(), bets.join(QChar(13)));
    pressOn(t().cmdAIMoney);
    QCOMPARE(answerBox(), wealth.join(QChar(13)));
    QCOMPARE(phaseOf(t()), named(RoundPhase::PlayersBetting));
}

// A press the round refuses with a message; nothing on the table changes.
void WholeGameTest::checkRefusal(QWidget* press, const QString& message) {
    const QStringList before = onScreen(t());
    pressOn(press);
    QMessageBox* box = openBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("骰局"));
    QCOMPARE(answerBox(), message);
    QVERIFY(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }, 2000));
    QCOMPARE(onScreen(t()), before);
    QVERIFY(!t().tmrShowRnd->isActive());
}

// 說明 in the betting time: help replaces the table, 確定 brings it back as it was.
void WholeGameTest::openAndCloseHelp() {
    const QStringList before = onScreen(t());
    const QCursor cursorBefore = t().cursor();
    pressOn(t().cmdHelp);
    frmHelp* help = topLevel<frmHelp>();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY(t().isHidden());
    QCOMPARE(help->windowTitle(), QStringLiteral("骰局之說明"));
    QVERIFY(help->txtHelp->toPlainText().startsWith(QStringLiteral("１）如要換取小面值之籌碼，")));
    QPointer<frmHelp> watch(help);
    pressOn(help->cmdOK);
    QVERIFY(waitUntil([&] { return watch.isNull(); }, 2000));
    QVERIFY(t().isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(table.data()));
    QCOMPARE(onScreen(t()), before);
    QCOMPARE(t().cursor().pixmap().cacheKey(), cursorBefore.pixmap().cacheKey());
}

// One moment of the throw as the player sees it.
QString WholeGameTest::seen(const QString& what) const {
    const frmDicora& tt = *table;
    const VbImage* chip = tt.imgMoney[0];
    return tidy(QStringList{
        what, QString::number(tt.clientHeight()), tt.lblState->text(), tt.lblTotalMoney->text(),
        tt.lblMoneyX[0]->text() + " " + tt.lblMoneyX[1]->text() + " " + tt.lblMoneyX[2]->text(),
        tt.lblDisplay[0]->text() + tt.lblDisplay[1]->text() + tt.lblDisplay[2]->text(),
        chip->isVisible() ? "chip " + chip->toolTip() : "no chip", phaseOf(tt)}
                    .join(" | "));
}

QString WholeGameTest::expectedSeen(const QString& what, int height, const QString& phase,
                                    bool chipShown) const {
    const QString tip = m.stake > 0 ? chipTip(QStringLiteral("玩家"), m.stake) : QString();
    return tidy(QStringList{what, QString::number(height), m.state, dollars(m.shownTotal),
                            countsText(m.shownChips),
                            numeral(m.dice[0]) + numeral(m.dice[1]) + numeral(m.dice[2]),
                            chipShown ? "chip " + tip : "no chip", phase}
                    .join(" | "));
}

// Closes the speech panel with a press somewhere on the table, a different place each time:
// any press on the window but one on 說明 closes it.
void WholeGameTest::closeSpeech(bool firstOfRound) {
    frmDicora& tt = t();
    // A player's press comes after the window system has shown the speech row.
    QCoreApplication::processEvents();
    if (firstOfRound) {
        const QString speech = tt.lblMsg->text();
        pressOn(tt.cmdHelp);
        QVERIFY2(tt.lblMsg->isVisible() && tt.lblMsg->text() == speech,
                 "a press on 說明 leaves the speech");
    }
    // The background between the table and the side panel.
    const QPoint background(twips::toPx(4800), twips::toPx(3000));
    QVERIFY(tt.tableArea()->childAt(background) == nullptr);
    const QList<std::pair<const char*, std::function<void()>>> closers{
        {"the speech", [&] { pressOn(tt.lblMsg); }},
        {"the portrait, right button", [&] { pressOn(tt.imgMsg, Qt::RightButton); }},
        {"the background", [&] { pressOn(tt.tableArea(), Qt::LeftButton, background); }},
        {"a die", [&] { pressOn(tt.lblDisplay[1]); }},
        {"the disabled 開骰", [&] { pressOn(tt.cmdOpen); }},
        {"a blank strip", [&] { pressOn(tt.lblBlank[0]); }},
        {"a count, right button", [&] { pressOn(tt.lblMoneyX[2], Qt::RightButton); }},
        {"大 with an empty hand", [&] { pressOn(tt.lblBig, Qt::MiddleButton); }},
        {"the state line", [&] { pressOn(tt.lblState); }},
        {"the $100 chip of the wallet", [&] { pressOn(tt.lblMoney[0]); }},
        {"the total", [&] { pressOn(tt.lblTotalMoney); }},
    };
    const auto& [name, press] = closers[closer++ % closers.size()];
    // The round may go straight on to the next speech, so the closing is counted.
    QSignalSpy closed(&tt, &frmDicora::talkClosed);
    press();
    QVERIFY2(closed.count() == 1, name);
}

// 開骰 and the rest of the round: the roll, the talk, repayments, the player's settlement,
// loans and the save, or the end of the game. Every speech and message box is logged with what
// the table shows at that moment and compared with what the rules give. All draws of the throw
// are u: the roll's faces, the talk lines and the loan draws.
void WholeGameTest::throwDice(float u, Answers answers) {
    // What the rules give, in order.
    QStringList expected;
    const QString throwing = named(RoundPhase::Throw);
    // Every speech shows with the speech row and the player's chip still on the table.
    const auto say = [&](const ComSeat& seat, int line) {
        expected << expectedSeen("say " + speech(seat.who.Name, seat.who.Lines[line]),
                                 frmDicora::FullHeight, throwing, true);
    };
    m.diceShown = true;
    for (std::size_t i = 0; i < m.seats.size(); ++i) {
        ComSeat& seat = m.seats[i];
        seat.winnings = payout(seat.code, seat.stake, m.dice);
        m.round.seats[i + 1] = {seat.code, seat.stake, seat.winnings};
        seat.money = addHeld(seat.money, seat.winnings);
        seat.code.clear();
        seat.stake = 0;
    }
    m.state = QStringLiteral("電腦說話中：");
    for (std::size_t i = 0; i < m.seats.size(); ++i) {
        ComSeat& seat = m.seats[i];
        if (!seat.seated)
            continue;
        say(seat, model::talkLine(seat.winnings > 0, drawOf(u, 4)));
        if (model::repays(seat.debt, seat.money)) {
            expected << expectedSeen("box " + model::repaymentText(seat.who.Name, seat.debt),
                                     frmDicora::FullHeight, throwing, true);
            m.round.repayments.push_back({static_cast<int>(i + 1), seat.debt});
            seat.money -= seat.debt;
            m.money += seat.debt;
            model::payDebtIntoChips(m.chips, seat.debt);
            seat.debt = 0;
        }
    }
    const int won = payout(m.code, m.stake, m.dice);
    m.round.seats[0] = {m.code, m.stake, won};
    m.state = resultText(m.stake, won);
    m.money = addHeld(m.money, won);
    model::payIntoChips(m.chips, won);
    m.shownChips = m.chips;
    m.shownTotal = m.money;
    m.stake = 0;
    m.code.clear();
    Answers script = answers;
    for (std::size_t i = 0; i < m.seats.size(); ++i) {
        ComSeat& seat = m.seats[i];
        if (!seat.seated || seat.money != 0)
            continue;
        if (asksForLoan(drawOf(u, seat.who.LoanRange), m.money, seat.debt)) {
            say(seat, model::RequestLine);
            expected << expectedSeen(QStringLiteral("box 借嗎？"), frmDicora::FullHeight, throwing,
                                     true);
            QVERIFY2(!script.isEmpty(), "an answer for every loan request");
            if (script.takeFirst() == QMessageBox::Yes) {
                m.money -= model::Loan;
                seat.debt += model::LoanOwed;
                seat.money = model::Loan;
                model::payLoanFromChips(m.chips);
                m.shownChips = m.chips;
                m.shownTotal = m.money;
                m.round.loans.push_back({static_cast<int>(i + 1), model::Loan});
                continue;
            }
        }
        say(seat, model::FarewellLine);
        seat.seated = false;
        m.round.departures.push_back(static_cast<int>(i + 1));
    }
    QVERIFY2(script.isEmpty(), "every scripted answer used");
    const QString ending = model::endingText(m.money);
    const bool ends = !ending.isEmpty();
    m.round.moneyAfter = m.money;
    m.round.ending = !ends                         ? RoundEnding::GoesOn
                     : m.money >= model::BankLimit ? RoundEnding::BankBroken
                                                   : RoundEnding::Broke;
    if (ends)
        expected << expectedSeen("box " + ending, frmDicora::TableOnlyHeight,
                                 named(RoundPhase::BetweenRounds), false);

    // What the table does.
    const int endsBefore = programEnds;
    random->set({u});
    QStringList log;
    QSignalSpy finished(table.data(), &frmDicora::roundStepFinished);
    QSignalSpy rolled(table.data(), &frmDicora::rollDone);
    std::vector<RoundRecord> handedOn;
    const QMetaObject::Connection handing =
        connect(table.data(), &frmDicora::roundPlayed, this,
                [&](const RoundRecord& round) { handedOn.push_back(round); });
    const auto stopHanding = qScopeGuard([&] { disconnect(handing); });
    pressOn(t().cmdOpen);
    QCOMPARE(phaseOf(t()), throwing);
    QVERIFY(t().tmrShowRnd->isActive());
    bool first = true;
    for (;;) {
        QVERIFY(waitUntil([&] {
            return table.isNull() || finished.count() > 0 || t().lblMsg->isVisible() ||
                   QApplication::activeModalWidget() != nullptr;
        }));
        if (table.isNull() || finished.count() > 0)
            break;
        QCOMPARE(rolled.count(), 1);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QCOMPARE(box->windowTitle(), QStringLiteral("骰局"));
            const bool question = box->button(QMessageBox::Yes) != nullptr;
            lastBox = box->property("gameText").toString();
            log << seen("box " + lastBox);
            QVERIFY2(!question || !answers.isEmpty(), "an answer for every question");
            const bool last = log.size() == expected.size() && ends;
            answerBox(question ? answers.takeFirst() : QMessageBox::Ok);
            if (last) {
                QVERIFY(waitUntil([&] { return table.isNull(); }, 2000));
                break;
            }
            continue;
        }
        const ComSeat* speaker = nullptr;
        for (const ComSeat& seat : m.seats)
            if (t().lblMsg->text().startsWith(seat.who.Name + "："))
                speaker = &seat;
        log << seen("say " + t().lblMsg->text());
        QVERIFY(t().imgMsg->isVisible());
        if (speaker)
            QCOMPARE(t().imgMsg->picture().toImage(),
                     pictures::portrait(speaker->who.Picture).toImage());
        CHECKED(closeSpeech(first));
        first = false;
        if (log.size() > expected.size() + 5)
            break; // far off the expected course; the comparison below tells how
    }
    QCOMPARE(log, expected);
    CHECKED(checkRoundPlayed(handedOn));
    if (ends) {
        QVERIFY(table.isNull());
        QCOMPARE(programEnds, endsBefore + 1);
        return;
    }
    QCOMPARE(finished.count(), 1);
    QCOMPARE(programEnds, endsBefore);
    CHECKED(checkBetweenRounds());
    CHECKED(checkSaved());
}

void WholeGameTest::aFreshGamePlaysRoundAfterRound_data() {
    QTest::addColumn<int>("howPeople");
    QTest::addColumn<QList<QStyle::SubControl>>("presses");
    const QStyle::SubControl left = QStyle::SC_ScrollBarSubLine;
    const QStyle::SubControl right = QStyle::SC_ScrollBarAddLine;
    QTest::newRow("alone: three presses on the left arrow")
        << 0 << QList<QStyle::SubControl>{left, left, left};
    QTest::newRow("three gamblers: the dialog untouched") << 3 << QList<QStyle::SubControl>{};
    QTest::newRow("six gamblers: the right arrow, back and on")
        << 6 << QList<QStyle::SubControl>{right, right, left, right, right};
}

// A fresh game from Main through the dialog, then four rounds: Big won, a number won twice
// after changing chips (with help opened twice), a triple that only a gambler's forced triple
// makes pay, and Small that wins only when a gambler forces a low triple.
void WholeGameTest::aFreshGamePlaysRoundAfterRound() {
    QFETCH(int, howPeople);
    QFETCH(QList<QStyle::SubControl>, presses);
    // 賭鬼 reads the dice, 雲雲星君 can force a triple, 賭瓜你 and 家庭主婦 bet blindly, 賭狂
    // reads, 骰仙明 can force a triple.
    const std::vector<std::int16_t> cast{3, 10, 1, 8, 17, 19, 0, 2, 4, 5};
    CHECKED(startFresh(cast, presses, howPeople));
    for (int seat = 1; seat <= howPeople; ++seat)
        QCOMPARE(game->Players[seat].Name, rosterCharacters()[cast[seat - 1]].Name);
    frmDicora& tt = t();

    // Round 1: dice 5, 5, 2; $2000 on Big.
    CHECKED(startRound({5, 5, 2}, {reading(How::ReadSum, 5), blind("N5", 3), blind("S", 10),
                                   blind("R1", 2), reading(How::ReadFirstDie, 20), blind("B", 0)}));
    CHECKED(checkListings());
    CHECKED(checkRefusal(tt.cmdOpen, QStringLiteral("請先下注！")));
    CHECKED(take(1));
    CHECKED(take(1));
    CHECKED(placeBet(tt.lblBig, "B"));
    CHECKED(checkRefusal(tt.lblMoney[1], QStringLiteral("只可下一次注！")));
    CHECKED(throwDice(0.1f));
    QCOMPARE(tt.lblState->text(), QStringLiteral("你賺了$2000"));
    QCOMPARE(tt.lblTotalMoney->text(), QStringLiteral("$12000"));

    // Round 2: dice 3, 4, 3; a $1000 chip changed into ten $100 chips, five of them on 三,
    // help opened with the chips in the hand and again with the bet on the table.
    CHECKED(startRound({3, 4, 3}, {blind("N3", 4), reading(How::ReadFirstDie, 6), blind("B", 7),
                                   blind("S", 1), reading(How::ReadSum, 15), blind("R3", 1)}));
    CHECKED(take(1));
    CHECKED(changeInto(0));
    QCOMPARE(tt.lblMoneyX[0]->text(), QStringLiteral("X30"));
    for (int i = 0; i < 5; ++i)
        CHECKED(take(0));
    CHECKED(openAndCloseHelp());
    CHECKED(checkRefusal(tt.cmdOpen, QStringLiteral("請先放下手上之籌碼！")));
    CHECKED(placeBet(tt.lblN[2], "N3"));
    CHECKED(openAndCloseHelp());
    CHECKED(checkListings());
    CHECKED(throwDice(0.6f));
    QCOMPARE(tt.lblState->text(), QStringLiteral("你賺了$1000"));
    QCOMPARE(tt.lblTotalMoney->text(), QStringLiteral("$13000"));

    // Round 3: dice 6, 2, 1; $100 on 圍六. With six gamblers 骰仙明 forces 六六六.
    CHECKED(startRound({6, 2, 1}, {reading(How::ReadSum, 2), blind("B", 8), blind("N6", 3),
                                   blind("N2", 1), blind("R6", 1), reading(How::ForceTriple, 2)}));
    CHECKED(take(0));
    CHECKED(placeBet(tt.lblR[5], "R6"));
    CHECKED(throwDice(0.9f));
    QCOMPARE(tt.lblState->text(),
             howPeople == 6 ? QStringLiteral("你賺了$9900") : QStringLiteral("你輸了$100"));

    // Round 4: dice 2, 5, 6; $3000 on 小. With three or six 雲雲星君 forces 二二二.
    CHECKED(startRound({2, 5, 6},
                       {blind("B", 3), reading(How::ForceTriple, 5), blind("S", 2), blind("N2", 1),
                        reading(How::ReadSum, 4), reading(How::ReadFirstDie, 3)}));
    for (int i = 0; i < 3; ++i)
        CHECKED(take(1));
    CHECKED(placeBet(tt.lblSmall, "S"));
    CHECKED(checkListings());
    CHECKED(throwDice(0.3f));
    QCOMPARE(tt.lblState->text(),
             howPeople == 0 ? QStringLiteral("你輸了$3000") : QStringLiteral("你賺了$3000"));
    QCOMPARE(programEnds, 0);
    QCOMPARE(readAll(savePath()).size(), 12 + 12 * howPeople);
}

// Two gamblers stake nearly everything and lose twice; one borrows, one is refused and leaves,
// one never asks and leaves. The program is closed and started again: the resumed game has the
// debt, which the borrower repays, and the gone gamblers stay gone. A third start answers No.
void WholeGameTest::loansARefusalAndARepaymentAcrossARestart() {
    // 賭鬼 and 賭瓜你 ask for loans when broke; 高級文員 (loan range 5) never does.
    CHECKED(startFresh({3, 1, 6, 0, 2, 4, 5, 7, 8, 9}, {}, 3));
    frmDicora* first = table.data();

    // Round 1: dice 1, 2, 3. Each gambler loses $9900 on Big; $8000 on Small wins.
    CHECKED(startRound({1, 2, 3}, {blind("B", 99), blind("B", 99), blind("B", 99)}));
    for (int i = 0; i < 8; ++i)
        CHECKED(take(1));
    CHECKED(placeBet(t().lblSmall, "S"));
    CHECKED(throwDice(0.3f));
    QCOMPARE(t().lblTotalMoney->text(), QStringLiteral("$18000"));
    for (const ComSeat& seat : m.seats)
        QCOMPARE(seat.money, 100);

    // Round 2: dice 1, 1, 2. Each gambler stakes its last $100 and loses it; $5000 on 一 wins
    // twice over. Then 賭鬼 asks and is lent $10,000, 賭瓜你 asks and is refused, and both
    // 賭瓜你 and 高級文員 say farewell and leave.
    CHECKED(startRound({1, 1, 2}, {blind("B", 0), blind("B", 0), blind("R6", 0)}));
    CHECKED(checkListings());
    for (int i = 0; i < 5; ++i)
        CHECKED(take(1));
    CHECKED(placeBet(t().lblN[0], "N1"));
    CHECKED(throwDice(AlmostOne, {QMessageBox::Yes, QMessageBox::No}));
    QCOMPARE(t().lblState->text(), QStringLiteral("你賺了$10000"));
    QCOMPARE(t().lblTotalMoney->text(), QStringLiteral("$18000"));
    QCOMPARE(countsText(m.chips), QStringLiteral("X20 X6 X1"));
    QCOMPARE(m.seats[0].debt, 14000);
    QVERIFY(!m.seats[1].seated && !m.seats[2].seated);

    // The player closes the window: the program ends and the save stays as the round left it.
    const QByteArray saved = readAll(savePath());
    const SaveData save = m.save();
    first->close();
    QCOMPARE(programEnds, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(table.isNull());
    QCOMPARE(readAll(savePath()), saved);

    // The next start resumes it.
    newProgramRun();
    CHECKED(startResumed(save));
    QCOMPARE(game->Resumed, true);
    for (int seat = 1; seat <= 3; ++seat)
        QCOMPARE(game->Players[seat].Name, m.seats[seat - 1].who.Name);

    // Round 3: dice 4, 4, 2. 賭鬼 alone bets, $5000 on the first die, wins $15,000 and repays
    // $14,000 after its speech; the player's $100 on Big loses.
    CHECKED(startRound({4, 4, 2}, {reading(How::ReadFirstDie, 50)}));
    CHECKED(checkListings());
    CHECKED(take(0));
    CHECKED(placeBet(t().lblBig, "B"));
    CHECKED(throwDice(0.3f));
    QCOMPARE(t().lblState->text(), QStringLiteral("你輸了$100"));
    QCOMPARE(t().lblTotalMoney->text(), QStringLiteral("$31900"));
    QCOMPARE(m.seats[0].debt, 0);
    QCOMPARE(m.seats[0].money, 6000);

    // Round 4: still only 賭鬼 plays; a $10000 chip on Big wins.
    CHECKED(startRound({6, 5, 4}, {blind("S", 10)}));
    CHECKED(checkListings());
    CHECKED(take(2));
    CHECKED(placeBet(t().lblBig, "B"));
    CHECKED(throwDice(0.6f));
    QCOMPARE(t().lblTotalMoney->text(), QStringLiteral("$41900"));

    // A third start: No gives a fresh game, alone this time; the old save stays until the new
    // game's first round writes over it.
    const QByteArray resumedSave = readAll(savePath());
    t().close();
    QCOMPARE(programEnds, 2);
    newProgramRun();
    const std::vector<std::int16_t> cast{12, 5, 7, 0, 19, 3, 1, 18, 4, 9};
    std::vector<float> draws;
    for (std::int16_t k : cast)
        draws.push_back(castDraw(k));
    random->set(draws);
    Main(*game, programDirectory->path());
    QCOMPARE(answerBox(QMessageBox::No), QStringLiteral("載入進度嗎？"));
    frmSetting* dialog = topLevel<frmSetting>();
    QVERIFY(dialog);
    QCOMPARE(game->Resumed, false);
    QCOMPARE(game->CastOrder, (std::array<std::int16_t, 10>{12, 5, 7, 0, 19, 3, 1, 18, 4, 9}));
    for (int i = 0; i < 3; ++i)
        pressOn(dialog->hsbHowPeople, Qt::LeftButton,
                partOf(dialog->hsbHowPeople, QStyle::SC_ScrollBarSubLine));
    QCOMPARE(dialog->lblHowPeople->text(), QStringLiteral("陪賭人數：0"));
    pressOn(dialog->cmdOK);
    QVERIFY(waitUntil([&] { return topLevel<frmDicora>() != nullptr; }, 2000));
    table = topLevel<frmDicora>();
    QVERIFY(QTest::qWaitForWindowExposed(table.data()));
    m = Expected::fresh(cast, 0);
    played.clear(); // a new game starts a new board
    CHECKED(checkBetweenRounds());
    QCOMPARE(readAll(savePath()), resumedSave);
    CHECKED(startRound({3, 3, 3}, {}));
    CHECKED(take(0));
    CHECKED(placeBet(t().lblR[2], "R3"));
    CHECKED(throwDice(0.5f));
    QCOMPARE(t().lblState->text(), QStringLiteral("你賺了$9900"));
    QCOMPARE(t().lblTotalMoney->text(), QStringLiteral("$19900"));
    QCOMPARE(readSaveFile(savePath())->seats.size(), std::size_t{0});
}

void WholeGameTest::theGameEndsBrokeOrAtTheBankLimitAndOnlyThen_data() {
    QTest::addColumn<SaveData>("save");
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<std::vector<ComBet>>("bets");
    QTest::addColumn<QList<int>>("chipsTaken"); // wallet indexes, in order
    QTest::addColumn<QString>("area");          // the bet code of the area pressed
    QTest::addColumn<QString>("message");       // empty: the game goes on

    const QString broke = QStringLiteral("你已輸光了");
    const QString bank = QStringLiteral("你已破台了，在V3.0版時會加入破台畫面的");
    // 賭皇 wins; 賭痴 loses its last $100 and, with the player broke, cannot ask for a loan:
    // its farewell comes before the closing message. 過路人 left owing $14,000.
    QTest::newRow("the last $100 lost on Big, three gamblers")
        << SaveData{100, {1, 0, 0}, {{11, 5000, 0, -1}, {5, 100, 14000, -1}, {18, 0, 14000, 0}}}
        << Dice{1, 1, 2} << std::vector<ComBet>{blind("N1", 10), blind("B", 0), {}} << QList<int>{0}
        << "B" << broke;
    // A repayment is counted before the player's own bet: losing the last $100 is not the end.
    QTest::newRow("the last $100 lost, but a debt repaid")
        << SaveData{100, {1, 0, 0}, {{3, 20000, 14000, -1}}} << Dice{1, 1, 2}
        << std::vector<ComBet>{blind("S", 10)} << QList<int>{0} << "B" << QString();
    QTest::newRow("$100,000,000 exactly by a forced triple")
        << SaveData{98020000, {0, 0, 9802}, {{19, 10000, 0, -1}}} << Dice{6, 1, 2}
        << std::vector<ComBet>{reading(How::ForceTriple, 10)} << QList<int>{2, 2} << "R6" << bank;
    QTest::newRow("past the bank limit alone")
        << SaveData{99999000, {0, 9, 9999}, {}} << Dice{5, 2, 3} << std::vector<ComBet>{}
        << QList<int>{2, 1} << "N5" << bank;
}

// A crafted save resumed through Main and its last round played: the closing message, the
// program ends and the save is left as it was; or, when a repayment saves the player, the game
// goes on and is saved.
void WholeGameTest::theGameEndsBrokeOrAtTheBankLimitAndOnlyThen() {
    QFETCH(SaveData, save);
    QFETCH(Dice, dice);
    QFETCH(std::vector<ComBet>, bets);
    QFETCH(QList<int>, chipsTaken);
    QFETCH(QString, area);
    QFETCH(QString, message);
    QVERIFY(writeSaveFile(savePath(), encodeSave(save)));
    const QByteArray crafted = readAll(savePath());
    CHECKED(startResumed(save));
    QCOMPARE(t().lblTotalMoney->text(), dollars(save.money));

    CHECKED(startRound(dice, bets));
    for (int index : chipsTaken)
        CHECKED(take(index));
    QWidget* pressed = areaWithCode(t(), area);
    QVERIFY(pressed);
    CHECKED(placeBet(pressed, area));
    lastBox.clear();
    CHECKED(throwDice(0.4f));
    if (message.isEmpty()) {
        // throwDice has seen the round end and the save written.
        QVERIFY(!table.isNull());
        QCOMPARE(programEnds, 0);
        QVERIFY(readAll(savePath()) != crafted);
        return;
    }
    QCOMPARE(lastBox, message);
    QVERIFY(table.isNull());
    QCOMPARE(programEnds, 1);
    QCOMPARE(readAll(savePath()), crafted);
    QVERIFY(!topLevel<frmSetting>());
    QVERIFY(openBox(50) == nullptr);
}

QTEST_MAIN(WholeGameTest)
#include "tst_wholegame.moc"
