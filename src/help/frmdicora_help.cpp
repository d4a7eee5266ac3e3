// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the help window from the table.
#include "help/frmhelp.h"
#include "table/frmdicora.h"

void frmDicora::cmdHelp_Click() {
    // The table is hidden while help is open, so only a call from code can come here twice.
    if (help_) {
        help_->raise();
        help_->activateWindow();
        return;
    }
    help_ = new frmHelp(this);
    connect(help_, &QObject::destroyed, this, [this] { help_ = nullptr; });
    help_->show();
    hide();
}
