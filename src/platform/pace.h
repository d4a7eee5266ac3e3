// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <optional>

class QElapsedTimer;
class QTimer;

// Timer intervals of the animations: the player's pace (速度) and, for tests, a speed-up.
namespace pace {

// 正常 the game's own pace; 快 four times as fast; 極快 no animation at all: every chip and die
// is at once where it ends.
enum class Pace { Normal, Fast, Instant };
// Every pace, the game's own first, as the menu lists them.
inline constexpr std::array<Pace, 3> Paces = {Pace::Normal, Pace::Fast, Pace::Instant};

// An animation tick at the player's pace and the tests' speed-up together.
int milliseconds(int gameMilliseconds);
// The wait before tick + 1 of an animation whose ticks are gameMilliseconds apart at the
// game's own pace, at the given pace: whole milliseconds that add up to the exact length, so
// that twenty ticks of 50 ms take 250 ms at 快 (13, 12, 13, ...).
int tickMilliseconds(Pace pace, int gameMilliseconds, int tick);
// Sets an animation's timer for the wait before tick + 1, clock having run since the
// animation began. Where every wait is the same whole number of milliseconds (正常) the timer is
// left as it is; otherwise each wait ends when tick + 1 is due by the clock, so that the time
// the handlers take never adds up.
void waitForTick(QTimer* timer, Pace pace, int gameMilliseconds, int tick,
                 const QElapsedTimer& clock);
// Divides every animation interval by factor (1 = the game's own pace). A factor of 0 is the
// zero pace: every animation timer fires as soon as the event loop is free.
void setSpeedUp(int factor);

// The player's pace, from the next flight or roll on.
Pace current();
void setPace(Pace pace);
// 極快: the animations run their ticks at once.
bool instant();

// normal, fast, instant: the names on the command line and in the settings.
QString nameOf(Pace pace);
std::optional<Pace> fromName(const QString& name);
// 正常, 快, 極快.
QString caption(Pace pace);

// The pace the player chose last, kept in the user's settings; Normal when none.
Pace remembered();
void remember(Pace pace);

} // namespace pace
