// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/betcodes.h"

#include <cmath>

namespace {
// A chip is 480 twips square and HalfChip is half of that, so a chip centred on a point starts 240
// twips before it.
constexpr float ChipSize = 480.0f;
constexpr float HalfChip = 240.0f;
} // namespace

namespace betcodes {

// An empty code gives a null QChar, which matches none of the kinds that BuyWhat or areaOf test
// for.
QChar kind(const QString& code) {
    return code.isEmpty() ? QChar() : code.at(0);
}

int number(const QString& code) {
    if (code.size() < 2 || !code.at(1).isDigit())
        return 0;
    return code.at(1).digitValue();
}

// Worked case with origin 960 and extent 1455: offset 700 gives 1420, centred on the point; offset
// 1400 would cross the far edge and gives 1935; offset 100 would cross the near edge and gives
// 960.
float place(float origin, float extent, float offset) {
    if (offset + HalfChip > extent)
        return origin + extent - ChipSize;
    if (offset - HalfChip < 0.0f)
        return origin;
    return origin + offset - HalfChip;
}

} // namespace betcodes

QString DrawCN(std::int16_t n) {
    static const char* const numerals[] = {"一", "二", "三", "四", "五", "六"};
    if (n < 1 || n > 6)
        return QString();
    return QString::fromUtf8(numerals[n - 1]);
}

QString BuyWhat(const QString& name, const QString& code, std::int16_t stake) {
    QString bet;
    const QChar k = betcodes::kind(code);
    const auto n = static_cast<std::int16_t>(betcodes::number(code));
    if (k == u'R')
        bet = QStringLiteral("圍") + DrawCN(n);
    else if (k == u'N')
        bet = DrawCN(n);
    else if (k == u'B')
        bet = QStringLiteral("大");
    else if (k == u'S')
        bet = QStringLiteral("小");
    return name + QStringLiteral("買『") + bet + QStringLiteral("』") + QChar(13) +
           QStringLiteral("＄") + QString::number(stake);
}
