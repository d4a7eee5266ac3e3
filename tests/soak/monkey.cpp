// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The monkey: presses every mouse button at random points of whatever window is open (the
// table, the game's message boxes, the help window, the opponent-count dialog), mostly on
// controls, in every phase of a round, and checks after every press that the buttons follow
// the phase table and the player's money is the wallet's; between rounds it checks the whole
// table and the save. Games that end are started again through start-up.
//
// Usage: dicora_monkey [--presses N] [--seed S] [--trace-from P]   (100000 presses, seed 1)

#include "driver.h"

#include "support/rulesmodel.h"

#include "game/frmsetting.h"
#include "game/startup.h"
#include "help/frmhelp.h"
#include "platform/vbwidgets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

using namespace soak;

namespace {

// Drives the game with random mouse presses for a replayable seed. Each press picks one of the
// open game windows, mostly the front one, and a control in it, weighted towards the buttons that
// move a round on. The round's phase is followed from the table's button and step signals. After
// every press, observe classifies any new message box against that phase, adopts the current
// game's table once it appears, and checks the money, the seats and the buttons. The checks of the
// whole table and the save run when a throw finishes, and a game that ends is started again
// through start-up. windDown brings the last game to rest before the counts are printed.
const QChar CR(13);
// The texts the game's last message has when the player's Money is 0 and when it is at the bank's
// limit; classifyBox tells the two endings apart by them.
const QString Lost = model::endingText(0);
const QString BrokeTheBank = model::endingText(model::BankLimit);

// The two listings as the seated gamblers' bets and money give them.
QString betListing(const frmDicora& t) {
    // Only seated gamblers are listed, in seat order; the lines are joined with carriage returns
    // so that a box's whole text can be compared.
    QStringList lines;
    for (int seat = 1; seat <= t.game.HowPeople; ++seat)
        if (t.game.Players[seat].seated())
            lines << model::betLine(t.game.Players[seat].Name, t.betCode(seat), t.Stake[seat]);
    return lines.join(CR);
}

// A gambler's stake has already left its Money, so Money plus Stake is the money it had before the
// bet.
QString wealthListing(const frmDicora& t) {
    QStringList lines;
    for (int seat = 1; seat <= t.game.HowPeople; ++seat)
        if (t.game.Players[seat].seated())
            lines << model::wealthLine(t.game.Players[seat].Name,
                                       t.game.Players[seat].Money + t.Stake[seat]);
    return lines.join(CR);
}

// A label for trace lines: the accessible name first, then a button's text, and the class name
// when neither is set.
QString nameOf(const QWidget* widget) {
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return QString::fromLatin1(widget->metaObject()->className());
}

class Monkey {
public:
    // The chooser is seeded from the same seed mixed with a constant, so its choices differ from
    // the game's draws and both still follow the one seed. A zero-interval timer fires on each
    // pass of any event loop, including the nested loop of an open context menu.
    Monkey(long presses, std::uint32_t seed, long traceFrom)
        : presses_(presses), seed_(seed), traceFrom_(traceFrom), random_(seed),
          choose_(seed ^ 0x85ebca6bu) {
        popupTimer_.setInterval(0);
        QObject::connect(&popupTimer_, &QTimer::timeout, [this] { answerPopups(); });
    }

    int run();

private:
    void newGame();
    void adoptTable(frmDicora* table);
    void pressSomewhere();
    QWidget* pickWindow();
    QWidget* pickControl(QWidget* window);
    void observe();
    void classifyBox(QMessageBox* box);
    void throwFinished();
    void windDown();
    void answerPopups();
    void visit(const char* what) { ++visits_[what]; }

    // The number of presses to make, and the press from which each press is printed as it is made.
    long presses_;
    std::uint32_t seed_;
    long traceFrom_;
    SeededRandom random_;
    Chooser choose_;
    QTemporaryDir dir_;
    // The game is owned here; table_ turns null by itself once the table widget is deleted.
    std::unique_ptr<mdlDicora> game_;
    QPointer<frmDicora> table_;
    // The box already classified, so a box that stays open across many observations is classified
    // only once.
    QPointer<QMessageBox> lastBox_;
    // The save found before start-up; a resumed table is checked against it, and the resume prompt
    // is allowed only when it exists.
    std::optional<SaveData> offered_;
    GameTrack track_;
    // Moved on by the signal handlers set up in adoptTable: BetweenRounds, ComputersBetting,
    // PlayersBetting, Throw, then BetweenRounds again.
    RoundPhase phase_ = RoundPhase::BetweenRounds;
    QString refusal_; // the message a press on 開骰 must bring, empty when it throws
    // Set by the game's endProgram callback; observe starts a new game once the table is gone and
    // no box is shown.
    bool ended_ = false;
    // The game's last message has been shown: the buttons are already as between rounds.
    bool ending_ = false;

