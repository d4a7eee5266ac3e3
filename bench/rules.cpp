// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Throughput of the rules library, no widgets: settlements and computer betting choices a
// second, each the median of several timed batches. Prints "settle N" and "choose N".
#include "benchclock.h"

#include "gamblers/complay.h"
#include "game/roster.h"
#include "platform/randomsource.h"
#include "table/settlement.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Batches = 7;
constexpr double BatchMs = 300;

// Calls one batch at a time until BatchMs has passed; the rate in calls a second.
template <typename Batch> double rate(Batch batch, int perBatch) {
    long long calls = 0;
    const double start = bench::nowMs();
    double elapsed = 0;
    while (elapsed < BatchMs) {
        batch();
        calls += perBatch;
        elapsed = bench::nowMs() - start;
    }
    return static_cast<double>(calls) / (elapsed / 1000.0);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main() {
    // Every bet code against every roll, at a few stakes.
    std::vector<QString> codes{QStringLiteral("B"), QStringLiteral("S")};
    for (int n = 1; n <= 6; ++n) {
        codes.push_back(QStringLiteral("N%1").arg(n));
        codes.push_back(QStringLiteral("R%1").arg(n));
    }
    std::vector<DiceRoll> rolls;
    for (std::int16_t a = 1; a <= 6; ++a)
        for (std::int16_t b = 1; b <= 6; ++b)
            for (std::int16_t c = 1; c <= 6; ++c)
                rolls.push_back({a, b, c});
    const std::int16_t stakes[] = {100, 2500, 19900};

    long long sink = 0;
    std::vector<double> settle;
    const int settlePerBatch = static_cast<int>(codes.size() * rolls.size());
    for (int i = 0; i < Batches; ++i)
        settle.push_back(rate(
            [&] {
                int k = 0;
                for (const QString& code : codes)
                    for (const DiceRoll& dice : rolls)
                        sink += settleBet(code, dice, stakes[++k % 3]).amount;
            },
            settlePerBatch));

    // The roster's gamblers, rich and poor, over all rolls.
    const auto roster = rosterCharacters();
    TimeSeededRandom random;
    random.seed(12345.0f);
    const std::int32_t moneys[] = {900, 10000, 1000000};
    const int choosePerBatch = static_cast<int>(roster.size() * 3 * 36);
    std::vector<double> choose;
    for (int i = 0; i < Batches; ++i)
        choose.push_back(rate(
            [&] {
                for (const Gambler& g : roster)
                    for (std::int32_t money : moneys)
                        for (int r = 0; r < 216; r += 6) {
                            DiceRoll dice = rolls[static_cast<std::size_t>(r)];
                            const complay::Choice c =
                                complay::choose(g.BetRange, money, dice, random);
                            sink += c.stake + c.code.size();
                        }
            },
            choosePerBatch));

    std::printf("settle %.0f\nchoose %.0f\nchecksum %lld\n", median(settle), median(choose), sink);
    return 0;
}
