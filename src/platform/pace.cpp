#include "platform/pace.h"

#include <algorithm>

namespace {
int speedUp = 1;
}

namespace pace {

int milliseconds(int gameMilliseconds) {
    return std::max(1, gameMilliseconds / speedUp);
}

void setSpeedUp(int factor) {
    speedUp = std::max(1, factor);
}

} // namespace pace