    long press_ = 0;
    long rounds_ = 0;
    long games_ = 0;
    long resumed_ = 0;
    long lost_ = 0;
    long brokeTheBank_ = 0;
    // Counts of what the observations saw, printed at the end as a picture of what the run
    // reached.
    std::map<std::string, long> visits_;
    QTimer popupTimer_;
    std::deque<QString> recent_; // the last presses, printed with a failure
};

// The old game is destroyed before the new one is built, so the two never exist together. The save
// is read before Main runs, because start-up may offer to resume it. The table is not adopted
// here: observe finds it once start-up shows it.
void Monkey::newGame() {
    game_.reset();
    game_ = std::make_unique<mdlDicora>(random_);
    game_->endProgram = [this] { ended_ = true; };
    ended_ = false;
    ending_ = false;
    table_.clear();
    phase_ = RoundPhase::BetweenRounds;
    ++games_;
    offered_ = readSaveFile(QDir(dir_.path()).filePath(SaveFileName));
    Main(*game_, dir_.path());
}

// The signal handlers use the table as their context object, so they are disconnected when that
// table is deleted.
void Monkey::adoptTable(frmDicora* table) {
    table_ = table;
    phase_ = RoundPhase::BetweenRounds;
    if (game_->Resumed) {
        ++resumed_;
        if (!offered_)
            fail(QStringLiteral("a game was resumed without a save"));
        failIf(resumedProblems(*table, *offered_), QStringLiteral("the resumed table"));
    } else {
        failIf(freshGameProblems(*table), QStringLiteral("the fresh table"));
    }
    track_.start(*game_);

    // The phase of the round, followed from the presses that start and throw it.
    QObject::connect(table->cmdGameStart, &QPushButton::pressed, table, [this] {
        if (phase_ != RoundPhase::BetweenRounds)
            fail(QStringLiteral("開始 pressed in the phase '%1'").arg(phaseName(phase_)));
        phase_ = RoundPhase::ComputersBetting;
    });
    // Predicts the refusal before the game handles the press: chips in hand are reported before a
    // missing bet.
    QObject::connect(table->cmdOpen, &QPushButton::pressed, table, [this] {
        if (phase_ != RoundPhase::PlayersBetting)
            fail(QStringLiteral("開骰 pressed in the phase '%1'").arg(phaseName(phase_)));
        refusal_.clear();
        if (table_->HandMoney > 0)
            refusal_ = QStringLiteral("請先放下手上之籌碼！");
        else if (!table_->playerHasBet())
            refusal_ = QStringLiteral("請先下注！");
    });
    // Connected after the game's own handler: the throw has run up to its first wait.
    QObject::connect(table->cmdOpen, &QPushButton::clicked, table, [this] {
        // An empty refusal means the throw must have begun, with the dice roll's timer running.
        if (refusal_.isEmpty()) {
            phase_ = RoundPhase::Throw;
            if (!table_->tmrShowRnd->isActive())
                fail(QStringLiteral("開骰 did not start the roll"));
            return;
        }
        // Otherwise the game must be showing a box with exactly the predicted refusal.
        QMessageBox* box = shownBox();
        if (box == nullptr || boxText(box) != refusal_)
            fail(QStringLiteral("開骰 was not refused with '%1'").arg(refusal_));
    });
    // One finished step closes the gamblers' betting and another closes the throw; a step
    // finishing in any other phase is a failure.
    QObject::connect(table, &frmDicora::roundStepFinished, table, [this] {
        if (phase_ == RoundPhase::ComputersBetting)
            phase_ = RoundPhase::PlayersBetting;
        else if (phase_ == RoundPhase::Throw)
            throwFinished();
        else
            fail(QStringLiteral("a round step finished in the phase '%1'").arg(phaseName(phase_)));
    });
}

// Counts the round, then checks the table between rounds and the save written for it.
void Monkey::throwFinished() {
    phase_ = RoundPhase::BetweenRounds;
    ++rounds_;
    failIf(betweenRoundProblems(*table_, track_), QStringLiteral("between rounds"));
    failIf(saveProblems(*table_, savePath(*game_)), QStringLiteral("the save after the round"));
}

QWidget* Monkey::pickWindow() {
    // Only the table, the help window, the opponent-count dialog and message boxes are candidates;
    // any other top-level window is never pressed.
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() &&
            (qobject_cast<frmDicora*>(widget) || qobject_cast<frmHelp*>(widget) ||
             qobject_cast<frmSetting*>(widget) || qobject_cast<QMessageBox*>(widget)))
            windows << widget;
    // None open: pressSomewhere pumps the event loop and asks again.
    if (windows.isEmpty())
        return nullptr;
    // Qt lists the windows in the order of their addresses, which differ from run to run; in
    // an order of their own a seed replays.
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return std::strcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
    });
    // Mostly the window the player would be looking at; now and then one behind it.
    if (choose_.chance(0.88)) {
        if (QMessageBox* box = shownBox())
            return box;
        if (frmHelp* help = topLevel<frmHelp>())
            return help;
        if (frmSetting* setting = topLevel<frmSetting>())
            return setting;
    }
    return windows[choose_.below(int(windows.size()))];
}

