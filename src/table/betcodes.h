// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

// A bet is named by a code: "B" Big, "S" Small, "N1".."N6" a number, "R1".."R6" a triple,
// empty for no bet. Readers take the kind from the first character and the number from the
// second alone.
namespace betcodes {

QChar kind(const QString& code);
// The second character read as a decimal number; 0 when there is none.
int number(const QString& code);

// Where a 480-twip chip goes inside an area [origin, origin + extent) for a point at offset
// from the area's edge: centred on the point, or flush with the edge it would cross.
float place(float origin, float extent, float offset);

} // namespace betcodes

// The Chinese numeral of 1 to 6, otherwise empty.
QString DrawCN(std::int16_t n);

// "Name買『bet』" CR "＄stake".
QString BuyWhat(const QString& name, const QString& code, std::int16_t stake);
