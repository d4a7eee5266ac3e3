// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/zoom.h"

#include <QSize>
#include <algorithm>

Zoom& Zoom::instance() {
    static Zoom* zoom = new Zoom;
    return *zoom;
}

void Zoom::setPercent(int percent) {
    // 500 becomes 400 and 50 becomes 100. A value equal to the current one returns early, so
    // changed is emitted only for a real change.
    percent = std::clamp(percent, Smallest, Largest);
    if (percent == percent_)
        return;
    percent_ = percent;
    emit changed(percent_);
}

// The first step above the current percent is chosen: from 130 it goes to 150; at 400 nothing
// happens. stepDown mirrors this, going from 130 to 125.
void Zoom::stepUp() {
    for (const int step : Steps)
        if (step > percent_) {
            setPercent(step);
            return;
        }
}

void Zoom::stepDown() {
    for (auto it = Steps.rbegin(); it != Steps.rend(); ++it)
        if (*it < percent_) {
            setPercent(*it);
            return;
        }
}

// Comparing width × step against room × 100 avoids fractions. When no step fits, the result stays
// at 100.
int Zoom::largestStepFitting(QSize atHundred, QSize room) {
    int best = Smallest;
    for (const int step : Steps)
        if (atHundred.width() * step <= room.width() * 100 &&
            atHundred.height() * step <= room.height() * 100)
            best = step;
    return best;
}
