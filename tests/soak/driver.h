// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the soak and the monkey share besides tests/support: a seeded random source for the
// game, the event pump, failure reports with the seed, and the checks of the game's state.

#include "support/phases.h"
#include "support/presses.h"
#include "support/windows.h"

#include "game/mdldicora.h"
#include "game/savefile.h"
#include "platform/randomsource.h"
#include "table/frmdicora.h"

#include <QApplication>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

class QWidget;

namespace soak {

// The game's random source for a replayable run: seeded once from the command line. The game
// reseeds from the time of day at start-up and when the table opens; that is ignored here, so
// the same seed plays the same games.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    float next() override;
    void seed(float) override {}

private:
    std::mt19937 engine_;
};

// The program's own choices (where to press, what to answer), from a generator of their own.
class Chooser {
public:
    explicit Chooser(std::uint32_t seed) : engine_(seed) {}
    int below(int n); // 0 to n - 1
    bool chance(double p);
    double unit();

private:
    std::mt19937 engine_;
};

// Printed with every failure, so that the run can be replayed.
void setContext(std::function<QString()> context);
// Prints the context and what went wrong, and ends the program with exit code 1.
[[noreturn]] void fail(const QString& what);
void failIf(const QStringList& problems, const QString& where);
// Drops the offscreen platform's notes on what it cannot do (size hints on every resize of the
// table, raising and grabbing for menus).
void quietPlatformNotes();

// Reads "--name N" pairs, each a whole number from 0 to 2^31 - 1, into its slot; a slot whose
// option is not given keeps its value. False on anything else.
bool readOptions(const QStringList& args, const std::vector<std::pair<QString, qint64*>>& options);
// Readies a run once its application exists: closed windows do not end it, the platform's
// notes are dropped, the game's timers run at zero pace, and the command line's options are
// read. False, after printing the usage, on a command line it cannot read.
bool startRun(const std::vector<std::pair<QString, qint64*>>& options, const char* usage);

// The name of a mouse button, for failure reports.
const char* buttonName(Qt::MouseButton button);

// A random point inside a widget, at least margin pixels from its edges where it is big enough.
QPoint pointIn(const QWidget* widget, Chooser& choose, int margin = 0);

// True once the window system has caught up with the window's size.
bool windowSettled(const QWidget* window);
// Runs what is pending in the event loop once, timers of zero pace included, and releases the
// objects whose deletion was deferred.
void pump();

// What must hold at any moment the event loop is free: the wallet is worth the player's money,
// nothing is negative, all money is whole hundreds up to the ceiling of 2,147,483,600, every
// debt is whole loans of 14000 up to the limit of 280,000,000, the hand is within its limit and
// shows as the chip cursor.
QStringList anytimeProblems(const frmDicora& t);

// What stays the same for a whole game, and the seats that have left it.
struct GameTrack {
    int howPeople = 0;
    std::array<std::int16_t, 10> cast{};
    std::array<bool, 11> gone{};
    void start(const mdlDicora& game);
    // Seats, cast and departures against the game's state; records new departures.
    QStringList problems(const mdlDicora& game);
};

// Between two rounds: the table cleared, the hand empty, a seated gambler never broke, the
// labels showing the money, and the buttons as the phase table gives them.
QStringList betweenRoundProblems(const frmDicora& t, GameTrack& track);

// The save written after a round, read back by the game's reader and loaded into a fresh state,
// against the state in memory.
QStringList saveProblems(const frmDicora& t, const QString& path);
// A resumed table against the save it came from.
QStringList resumedProblems(const frmDicora& t, const SaveData& save);

// A fresh game against its starting state: $10,000 in 20 × $100 and 8 × $1000, every seated
// gambler with $10,000 and no debt, a cast of different characters.
QStringList freshGameProblems(const frmDicora& t);

QString savePath(const mdlDicora& game);
long peakRssKiB();

} // namespace soak
