// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// StrToInt beside std::from_chars on the same texts, and one click's draw and count.
#include "LottoDraw.h"

#include <Numtools/StrToInt.h>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <charconv>
#include <random>
#include <string>
#include <vector>

using namespace Numtools;

namespace {

// Bet-like texts: mostly small numbers, some of every width up to the 32-bit limits.
std::vector<std::string> sampleTexts() {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> width(1, 10);
    std::vector<std::string> texts;
    for (int i = 0; i < 4096; ++i) {
        const int digits = width(random);
        std::uniform_int_distribution<long long> value(
            0, digits >= 10 ? 2147483647LL : [&] {
                long long limit = 1;
                for (int d = 0; d < digits; ++d)
                    limit *= 10;
                return limit - 1;
            }());
        texts.push_back(std::to_string(value(random) * (i % 3 == 0 ? -1 : 1)));
    }
    return texts;
}

void BM_StrToInt(benchmark::State& state) {
    std::vector<QString> texts;
    for (const std::string& text : sampleTexts())
        texts.push_back(QString::fromStdString(text));
    for (auto _ : state) {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(StrToInt(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_StrToInt);

void BM_FromChars(benchmark::State& state) {
    const std::vector<std::string> texts = sampleTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::int32_t value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_FromChars);

// One click without the window: draw, then count six valid bet lines.
void BM_DrawAndCount(benchmark::State& state) {
    const QStringList bet = {u"7"_qs, u"13"_qs, u"21"_qs, u"33"_qs, u"42"_qs, u"49"_qs};
    const BetLineReader betLine = [&bet](int line) {
        return bet[line];
    };
    RandomGenerator generator;
    for (auto _ : state) {
        const TDraw draw = Draw(generator);
        benchmark::DoNotOptimize(CountMatches(draw, betLine));
    }
}
BENCHMARK(BM_DrawAndCount);

} // namespace

BENCHMARK_MAIN();