// Inside the table the five groups take 30%, 20%, 25%, 10%, 7% and 8% of the aimed presses. For
// example, 開骰 holds 4 of the 10 entries of the first group, so it gets 0.8 × 0.3 × 0.4 ≈ 9.6% of
// the presses aimed at the table.
QWidget* Monkey::pickControl(QWidget* window) {
    // One press in five goes anywhere in the window (at the table, anywhere in the table: its
    // menus have tests of their own).
    if (choose_.chance(0.2)) {
        if (auto* t = qobject_cast<frmDicora*>(window))
            return t->tableArea();
        return window;
    }
    QList<QWidget*> pool;
    if (auto* t = qobject_cast<frmDicora*>(window)) {
        const double r = choose_.unit();
        if (r < 0.3) {
            // The buttons that move a round on come up more often than help and the listings.
            pool = {t->cmdHelp, t->cmdGameStart, t->cmdGameStart, t->cmdGameStart, t->cmdOpen,
                    t->cmdOpen, t->cmdOpen,      t->cmdOpen,      t->cmdAINow,     t->cmdAIMoney};
        } else if (r < 0.5) {
            // The three chip labels of the player's wallet.
            pool = {t->lblMoney[0], t->lblMoney[1], t->lblMoney[2]};
        } else if (r < 0.75) {
            pool = {t->lblBig, t->lblSmall};
            for (int i = 0; i < 6; ++i)
                pool << t->lblN[i] << t->lblR[i];
        } else if (r < 0.85) {
            // Only the chips that are showing, whichever seats they belong to.
            for (VbImage* chip : t->imgMoney)
                if (chip->isVisible())
                    pool << chip;
        } else if (r < 0.92) {
            // When the speech panel is hidden the pool stays empty, and the press goes to the
            // window itself.
            if (t->lblMsg->isVisible())
                pool = {t->lblMsg, t->imgMsg};
        } else {
            pool = {t->lblState, t->lblHandMoney, t->lblTotalMoney, t->lblBlank[0], t->lblBlank[1]};
            for (int i = 0; i < 3; ++i)
                pool << t->lblDisplay[i] << t->lblMoneyX[i];
        }
    } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
        // Any of the box's buttons, whatever answer it gives.
        for (QAbstractButton* button : box->buttons())
            pool << button;
    } else if (auto* help = qobject_cast<frmHelp*>(window)) {
        pool = {help->cmdOK, help->txtHelp, help->txtHelp->verticalScrollBar(),
                help->txtHelp->horizontalScrollBar()};
    } else if (auto* setting = qobject_cast<frmSetting*>(window)) {
        // The scroll bar is listed twice, so it is pressed twice as often as the OK button or the
        // label.
        pool = {setting->hsbHowPeople, setting->hsbHowPeople, setting->cmdOK,
                setting->lblHowPeople};
    }
    // A listed control counts only if it is visible and lies in the window that was picked; with
    // none left the window itself is pressed.
    QList<QWidget*> shown;
    for (QWidget* widget : pool)
        if (widget->isVisible() && widget->window() == window)
            shown << widget;
    return shown.isEmpty() ? window : shown[choose_.below(int(shown.size()))];
}

