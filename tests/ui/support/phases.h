// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The phases of a round, and the state of the five round buttons in each: 說明, 開始, 開骰,
// 各人下注, 各人身家 in that order.
enum class Phase { BetweenRounds, ComputersBetting, PlayersBetting, Throw };

struct ButtonStates {
    bool shown;
    std::array<bool, 5> enabled;
};

constexpr ButtonStates buttonStatesIn(Phase phase) {
    switch (phase) {
    case Phase::BetweenRounds:
        return {true, {true, true, false, false, false}};
    case Phase::ComputersBetting:
        return {false, {true, false, false, false, false}};
    case Phase::PlayersBetting:
        return {true, {true, false, true, true, true}};
    case Phase::Throw:
        break;
    }
    return {true, {false, false, false, false, false}};
}
