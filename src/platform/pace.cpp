// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pace.h"

#include <algorithm>

namespace {
int speedUp = 1;
}

namespace pace {

int milliseconds(int gameMilliseconds) {
    if (speedUp == 0)
        return 0;
    return std::max(1, gameMilliseconds / speedUp);
}

void setSpeedUp(int factor) {
    speedUp = std::max(0, factor);
}

} // namespace pace
