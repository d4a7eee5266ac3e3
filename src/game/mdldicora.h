// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gambler.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class RandomSource;

// The state the whole game shares, created once at start-up and handed to the windows.
struct mdlDicora {
    static constexpr int RosterSize = 20;
    static constexpr int MaxComputerSeats = 6;
    // The player who has this much or more has broken the bank: the game ends there.
    static constexpr std::int32_t BankLimit = 100000000;

    explicit mdlDicora(RandomSource& random) : rnd(random) {}

    std::int16_t HowPeople = 0;
    std::array<Gambler, 11> Players{}; // seat 0 the player, 1..HowPeople the computer gamblers
    std::array<Gambler, RosterSize> Characters{};
    std::array<std::int16_t, 10> CastOrder{};
    QString AppDir;
    bool Resumed = false;
    std::array<std::int16_t, 3> SavedChips{};
    // Where the save file lives: AppDir, or the per-user data directory when AppDir cannot
    // be written.
    QString SaveDir;

    // Ends the program when the table window closes; unset in tests.
    std::function<void()> endProgram;

    RandomSource& rnd;
    float Rnd();

    // Seats the first HowPeople characters of the cast with $10,000 each, and the player too.
    void seatCast();
};

// Draws ten different roster indexes by rejection: a candidate equal to an earlier pick is
// thrown away and drawn again for the same place.
std::array<std::int16_t, 10> drawCast(RandomSource& random);

// The program directory with exactly one trailing native separator.
QString withTrailingSeparator(const QString& directory);
