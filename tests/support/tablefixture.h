// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: the fixture below, and through it the look-up of windows and
// boxes, presses and file reading.
#include "support/files.h"
#include "support/presses.h"
#include "support/windows.h"

#include "game/mdldicora.h"
#include "platform/randomsource.h"
#include "table/frmdicora.h"

#include <QTemporaryDir>
#include <memory>

// A fresh game at the table: the roster filled, the first HowPeople characters of the cast
// seated, the save going to a temporary directory, a scripted random source, fast timers.
struct TableFixture {
    explicit TableFixture(int howPeople = 0,
                          std::array<std::int16_t, 10> cast = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // A game whose state the caller sets up before the table opens.
    struct Deferred {};
    explicit TableFixture(Deferred);
    ~TableFixture();

    void openTable();

    ScriptedRandom random;
    mdlDicora game{random};
    QTemporaryDir saveDir;
    std::unique_ptr<frmDicora> table;

    frmDicora& t() { return *table; }
    QString savePath() const;
};

// Presses 開始 and waits until the round's first step is done: the computer gamblers have bet
// and the player's betting time has begun.
void startRound(TableFixture& fx);

// A control of the table by its accessible name (a bet area, a wallet chip, a label), or none.
QWidget* controlNamed(frmDicora& t, const QString& name);

// Everything a press may change on the table, as text to compare before and after: the state
// line, the dice, the hand, the total and the counts, the hand's value, the player's money and
// stake, the cursor, the window's height, the player's chip and whether a gambler speaks.
QStringList tableSnapshot(const frmDicora& t);
