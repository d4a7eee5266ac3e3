// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Game texts break lines with a lone carriage return; widgets want a line feed.
inline QString displayText(QString text) {
    text.replace(QChar(13), QChar(10));
    return text;
}