void Monkey::pressSomewhere() {
    // An answered box wakes its handler from the event loop: until then no window may be shown.
    QWidget* window = pickWindow();
    // A window may be missing while an answered box's handler waits to be resumed; up to 1000
    // passes of the event loop are allowed before the run fails.
    for (int i = 0; window == nullptr && i < 1000; ++i) {
        pump();
        observe();
        window = pickWindow();
    }
    if (window == nullptr)
        fail(QStringLiteral("no window is open"));
    QWidget* target = pickControl(window);
    // Anywhere in the control, edges included, since no margin is given.
    const QPoint at = pointIn(target, choose_);
    const double r = choose_.unit();
    // The buttons are spread as 55% left, 18% right, 12% middle, 8% back and 7% forward.
    const Qt::MouseButton button = r < 0.55   ? Qt::LeftButton
                                   : r < 0.73 ? Qt::RightButton
                                   : r < 0.85 ? Qt::MiddleButton
                                   : r < 0.93 ? Qt::BackButton
                                              : Qt::ForwardButton;
    const bool twice = choose_.chance(0.04);
    // Now and then the same press again and again, as an impatient player hammers a chip label
    // or a button: big stakes, and games that end.
    const int times = choose_.chance(0.03) ? 5 + choose_.below(25) : 1;
    const QString line = QStringLiteral("press %1: %2%3 x%4 at %5, %6 of '%7' in %8 (%9)")
                             .arg(press_)
                             .arg(buttonName(button))
                             .arg(twice ? " double-click" : "")
                             .arg(times)
                             .arg(at.x())
                             .arg(at.y())
                             .arg(nameOf(target))
                             .arg(window->metaObject()->className())
                             .arg(phaseName(phase_));
    // Only the last 25 press lines are kept; the failure context prints them.
    recent_.push_back(line);
    if (recent_.size() > 25)
        recent_.pop_front();
    // traceFrom_ defaults to the number of presses, so nothing is printed unless --trace-from is
    // given.
    if (press_ >= traceFrom_)
        std::printf("%s\n", qPrintable(line));
    // A right press on a scroll bar or the help text opens a context menu, which runs until a
    // press reaches it: while the press lasts, a timer presses on any menu that opens.
    popupTimer_.start();
    const QPointer<QWidget> alive = target;
    // The repeats stop as soon as the target is deleted or hidden. Observing between repeats
    // classifies a box that one repeat opened before the next repeat lands; run observes after the
    // last one.
    for (int i = 0; i < times && !alive.isNull() && target->isVisible(); ++i) {
        if (twice)
            doubleClickAt(target, at, button);
        else
            pressAt(target, at, button);
        if (i + 1 < times)
            observe();
    }
    popupTimer_.stop();
}

// The static guard stops the timer from re-entering while a press on a menu runs a nested event
// loop of its own.
void Monkey::answerPopups() {
    static bool answering = false;
    if (answering)
        return;
    answering = true;
    // Up to three presses on whichever popup is active. With probability 0.3 a point 1 to 20
    // pixels left of the popup's edge is pressed, which lies outside it. A popup still open
    // afterwards is closed, so the press that opened it can return.
    for (int tries = 0; tries < 3; ++tries) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr || !popup->isVisible())
            break;
        visit("context menu");
        // Inside the menu picks an entry or nothing; outside it closes the menu.
        const QPoint at = choose_.chance(0.7) ? pointIn(popup, choose_)
                                              : QPoint(-1 - choose_.below(20), popup->height() / 2);
        pressAt(popup, at, choose_.chance(0.8) ? Qt::LeftButton : Qt::RightButton);
    }
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    answering = false;
}

