// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/saveplace.h"

#include <QString>
#include <qcoro/qcorotask.h>

struct mdlDicora;
class frmDicora;

// The application's settings shared by every start of the game: its names (which also name the
// per-user data directory), the desktop entry, the classic face for message boxes, plain text
// buttons in dialogs, and the program ending through the game rather than on the last window.
// Call after the QApplication is made.
void setUpApplication(mdlDicora& game);

// Start-up: seeds the random source, fills the roster, offers a saved game for resuming, and
// opens either the table (resumed) or the opponent-count dialog (fresh, with a new cast). The
// save is looked for, and later written, where savePlace puts it (saveDirectory).
QCoro::Task<> Main(mdlDicora& game, const QString& programDir,
                   SavePlace savePlace = SavePlace::BesideProgramWhenWritable);

// Creates and shows the table window; it lives until the program ends.
frmDicora* openTable(mdlDicora& game);
