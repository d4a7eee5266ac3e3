// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver.h"

#include "support/rulesmodel.h"

#include "game/roster.h"
#include "platform/pace.h"
#include "platform/vbwidgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <sys/resource.h>

namespace soak {

namespace {

// Set by setContext and called by fail to say what the run was doing; when it is unset, the
// failure line has an empty context.
std::function<QString()> contextOf;
// The handler in place before quietPlatformNotes, to which filterNotes passes every message it
// keeps; while it is null, nothing is passed on.
QtMessageHandler qtHandler = nullptr;

using model::BankLimit;
using model::DebtLimit;
using model::HandLimit;
using model::LoanOwed;
using model::MoneyCeiling;

QString seatName(int seat) {
    return seat == 0 ? QStringLiteral("player") : QStringLiteral("seat %1").arg(seat);
}

// Adds a line only on a mismatch; both values go through QString::arg, so each type must be one
// that arg accepts.
template <typename A, typename B>
void expectEqual(QStringList& problems, const QString& what, const A& actual, const B& expected) {
    if (!(actual == expected))
        problems << QStringLiteral("%1 is %2, expected %3").arg(what).arg(actual).arg(expected);
}

void filterNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The offscreen platform's notes on what it cannot do: size hints, raising, grabbing.
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    // Every other message goes to the earlier handler, so real warnings still show.
    if (qtHandler)
        qtHandler(type, context, message);
}

} // namespace

float SeededRandom::next() {
    return unitFromBits(engine_());
}

// Gives 0 to n − 1 evenly; an n of 1, 0 or less returns 0 without drawing, so such calls leave the
// engine's sequence untouched.
int Chooser::below(int n) {
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

// A p of 0 or less is never true, as unit() is never negative.
bool Chooser::chance(double p) {
    return unit() < p;
}

// Keeps the draw's bits above the lowest five and scales by 2^27; for 32-bit draws that spans [0,
// 1), with the largest, 0xFFFFFFFF, giving (2^27 − 1) / 2^27.
double Chooser::unit() {
    return static_cast<double>(engine_() >> 5) / static_cast<double>(1u << 27);
}

void setContext(std::function<QString()> context) {
    contextOf = std::move(context);
}

// stdout is flushed first so the run's earlier output comes before the failure; CRs, which join
// listing entries, are printed as \r to keep the message on one line; _Exit ends at once with
// status 1 and runs no destructors or atexit handlers.
void fail(const QString& what) {
    const QString context = contextOf ? contextOf() : QString();
    std::fflush(stdout);
    std::fprintf(stderr, "FAILED: %s\n  %s\n", qPrintable(context),
                 qPrintable(QString(what).replace(QChar(13), QStringLiteral("\\r"))));
    std::fflush(stderr);
    std::_Exit(1);
}

// All problems go into one failure, joined by "; "; an empty list does nothing.
void failIf(const QStringList& problems, const QString& where) {
    if (!problems.isEmpty())
        fail(where + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
}

// Keeps the previous handler for filterNotes to forward to.
void quietPlatformNotes() {
    qtHandler = qInstallMessageHandler(filterNotes);
}

// A margin is kept on an axis only when the widget is wider (or taller) than 2 × margin + 1: width
// 40 with margin 5 gives x in 5 to 34, while width 10 gives x in 0 to 9. max(1, …) keeps below's n
// at least 1, so an empty widget yields its corner.
QPoint pointIn(const QWidget* widget, Chooser& choose, int margin) {
    const int w = widget->width();
    const int h = widget->height();
    const int mx = w > 2 * margin + 1 ? margin : 0;
    const int my = h > 2 * margin + 1 ? margin : 0;
    return QPoint(mx + choose.below(std::max(1, w - 2 * mx)),
                  my + choose.below(std::max(1, h - 2 * my)));
}

// True once the native window exists and has taken the widget's size, so a caller can wait for a
// resize to reach the platform.
bool windowSettled(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr && handle->geometry().size() == window->size();
}

// processEvents does not run deferred deletions, so objects given to deleteLater are deleted by
// sending those events explicitly.
void pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads the arguments from index 1 as name–value pairs. An unknown name, a name without a value,
// or a value that is not a whole number from 0 to 2147483647 fails the whole read. Values stored
// before the failing pair stay stored, and a name given twice keeps the later value.
bool readOptions(const QStringList& args, const std::vector<std::pair<QString, qint64*>>& options) {
    for (qsizetype i = 1; i < args.size(); i += 2) {
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const auto& o) { return o.first == args[i]; });
        if (option == options.end() || i + 1 >= args.size())
            return false;
        bool ok = false;
        const qint64 value = args[i + 1].toLongLong(&ok);
        if (!ok || value < 0 || value > std::numeric_limits<std::int32_t>::max())
            return false;
        *option->second = value;
    }
    return true;
}

