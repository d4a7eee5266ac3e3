// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/betareas.h"

#include "platform/vbwidgets.h"
#include "table/frmdicora.h"

// Builds a new list on each call from the table's labels: Big, Small, then the number and triple
// label for each i from 0 to 5. So index 2 is N1, index 3 is R1, and index 13 is R6.
std::vector<BetArea> betAreas(const frmDicora& t) {
    std::vector<BetArea> areas{{t.lblBig, QStringLiteral("B")}, {t.lblSmall, QStringLiteral("S")}};
    for (int i = 0; i < 6; ++i) {
        areas.push_back({t.lblN[i], QStringLiteral("N%1").arg(i + 1)});
        areas.push_back({t.lblR[i], QStringLiteral("R%1").arg(i + 1)});
    }
    return areas;
}

// A linear search over the fourteen areas. Any widget that is not one of them, null included,
// finds nothing.
QString codeOfArea(const frmDicora& t, const QWidget* widget) {
    for (const BetArea& a : betAreas(t))
        if (a.area == widget)
            return a.code;
    return {};
}

// Compares whole codes, so "n1" or "N7" find no area.
QWidget* areaWithCode(const frmDicora& t, const QString& code) {
    for (const BetArea& a : betAreas(t))
        if (a.code == code)
            return a.area;
    return nullptr;
}
