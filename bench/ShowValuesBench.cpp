// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// ShowValues into a sorted number list, up to the list being painted: the cost must grow
// as N log N (or better), never as N squared.
#include <Numtools/LocaleSettings.h>
#include <Numtools/TNumList.h>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <vector>

using namespace Numtools;

namespace {

std::vector<std::uint8_t> drawnBytes(std::size_t count) {
    std::mt19937 generator(1);
    std::uniform_int_distribution<int> number(1, 49);
    std::vector<std::uint8_t> values(count);
    for (std::uint8_t& v : values)
        v = static_cast<std::uint8_t>(number(generator));
    return values;
}

void ShowValuesSorted(benchmark::State& state) {
    SetLocaleSettings(FormatSettings{u',', QChar(0x202F), QStringLiteral("€")});
    const std::vector<std::uint8_t> values = drawnBytes(static_cast<std::size_t>(state.range(0)));
    TNumList list;
    list.SetSorted(true);
    list.SetMask(QStringLiteral("0,00"));
    list.resize(41, 161);
    list.show();
    for (auto _ : state) {
        list.ShowValues(values);
        benchmark::DoNotOptimize(list.grab());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(ShowValuesSorted)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace

int main(int argc, char* argv[]) {
    // Painting needs a platform, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