// Not quitting when the last window closes lets a run close a table and open another; pace's speed
// is set only once the options have been read.
bool startRun(const std::vector<std::pair<QString, qint64*>>& options, const char* usage) {
    QApplication::setQuitOnLastWindowClosed(false);
    quietPlatformNotes();
    if (!readOptions(QCoreApplication::arguments(), options)) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return false;
    }
    pace::setSpeedUp(0);
    return true;
}

// Names a mouse button for messages; any button not listed is "other".
const char* buttonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    case Qt::MiddleButton:
        return "middle";
    case Qt::BackButton:
        return "back";
    case Qt::ForwardButton:
        return "forward";
    default:
        return "other";
    }
}

// Checks that hold at every moment of play. The wallet is never negative and is worth the player's
// Money. The hand holds whole hundreds up to HandLimit. Chips in hand match the cursor and exclude
// a bet on the table. The speech text and portrait show together, and each seat's money, debt and
// stake are in range.
QStringList anytimeProblems(const frmDicora& t) {
    QStringList problems;
    const mdlDicora& game = t.game;
    for (int i = 0; i < 3; ++i)
        if (t.wallet.count[i] < 0)
            problems << QStringLiteral("the count of $%1 chips is %2")
                            .arg(model::Denomination[std::size_t(i)])
                            .arg(t.wallet.count[i]);
    if (t.wallet.value() != game.Players[0].Money)
        problems << QStringLiteral(
                        "the player's Money is %1 but the wallet is worth %2 (%3, %4, %5)")
                        .arg(game.Players[0].Money)
                        .arg(t.wallet.value())
                        .arg(t.wallet.count[0])
                        .arg(t.wallet.count[1])
                        .arg(t.wallet.count[2]);
    if (t.HandMoney < 0 || t.HandMoney > HandLimit || t.HandMoney % 100 != 0)
        problems << QStringLiteral("the hand holds %1").arg(t.HandMoney);
    if ((t.HandMoney > 0) != t.handHoldsChips())
        problems << QStringLiteral("the hand holds %1 with the cursor setting %2")
                        .arg(t.HandMoney)
                        .arg(t.MousePointer());
    if (t.HandMoney > 0 && t.playerHasBet())
        problems << QStringLiteral("chips in hand while the player's bet lies on the table");
    if (t.lblMsg->isHidden() != t.imgMsg->isHidden())
        problems << QStringLiteral("the speech text and the portrait are not shown together");
    // Clamped so a broken HowPeople cannot index past the seventh seat.
    const int count = std::clamp<int>(game.HowPeople, 0, 6);
    for (int seat = 0; seat <= count; ++seat) {
        const Gambler& g = game.Players[seat];
        if (g.Money < 0 || g.Money % 100 != 0 || g.Money > MoneyCeiling)
            problems << QStringLiteral("%1 has Money %2").arg(seatName(seat)).arg(g.Money);
        if (g.Debt < 0 || g.Debt % LoanOwed != 0 || g.Debt > DebtLimit)
            problems << QStringLiteral("%1 has Debt %2").arg(seatName(seat)).arg(g.Debt);
        if (t.Stake[seat] < 0 || t.Stake[seat] > HandLimit || t.Stake[seat] % 100 != 0)
            problems
                << QStringLiteral("%1 has a stake of %2").arg(seatName(seat)).arg(t.Stake[seat]);
    }
    // The player's seat must stay bare: no debt, Active 0 and no name.
    if (game.Players[0].Debt != 0 || game.Players[0].Active != 0 || !game.Players[0].Name.isEmpty())
        problems << QStringLiteral("the player's seat has Debt %1, Active %2, Name '%3'")
                        .arg(game.Players[0].Debt)
                        .arg(game.Players[0].Active)
                        .arg(game.Players[0].Name);
    return problems;
}

// Records the baseline that problems() compares against: the gambler count, the cast order and
// which seats had already left.
void GameTrack::start(const mdlDicora& game) {
    howPeople = game.HowPeople;
    cast = game.CastOrder;
    gone = {};
    for (int seat = 1; seat <= std::clamp(howPeople, 0, 6); ++seat)
        gone[seat] = game.Players[seat].Active == 0;
}

