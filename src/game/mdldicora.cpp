// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/mdldicora.h"

#include "platform/randomsource.h"

#include <QDir>

// Every draw comes from the RandomSource bound at construction, so all callers of Rnd share one
// sequence of numbers.
float mdlDicora::Rnd() {
    return rnd.next();
}

void mdlDicora::seatCast() {
    // Only the player's money is reset here; the player's other fields, and seats past HowPeople,
    // keep whatever they held.
    Players[0].Money = 10000;
    const int count = HowPeople;
    for (int i = 1; i <= count; ++i) {
        // The whole roster entry is copied first, and Active and Money are set after it because
        // the copy would overwrite them; seat i takes CastOrder[i - 1], so with HowPeople 3 seats
        // 1 to 3 take CastOrder[0] to CastOrder[2].
        Players[i] = Characters[CastOrder[i - 1]];
        Players[i].Active = True;
        Players[i].Money = 10000;
    }
}

std::array<std::int16_t, 10> drawCast(RandomSource& random) {
    std::array<std::int16_t, 10> cast{};
    for (int i = 0; i < 10; ++i) {
        bool repeated = true;
        while (repeated) {
            // A place is settled only once its candidate differs from every earlier pick, so the
            // ten results are all different.
            cast[i] = static_cast<std::int16_t>(floorTimes(random.next(), 20.0f));
            repeated = false;
            for (int j = 0; j < i; ++j) {
                if (cast[j] == cast[i]) {
                    repeated = true;
                    break;
                }
            }
        }
    }
    return cast;
}

QString withTrailingSeparator(const QString& directory) {
    QString native = QDir::toNativeSeparators(directory);
    const QChar separator = QDir::separator();
    // Runs of separators at the end shrink to one: "/a//" loses one character, then stops at "/a/"
    // because the one before the last is 'a'; a lone "/" is kept by the size check.
    while (native.size() > 1 && native.endsWith(separator) &&
           native.at(native.size() - 2) == separator)
        native.chop(1);
    // "/a" has no separator at the end and becomes "/a/".
    if (!native.endsWith(separator))
        native.append(separator);
    return native;
}
