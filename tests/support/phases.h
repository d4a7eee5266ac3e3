// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/roundphase.h"

#include <QStringList>
#include <array>
#include <optional>

class frmDicora;

// The state of the five round buttons in each phase of a round, as the rules give it: 說明,
// 開始, 開骰, 各人下注, 各人身家 in that order. The game's own table is in showRoundPhase; this
// one is written from the rules, to check it against.
struct ButtonStates {
    bool shown;
    std::array<bool, 5> enabled;
};

constexpr ButtonStates buttonStatesIn(RoundPhase phase) {
    switch (phase) {
    case RoundPhase::BetweenRounds:
        return {true, {true, true, false, false, false}};
    case RoundPhase::ComputersBetting:
        return {false, {true, false, false, false, false}};
    case RoundPhase::PlayersBetting:
        return {true, {true, false, true, true, true}};
    case RoundPhase::Throw:
        break;
    }
    return {true, {false, false, false, false, false}};
}

const char* phaseName(RoundPhase phase);
// The phase the five buttons show, if they show one.
std::optional<RoundPhase> phaseShown(const frmDicora& t);
// Where the five buttons differ from the phase's, one line each.
QStringList buttonProblems(const frmDicora& t, RoundPhase phase);