// Checks the table against the baseline and updates gone as it goes, so each call also records the
// seats that left since the last one. Leaving is one-way: a seat once seen with Active False is
// flagged if a later call finds it back.
QStringList GameTrack::problems(const mdlDicora& game) {
    QStringList problems;
    expectEqual(problems, QStringLiteral("HowPeople"), int(game.HowPeople), howPeople);
    const int count = std::clamp(howPeople, 0, 6);
    std::set<int> seen;
    for (int seat = 1; seat <= count; ++seat) {
        const int index = game.CastOrder[seat - 1];
        if (index != cast[seat - 1])
            problems << QStringLiteral("the cast of seat %1 changed from %2 to %3")
                            .arg(seat)
                            .arg(cast[seat - 1])
                            .arg(index);
        // A repeated index shows as a failed insert; continue skips the checks below, which would
        // read Characters at that index.
        if (index < 0 || index >= 20 || !seen.insert(index).second) {
            problems << QStringLiteral("seat %1 has the roster index %2").arg(seat).arg(index);
            continue;
        }
        const Gambler& g = game.Players[seat];
        if (g.Name != game.Characters[index].Name || g.Picture != game.Characters[index].Picture)
            problems << QStringLiteral("seat %1 is %2, not its cast character %3")
                            .arg(seat)
                            .arg(g.Name, game.Characters[index].Name);
        // Active must be exactly True or False, and no other value.
        if (g.Active != True && g.Active != False)
            problems << QStringLiteral("seat %1 has Active %2").arg(seat).arg(g.Active);
        if (gone[seat] && g.Active != False)
            problems << QStringLiteral("seat %1 (%2) left the table and came back")
                            .arg(seat)
                            .arg(g.Name);
        if (g.Active == False)
            gone[seat] = true;
    }
    return problems;
}

// Adds to the anytime checks what must hold once a round is over. The game must still be running
// and the hand empty, with the labels matching the wallet. No chip, code or stake may be left at
// any seat. The speech panel must be closed, the table back at TableOnlyHeight, the animations
// stopped, and every seated gambler must have money.
QStringList betweenRoundProblems(const frmDicora& t, GameTrack& track) {
    QStringList problems = anytimeProblems(t);
    problems << track.problems(t.game);
    problems << buttonProblems(t, RoundPhase::BetweenRounds);
    const mdlDicora& game = t.game;
    const std::int32_t money = game.Players[0].Money;
    // The game is taken to end at 0 or at BankLimit, so a round that begins from either is
    // reported.
    if (money <= 0 || money >= BankLimit)
        problems << QStringLiteral("the game goes on with the player's Money at %1").arg(money);
    expectEqual(problems, QStringLiteral("the hand"), int(t.HandMoney), 0);
    expectEqual(problems, QStringLiteral("the hand label"), t.lblHandMoney->caption(),
                QStringLiteral("$0"));
    expectEqual(problems, QStringLiteral("the total label"), t.lblTotalMoney->caption(),
                QStringLiteral("$%1").arg(money));
    for (int i = 0; i < 3; ++i)
        expectEqual(
            problems,
            QStringLiteral("the count label of $%1").arg(model::Denomination[std::size_t(i)]),
            t.lblMoneyX[i]->caption(), QStringLiteral("X%1").arg(t.wallet.count[i]));
    // All seven seats are checked, not only the HowPeople in play, so a chip left at an emptied
    // seat is caught.
    for (int seat = 0; seat <= 6; ++seat) {
        if (!t.imgMoney[seat]->isHidden())
            problems
                << QStringLiteral("the chip of %1 still lies on the table").arg(seatName(seat));
        if (!t.betCode(seat).isEmpty())
            problems << QStringLiteral("the chip of %1 still has the code %2")
                            .arg(seatName(seat), t.betCode(seat));
        if (t.Stake[seat] != 0)
            problems << QStringLiteral("%1 still has a stake of %2")
                            .arg(seatName(seat))
                            .arg(t.Stake[seat]);
    }
    if (t.Speaking())
        problems << QStringLiteral("the speech panel is open");
    expectEqual(problems, QStringLiteral("the client height"), t.clientHeight(),
                int(frmDicora::TableOnlyHeight));
    if (t.MoveTicks != 0 || t.RollTicks != 0)
        problems << QStringLiteral("tick counts %1 and %2 between rounds")
                        .arg(t.MoveTicks)
                        .arg(t.RollTicks);
    if (t.tmrMoveXY->isActive() || t.tmrShowRnd->isActive())
        problems << QStringLiteral("an animation timer runs between rounds");
    for (int seat = 1; seat <= std::clamp<int>(game.HowPeople, 0, 6); ++seat)
        if (game.Players[seat].seated() && game.Players[seat].Money <= 0)
            problems << QStringLiteral("seat %1 (%2) is seated with Money %3")
                            .arg(seat)
                            .arg(game.Players[seat].Name)
                            .arg(game.Players[seat].Money);
    return problems;
}

