// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pace.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>
#include <algorithm>

namespace {
// Divisor shared by every interval; 1 is the game's own pace, and 0 makes every wait zero
// milliseconds.
int speedUp = 1;
pace::Pace playerPace = pace::Pace::Normal;
// 快 runs four ticks in the time of one.
constexpr int FastFactor = 4;
const QString SettingKey = QStringLiteral("pace");
} // namespace

namespace pace {

int milliseconds(int gameMilliseconds) {
    if (speedUp == 0)
        return 0;
    // At 快 with speedUp 1, a 50 ms tick gives 50 / 4 = 12 ms. Integer division truncates, so the
    // clamp keeps any wait at least 1 ms unless speedUp is 0.
    const int factor = playerPace == Pace::Fast ? speedUp * FastFactor : speedUp;
    return std::max(1, gameMilliseconds / factor);
}

int tickMilliseconds(Pace pace, int gameMilliseconds, int tick) {
    if (speedUp == 0)
        return 0;
    const int divisor = pace == Pace::Fast ? speedUp * FastFactor : speedUp;
    // When a tick is shorter than the divisor, each wait becomes 1 ms, so the ticks together run
    // longer than the exact length.
    if (gameMilliseconds < divisor)
        return 1;
    // until(k) is the whole milliseconds elapsed by tick k, floored. Each wait is the difference
    // of two of these, so the rounding never accumulates. With 50 ms at 快: 12, 25, 37 gives 12,
    // 13, 12. Twenty ticks total until(20) = 250. The product is taken in long long so large tick
    // counts cannot overflow int.
    const auto until = [&](int ticks) {
        return static_cast<long long>(ticks) * gameMilliseconds / divisor;
    };
    return static_cast<int>(until(tick + 1) - until(tick));
}

void waitForTick(QTimer* timer, Pace pace, int gameMilliseconds, int tick,
                 const QElapsedTimer& clock) {
    const int first = tickMilliseconds(pace, gameMilliseconds, 0);
    // Only the first three waits are compared to decide whether every wait is the same.
    const bool even = tickMilliseconds(pace, gameMilliseconds, 1) == first &&
                      tickMilliseconds(pace, gameMilliseconds, 2) == first;
    if (even || speedUp == 0) {
        // The interval is changed only when it differs from the current one.
        if (timer->interval() != first)
            timer->setInterval(first);
        return;
    }
    // due is the time from the start at which tick + 1 falls due. For 快 at 50 ms and tick 1, due
    // is 12 + 13 = 25. With 20 ms already elapsed the interval is 5, and when the clock is already
    // past due it is 0.
    qint64 due = 0;
    for (int t = 0; t <= tick; ++t)
        due += tickMilliseconds(pace, gameMilliseconds, t);
    timer->setInterval(static_cast<int>(std::max<qint64>(0, due - clock.elapsed())));
}

void setSpeedUp(int factor) {
    speedUp = std::max(0, factor);
}

Pace current() {
    return playerPace;
}

void setPace(Pace pace) {
    playerPace = pace;
}

bool instant() {
    return playerPace == Pace::Instant;
}

namespace {
// Each pace's name on the command line and in the settings, and its caption in the menu.
struct PaceWords {
    Pace pace;
    const char* name;
    const char* caption;
};
constexpr PaceWords Words[] = {{Pace::Normal, "normal", "正常"},
                               {Pace::Fast, "fast", "快"},
                               {Pace::Instant, "instant", "極快"}};
// Keeps this table and Paces the same length.
static_assert(std::size(Words) == Paces.size());

const PaceWords& wordsOf(Pace pace) {
    for (const PaceWords& words : Words)
        if (words.pace == pace)
            return words;
    // A pace missing from the table takes Normal's words.
    return Words[0];
}
} // namespace

QString nameOf(Pace pace) {
    return QString::fromLatin1(wordsOf(pace).name);
}

std::optional<Pace> fromName(const QString& name) {
    for (const PaceWords& words : Words)
        if (name == QLatin1String(words.name))
            return words.pace;
    return std::nullopt;
}

QString caption(Pace pace) {
    return QString::fromUtf8(wordsOf(pace).caption);
}

Pace remembered() {
    // A missing or unknown setting yields Normal.
    return fromName(QSettings().value(SettingKey).toString()).value_or(Pace::Normal);
}

void remember(Pace pace) {
    QSettings().setValue(SettingKey, nameOf(pace));
}

} // namespace pace
