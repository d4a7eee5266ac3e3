// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The one random source of the game: numbers uniform in [0, 1), each exactly representable as
// a float, so products formed in float arithmetic never round up to the bound.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    // Seeds from the time of day in seconds since midnight; scripted sources ignore it.
    virtual void seed(float secondsSinceMidnight) = 0;
    void seedFromTimeOfDay();
};

// Mersenne twister; the same sequence on every standard library.
class TimeSeededRandom final : public RandomSource {
public:
    TimeSeededRandom();
    float next() override;
    void seed(float secondsSinceMidnight) override;

private:
    std::mt19937 engine_;
};

// Hands out the given numbers in order, for tests; past the end it starts again.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    float next() override;
    void seed(float) override {}
    void push(std::initializer_list<float> values);
    void set(std::vector<float> values);
    std::size_t used() const { return pos_; }
    std::size_t remaining() const { return values_.size() - pos_; }

private:
    std::vector<float> values_;
    std::size_t pos_ = 0;
};

// A number in [0, 1) from the top 24 of 32 random bits: every value is exactly a float and the
// largest is 1 - 2^-24, so no draw rounds up to 1.
float unitFromBits(std::uint32_t bits);

// Int(r * n) for a draw r in [0, 1), in 32-bit float arithmetic: 0 to n - 1.
int floorTimes(float r, float n);