// Every box must fit the phase it appears in. inPhase fails when there is no table or the phase
// differs, and any text not matched here fails as unexpected.
void Monkey::classifyBox(QMessageBox* box) {
    const QString text = boxText(box);
    // A name, then 還回＄, a whole number with no leading zero, then 給你.
    static const QRegularExpression repayment(QStringLiteral("^.+還回＄[1-9][0-9]*給你$"));
    const auto inPhase = [&](RoundPhase phase, const char* what) {
        if (table_.isNull() || phase_ != phase)
            fail(QStringLiteral("the box '%1' in the phase '%2'")
                     .arg(text, table_.isNull() ? "no table" : phaseName(phase_)));
        visit(what);
    };
    if (text == QStringLiteral("載入進度嗎？")) {
        if (!table_.isNull() || !offered_)
            fail(QStringLiteral("the resume prompt with a table open or without a save"));
        visit("box: resume prompt");
    } else if (text == QStringLiteral("借嗎？")) {
        inPhase(RoundPhase::Throw, "box: loan question");
    } else if (repayment.match(text).hasMatch()) {
        inPhase(RoundPhase::Throw, "box: repayment");
    } else if (text == Lost || text == BrokeTheBank) {
        inPhase(RoundPhase::Throw, text == Lost ? "box: game lost" : "box: bank broken");
        ++(text == Lost ? lost_ : brokeTheBank_);
        ending_ = true;
        const std::int32_t money = game_->Players[0].Money;
        if (text != model::endingText(money))
            fail(QStringLiteral("'%1' with the player's Money at %2").arg(text).arg(money));
    } else if (text == QStringLiteral("請先放下手上之籌碼！") ||
               text == QStringLiteral("請先下注！")) {
        inPhase(RoundPhase::PlayersBetting, "box: throw refused");
    } else if (text == QStringLiteral("只可下一次注！")) {
        inPhase(RoundPhase::PlayersBetting, "box: one bet a round");
        // The one-bet refusal is allowed only after the player's chip is already on the table.
        if (!table_->playerHasBet())
            fail(QStringLiteral("'只可下一次注！' before the bet"));
    } else if (!table_.isNull() && phase_ == RoundPhase::PlayersBetting &&
               (text == betListing(*table_) || text == wealthListing(*table_))) {
        visit("box: listing");
    } else {
        fail(QStringLiteral("an unexpected box '%1' in the phase '%2'")
                 .arg(QString(text).replace(CR, u'|'), phaseName(phase_)));
    }
}

void Monkey::observe() {
    // Classifies a newly shown box first, so a box out of phase fails before the state checks run.
    QMessageBox* box = shownBox();
    if (box != nullptr && box != lastBox_) {
        lastBox_ = box;
        classifyBox(box);
    }
    if (table_.isNull() && !ended_) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<frmDicora*>(widget); t && &t->game == game_.get())
                adoptTable(t);
    }
    if (ended_) {
        visit("game ended");
        // A new game waits until the old table is released and its last box is closed; until then
        // each observation only counts.
        if (table_.isNull() && box == nullptr)
            newGame();
        return;
    }
    if (topLevel<frmSetting>())
        visit("opponent-count dialog");
    if (table_.isNull())
        return;
    frmDicora& t = *table_;
    QStringList problems = anytimeProblems(t);
    problems << track_.problems(*game_);
    // After the game's last message the buttons already read as between rounds, so the phase's
    // button check is skipped.
    if (!ending_)
        problems << buttonProblems(t, phase_);
    const bool helpOpen = topLevel<frmHelp>() != nullptr;
    // The table must be hidden exactly while the help window is open.
    if (helpOpen == t.isVisible())
        problems << QStringLiteral("the table is %1 with help %2")
                        .arg(t.isVisible() ? "shown" : "hidden", helpOpen ? "open" : "closed");
    failIf(problems, QStringLiteral("in the phase '%1'").arg(phaseName(phase_)));

    // The rest only records what this moment showed, for the summary.
    visit(phaseName(phase_));
    if (helpOpen)
        visit("help window");
    if (t.tmrMoveXY->isActive())
        visit("chip flight");
    if (t.tmrShowRnd->isActive())
        visit("dice roll");
    if (t.Speaking())
        visit("speech panel");
    if (t.HandMoney > 0)
        visit("chips in hand");
}

