// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstdint>

// One gambler, the player or a computer gambler. A seat takes its character by a copy of the
// whole roster entry, so nothing done to a seat ever touches the roster.
struct Gambler {
    QString Name;
    std::int32_t Money = 0;
    std::int32_t Winnings = 0;
    std::int16_t LoanRange = 0;
    std::int16_t BetRange = 0;
    std::int32_t Debt = 0;
    std::int16_t Active = 0; // -1 seated and playing, 0 gone (or the player's own seat)
    QString Picture;
    std::array<QString, 10> Lines; // 0-3 win, 4-7 lose, 8 loan request, 9 farewell

    bool seated() const { return Active == -1; }
};

// The game's 16-bit flags.
constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;
