// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

class QWidget;
class frmDicora;

// The table's fourteen bet areas and the code of the bet each takes, as the rules lay them
// out: 大, 小, then 一 and 圍一, 二 and 圍二, and so on.
struct BetArea {
    QWidget* area;
    QString code;
};
std::vector<BetArea> betAreas(const frmDicora& t);
// The code of a bet area; empty for any other widget.
QString codeOfArea(const frmDicora& t, const QWidget* widget);
// The bet area of a code; null for anything else.
QWidget* areaWithCode(const frmDicora& t, const QString& code);