// Reads the file written after the round. Its length must be 12 bytes plus 12 per gambler, 48 for
// three. The raw bytes are read first so that a file which does not decode is reported in hex.
// Field mismatches return early, before the file is loaded into a fresh game and compared seat by
// seat.
QStringList saveProblems(const frmDicora& t, const QString& path) {
    QStringList problems;
    const mdlDicora& game = t.game;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("no save file after the round (%1)").arg(path)};
    const QByteArray bytes = file.readAll();
    const int count = std::clamp<int>(game.HowPeople, 0, 6);
    expectEqual(problems, QStringLiteral("the save's length"), int(bytes.size()), 12 + 12 * count);
    const std::optional<SaveData> save = readSaveFile(path);
    if (!save)
        return problems << QStringLiteral("the save does not read back (%1 bytes: %2)")
                               .arg(bytes.size())
                               .arg(QString::fromLatin1(bytes.toHex()));
    expectEqual(problems, QStringLiteral("the saved money"), save->money, game.Players[0].Money);
    for (int i = 0; i < 3; ++i) {
        expectEqual(
            problems,
            QStringLiteral("the saved count of $%1").arg(model::Denomination[std::size_t(i)]),
            int(save->chips[i]), t.wallet.count[i]);
        expectEqual(problems, QStringLiteral("SavedChips(%1)").arg(i), int(game.SavedChips[i]),
                    t.wallet.count[i]);
    }
    expectEqual(problems, QStringLiteral("the saved gambler count"), int(save->seats.size()),
                count);
    // min keeps both ranges valid when the counts differ, which is already reported.
    for (int seat = 1; seat <= std::min<int>(count, int(save->seats.size())); ++seat) {
        const SaveSeat& s = save->seats[static_cast<std::size_t>(seat - 1)];
        const Gambler& g = game.Players[seat];
        const QString at = QStringLiteral("seat %1 ").arg(seat);
        expectEqual(problems, at + "roster index", int(s.rosterIndex),
                    int(game.CastOrder[seat - 1]));
        expectEqual(problems, at + "money", s.money, g.Money);
        expectEqual(problems, at + "debt", s.debt, g.Debt);
        expectEqual(problems, at + "Active", int(s.active), int(g.Active));
    }
    if (!problems.isEmpty())
        return problems;

    // Loaded into a fresh state as the game's loader does at start-up.
    SeededRandom unused(0);
    mdlDicora loaded(unused);
    loaded.Characters = rosterCharacters();
    loaded.Resumed = true;
    applySave(loaded, *save);
    expectEqual(problems, QStringLiteral("the loaded HowPeople"), int(loaded.HowPeople), count);
    expectEqual(problems, QStringLiteral("the loaded money"), loaded.Players[0].Money,
                game.Players[0].Money);
    for (int i = 0; i < 3; ++i)
        expectEqual(problems, QStringLiteral("the loaded SavedChips(%1)").arg(i),
                    int(loaded.SavedChips[i]), t.wallet.count[i]);
    for (int seat = 1; seat <= count; ++seat) {
        const Gambler& a = loaded.Players[seat];
        const Gambler& b = game.Players[seat];
        const QString at = QStringLiteral("the loaded seat %1 ").arg(seat);
        expectEqual(problems, at + "cast", int(loaded.CastOrder[seat - 1]),
                    int(game.CastOrder[seat - 1]));
        expectEqual(problems, at + "name", a.Name, b.Name);
        expectEqual(problems, at + "picture", a.Picture, b.Picture);
        expectEqual(problems, at + "LoanRange", int(a.LoanRange), int(b.LoanRange));
        expectEqual(problems, at + "BetRange", int(a.BetRange), int(b.BetRange));
        expectEqual(problems, at + "money", a.Money, b.Money);
        expectEqual(problems, at + "debt", a.Debt, b.Debt);
        expectEqual(problems, at + "Active", int(a.Active), int(b.Active));
        // Each seat's Lines must come through the save and load unchanged.
        if (a.Lines != b.Lines)
            problems << at + QStringLiteral("has other lines");
    }
    return problems;
}

