// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/phases.h"

#include "table/frmdicora.h"

#include <QPushButton>

namespace {

// buttonProblems pairs these with ButtonStates::enabled by index, so this order must stay 說明, 開始,
// 開骰, 各人下注, 各人身家.
std::array<const QPushButton*, 5> roundButtons(const frmDicora& t) {
    return {t.cmdHelp, t.cmdGameStart, t.cmdOpen, t.cmdAINow, t.cmdAIMoney};
}

// The four phases' button states all differ, so at most one phase can match; this order only fixes
// the search.
constexpr RoundPhase Phases[] = {RoundPhase::BetweenRounds, RoundPhase::ComputersBetting,
                                 RoundPhase::PlayersBetting, RoundPhase::Throw};

} // namespace

const char* phaseName(RoundPhase phase) {
    switch (phase) {
    case RoundPhase::BetweenRounds:
        return "between rounds";
    case RoundPhase::ComputersBetting:
        return "computer gamblers betting";
    case RoundPhase::PlayersBetting:
        return "player's betting time";
    case RoundPhase::Throw:
        return "throw to end of round";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

std::optional<RoundPhase> phaseShown(const frmDicora& t) {
    for (RoundPhase phase : Phases)
        if (buttonProblems(t, phase).isEmpty())
            return phase;
    return std::nullopt;
}

QStringList buttonProblems(const frmDicora& t, RoundPhase phase) {
    const std::array<const QPushButton*, 5> buttons = roundButtons(t);
    const ButtonStates states = buttonStatesIn(phase);
    const bool shown = states.shown;
    const std::array<bool, 5>& enabled = states.enabled;
    QStringList problems;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A button is wrong when isHidden equals shown. For example, shown is false while the
        // computers bet, so a button that is not hidden is reported as "shown".
        if (buttons[i]->isHidden() == shown)
            problems << QStringLiteral("%1 is %2 in the phase '%3'")
                            .arg(buttons[i]->text(), shown ? "hidden" : "shown", phaseName(phase));
        // Enabled is checked apart from visibility, so one button can add two lines, and a hidden
        // 說明 must still be enabled while the computers bet.
        if (buttons[i]->isEnabled() != enabled[i])
            problems << QStringLiteral("%1 is %2 in the phase '%3'")
                            .arg(buttons[i]->text(), enabled[i] ? "disabled" : "enabled",
                                 phaseName(phase));
    }
    // Empty only when every button matches the phase; phaseShown depends on that.
    return problems;
}
