// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The phases of a round. The five round buttons (說明, 開始, 開骰, 各人下注, 各人身家) show
// which one the table is in, and their states are all that keeps a round from being started or
// thrown twice while a step waits:
// - BetweenRounds: also when the window opens. All shown; 說明 and 開始 on.
// - ComputersBetting: from 開始 until every gambler's chip has landed. All hidden; 說明 on.
// - PlayersBetting: until 開骰 passes its checks. All shown; 開始 off, the others on.
// - Throw: from there to the end of the round. All shown and off.
enum class RoundPhase { BetweenRounds, ComputersBetting, PlayersBetting, Throw };