// Checks a table resumed from a save. The money, wallet counts and gambler count must match it, as
// must each seat's cast, name, money, debt and Active. The buttons must be as they are between
// rounds.
QStringList resumedProblems(const frmDicora& t, const SaveData& save) {
    QStringList problems;
    const mdlDicora& game = t.game;
    expectEqual(problems, QStringLiteral("Resumed"), game.Resumed, true);
    expectEqual(problems, QStringLiteral("the resumed money"), game.Players[0].Money, save.money);
    for (int i = 0; i < 3; ++i)
        expectEqual(
            problems,
            QStringLiteral("the resumed count of $%1").arg(model::Denomination[std::size_t(i)]),
            t.wallet.count[i], int(save.chips[i]));
    expectEqual(problems, QStringLiteral("the resumed HowPeople"), int(game.HowPeople),
                int(save.seats.size()));
    // min keeps the loop inside both the seats and the save when their counts differ.
    for (int seat = 1; seat <= std::min<int>(game.HowPeople, int(save.seats.size())); ++seat) {
        const SaveSeat& s = save.seats[static_cast<std::size_t>(seat - 1)];
        const Gambler& g = game.Players[seat];
        const QString at = QStringLiteral("the resumed seat %1 ").arg(seat);
        expectEqual(problems, at + "cast", int(game.CastOrder[seat - 1]), int(s.rosterIndex));
        expectEqual(problems, at + "name", g.Name, game.Characters[s.rosterIndex].Name);
        expectEqual(problems, at + "money", g.Money, s.money);
        expectEqual(problems, at + "debt", g.Debt, s.debt);
        expectEqual(problems, at + "Active", int(g.Active), int(s.active));
    }
    expectEqual(problems, QStringLiteral("the total label"), t.lblTotalMoney->caption(),
                QStringLiteral("$%1").arg(save.money));
    problems << buttonProblems(t, RoundPhase::BetweenRounds);
    return problems;
}

// Checks a new game. The player has money 10000 with the wallet at 20, 8 and 0 chips, and
// HowPeople is 0 to 6. The cast is ten distinct indices from 0 to 19. Each seated gambler has
// 10000 and no debt, and every die shows ？.
QStringList freshGameProblems(const frmDicora& t) {
    QStringList problems;
    const mdlDicora& game = t.game;
    expectEqual(problems, QStringLiteral("Resumed"), game.Resumed, false);
    expectEqual(problems, QStringLiteral("the player's money"), game.Players[0].Money, 10000);
    expectEqual(problems, QStringLiteral("the wallet"),
                QStringLiteral("%1 %2 %3")
                    .arg(t.wallet.count[0])
                    .arg(t.wallet.count[1])
                    .arg(t.wallet.count[2]),
                QStringLiteral("20 8 0"));
    if (game.HowPeople < 0 || game.HowPeople > 6)
        problems << QStringLiteral("HowPeople is %1").arg(game.HowPeople);
    std::set<int> cast;
    // Ten distinct values make a set of ten, and its first and last elements bound the range to 0
    // to 19.
    for (int i = 0; i < 10; ++i)
        cast.insert(game.CastOrder[i]);
    if (cast.size() != 10 || *cast.begin() < 0 || *cast.rbegin() > 19)
        problems << QStringLiteral("the cast is not ten different characters");
    for (int seat = 1; seat <= std::clamp<int>(game.HowPeople, 0, 6); ++seat) {
        const Gambler& g = game.Players[seat];
        const QString at = QStringLiteral("seat %1 ").arg(seat);
        expectEqual(problems, at + "money", g.Money, 10000);
        expectEqual(problems, at + "debt", g.Debt, 0);
        expectEqual(problems, at + "Active", int(g.Active), int(True));
    }
    for (const VbLabel* die : t.lblDisplay)
        expectEqual(problems, QStringLiteral("a die"), die->caption(), QStringLiteral("？"));
    problems << buttonProblems(t, RoundPhase::BetweenRounds);
    return problems;
}

// The save's file name inside the game's SaveDir.
QString savePath(const mdlDicora& game) {
    return QDir(game.SaveDir).filePath(SaveFileName);
}

// ru_maxrss is the peak resident size, given in KiB on Linux; usage starts zeroed, so a failed
// call reads as 0.
long peakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace soak
