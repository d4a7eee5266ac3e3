#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

struct mdlDicora;
class frmDicora;

// Start-up: seeds the random source, fills the roster, offers a saved game for resuming, and
// opens either the table (resumed) or the opponent-count dialog (fresh, with a new cast).
QCoro::Task<> Main(mdlDicora& game, const QString& programDir);

// Creates and shows the table window; it lives until the program ends.
frmDicora* openTable(mdlDicora& game);
