// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyCombination>
#include <QString>
#include <span>

// The table's own keys beyond the presses: those that speak a part of the table without moving
// the focus, and those that take the focus straight to where a round needs it. One table, so
// that whatever lists them (the manual, a menu) lists the same keys.
enum class TableKeyAction {
    SayState,    // the total, the hand, the player's bet and what the table waits for
    SayThrow,    // the last dice and the player's result
    SayGamblers, // each gambler's bet and money
    SayLast,     // the last line announced, again
    SayEarlier,  // the line before the one said again last
    GoToChip,    // a wallet chip (index 0, 1, 2: $100, $1000, $10000)
    GoToBig,
    GoToSmall,
    GoToNumber, // 一 to 六 (index 0 to 5)
    GoToTriple, // 圍一 to 圍六 (index 0 to 5)
    GoToThrow,  // 開骰, or 開始 when 開骰 is off
};

struct TableKey {
    QKeyCombination key;
    QString name; // short, as a menu shows it
    QString does;
    TableKeyAction action;
    int index = 0;

    // Speaks without moving the focus.
    bool onDemand() const { return action <= TableKeyAction::SayEarlier; }
};

// Every key, the on-demand ones first.
std::span<const TableKey> tableKeys();

// The key's entry, or none. The keypad's keys count as the main keyboard's.
const TableKey* findTableKey(QKeyCombination key);
