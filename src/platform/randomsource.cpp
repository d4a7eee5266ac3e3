// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/randomsource.h"

#include <QTime>
#include <algorithm>
#include <bit>
#include <cmath>

void RandomSource::seedFromTimeOfDay() {
    const QTime now = QTime::currentTime();
    // For example, half a second past noon gives 43200.5 seconds.
    seed(static_cast<float>(now.msecsSinceStartOfDay()) / 1000.0f);
}

TimeSeededRandom::TimeSeededRandom() {
    seedFromTimeOfDay();
}

float unitFromBits(std::uint32_t bits) {
    // Shifting right by 8 keeps the top 24 bits. For 0xFFFFFFFF the result is 16777215 / 16777216.
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

float TimeSeededRandom::next() {
    return unitFromBits(engine_());
}

void TimeSeededRandom::seed(float secondsSinceMidnight) {
    // The engine is seeded with the float's bit pattern, so its fractional seconds affect the seed
    // too.
    engine_.seed(std::bit_cast<std::uint32_t>(secondsSinceMidnight));
}

float ScriptedRandom::next() {
    if (values_.empty())
        return 0.0f;
    // Once every value has been handed out, the sequence starts again from the first.
    if (pos_ >= values_.size())
        pos_ = 0;
    return values_[pos_++];
}

void ScriptedRandom::push(std::initializer_list<float> values) {
    // Values are appended and the position is left unchanged.
    values_.insert(values_.end(), values);
}

void ScriptedRandom::set(std::vector<float> values) {
    values_ = std::move(values);
    pos_ = 0;
}

int floorTimes(float r, float n) {
    const float product = r * n;
    const int k = static_cast<int>(std::floor(product));
    // The clamp holds scripted draws outside [0, 1) in range: r = 1.0 with n = 6 gives 6, clamped
    // to 5. An n of 0 or less gives 0.
    return std::clamp(k, 0, std::max(0, static_cast<int>(n) - 1));
}