// Brings the game to rest: answers what is open and closes every speech, so that no handler
// is left waiting when the windows go.
void Monkey::windDown() {
    // Each pass answers one thing and pumps again. A box gets No when it has one, which declines a
    // loan or a resume, and Ok otherwise. Speeches are closed through the panel. The loop stops
    // once the round is between rounds or in the player's betting, or once the table is gone after
    // an end or in front of the dialog, and fails after 60 s.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        pump();
        observe();
        if (waited.elapsed() > 60000)
            fail(QStringLiteral("the game does not come to rest"));
        if (QMessageBox* box = shownBox()) {
            QAbstractButton* button = box->button(QMessageBox::No);
            pressCentre(button ? button : box->button(QMessageBox::Ok));
            continue;
        }
        if (frmHelp* help = topLevel<frmHelp>()) {
            pressCentre(help->cmdOK);
            continue;
        }
        if (table_.isNull()) {
            if (ended_ || topLevel<frmSetting>())
                break;
            continue;
        }
        if (table_->Speaking()) {
            pressCentre(table_->lblMsg);
            continue;
        }
        if (phase_ == RoundPhase::BetweenRounds || phase_ == RoundPhase::PlayersBetting)
            break;
    }
    // Deleting through the QPointer is a no-op when the table is already gone; the pump then runs
    // the deferred deletions.
    delete table_.data();
    delete topLevel<frmSetting>();
    pump();
}

int Monkey::run() {
    // The replay command stops one press after the failing one and traces the 20 before it. For
    // example, a failure at press 1234 prints --presses 1235 --trace-from 1214.
    setContext([this] {
        QString windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                windows += QStringLiteral(" %1").arg(widget->metaObject()->className());
        QString last;
        for (const QString& line : recent_)
            last += QStringLiteral("\n    ") + line;
        return QStringLiteral("seed %1, press %2 (replay: dicora_monkey --seed %1 --presses %3 "
                              "--trace-from %4), phase '%5', windows shown:%6; the last presses:%7")
            .arg(seed_)
            .arg(press_)
            .arg(press_ + 1)
            .arg(std::max(0L, press_ - 20))
            .arg(phaseName(phase_))
            .arg(windows, last);
    });
    QElapsedTimer elapsed;
    elapsed.start();
    newGame();
    observe();
    for (press_ = 0; press_ < presses_; ++press_) {
        pressSomewhere();
        observe();
        // Zero to three extra passes of the event loop, so that the next press lands at a varying
        // point of any flight, roll or speech.
        for (int i = choose_.below(4); i > 0; --i) {
            pump();
            observe();
        }
        // Progress every 10,000 presses, flushed so that it shows while the run goes on.
        if ((press_ + 1) % 10000 == 0) {
            std::printf("  %ld presses, %ld rounds, %ld games, %.1f s; the player has $%d against "
                        "%d gamblers\n",
                        press_ + 1, rounds_, games_,
                        static_cast<double>(elapsed.elapsed()) / 1000.0, game_->Players[0].Money,
                        int(game_->HowPeople));
            std::fflush(stdout);
        }
    }
    // Brings the game to rest before the windows and the game state are released.
    windDown();
    const double seconds = static_cast<double>(elapsed.elapsed()) / 1000.0;
    std::printf("monkey: seed %u, %ld presses, %ld rounds completed, %ld games (%ld resumed, "
                "%ld lost, %ld broke the bank)\n",
                seed_, press_, rounds_, games_, resumed_, lost_, brokeTheBank_);
    std::printf("  visited (observations):");
    for (const auto& [what, count] : visits_)
        std::printf(" %s %ld;", what.c_str(), count);
    std::printf("\n  elapsed %.1f s, %.0f presses per second, peak RSS %ld KiB\n", seconds,
                static_cast<double>(press_) / std::max(seconds, 1e-9), peakRssKiB());
    // The game goes only after its table and dialog have been deleted in windDown.
    game_.reset();
    return 0;
}

} // namespace

// Exit code 2 for a command line that cannot be read; otherwise the monkey's result, and any
// failed check ends the program with 1.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qint64 presses = 100000;
    qint64 traceFrom = -1;
    qint64 seed = 1;
    if (!startRun({{QStringLiteral("--presses"), &presses},
                   {QStringLiteral("--seed"), &seed},
                   {QStringLiteral("--trace-from"), &traceFrom}},
                  "dicora_monkey [--presses N] [--seed S] [--trace-from P]"))
        return 2;
    // With no --trace-from, tracing starts at the last press plus one, that is, never.
    if (traceFrom < 0)
        traceFrom = presses;
    Monkey monkey(static_cast<long>(presses), static_cast<std::uint32_t>(seed),
                  static_cast<long>(traceFrom));
    return monkey.run();
}
