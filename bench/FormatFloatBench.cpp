// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// FormatFloat through the common pictures, into a QString and into a buffer, beside
// std::to_chars of the same extended values with the same number of decimals; and through
// long pictures of letters and of zeros, up to the longest, with the memory that the call
// takes beyond its picture (the peak resident size's growth, bytes_per_character).
#include <Numtools/FormatFloat.h>
#include <QString>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace Numtools;

namespace {

// Magnitudes spread evenly over 1e-3..1e9 on a log scale, both signs.
const std::vector<long double>& sampleValues() {
    static const std::vector<long double> values = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<long double> power(-3.0L, 9.0L);
        std::vector<long double> v;
        for (int i = 0; i < 4096; ++i)
            v.push_back((i % 2 == 0 ? 1 : -1) * std::pow(10.0L, power(random)));
        return v;
    }();
    return values;
}

const FormatSettings settings{u'.', u',', QStringLiteral("$")};

void formatFloat(benchmark::State& state, const char16_t* text) {
    // A picture held as a string, as the controls hold their masks.
    const QString picture = QString::fromUtf16(text);
    const std::vector<long double>& values = sampleValues();
    for (auto _ : state) {
        for (const long double value : values)
            benchmark::DoNotOptimize(FormatFloat(picture, value, settings));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK_CAPTURE(formatFloat, whole, u"0");
BENCHMARK_CAPTURE(formatFloat, two_decimals, u"0.00");
BENCHMARK_CAPTURE(formatFloat, grouped_two_decimals, u"#,##0.00");
BENCHMARK_CAPTURE(formatFloat, scientific, u"0.00E+00");

// The same into a buffer the caller gives, without an allocation.
void formatFloatIntoBuffer(benchmark::State& state, const char16_t* text) {
    const QString picture = QString::fromUtf16(text);
    const std::vector<long double>& values = sampleValues();
    std::array<char16_t, 128> buffer{};
    for (auto _ : state) {
        for (const long double value : values) {
            benchmark::DoNotOptimize(FormatFloat(buffer, picture, value, settings));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK_CAPTURE(formatFloatIntoBuffer, whole, u"0");
BENCHMARK_CAPTURE(formatFloatIntoBuffer, two_decimals, u"0.00");
BENCHMARK_CAPTURE(formatFloatIntoBuffer, grouped_two_decimals, u"#,##0.00");
BENCHMARK_CAPTURE(formatFloatIntoBuffer, scientific, u"0.00E+00");

// One value at a time, at the ends of the range beside an ordinary value: the extremes take
// the exact multi-precision path.
void formatOneValue(benchmark::State& state, long double value) {
    const QString picture = QStringLiteral("0.00E+00");
    std::array<char16_t, 128> buffer{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(buffer, picture, value, settings));
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(formatOneValue, ordinary, 1234.5678L);
BENCHMARK_CAPTURE(formatOneValue, largest, std::numeric_limits<long double>::max());
BENCHMARK_CAPTURE(formatOneValue, smallest_normal, std::numeric_limits<long double>::min());
BENCHMARK_CAPTURE(formatOneValue, smallest_denormal,
                  std::numeric_limits<long double>::denorm_min());
BENCHMARK_CAPTURE(formatOneValue, large_1e300, 1e300L);
BENCHMARK_CAPTURE(formatOneValue, small_1e_300, 1e-300L);

void toChars(benchmark::State& state, std::chars_format format, int precision) {
    const std::vector<long double>& values = sampleValues();
    std::array<char, 128> buffer{};
    for (auto _ : state) {
        for (const long double value : values) {
            const std::to_chars_result result = std::to_chars(
                buffer.data(), buffer.data() + buffer.size(), value, format, precision);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK_CAPTURE(toChars, fixed_0, std::chars_format::fixed, 0);
BENCHMARK_CAPTURE(toChars, fixed_2, std::chars_format::fixed, 2);
BENCHMARK_CAPTURE(toChars, scientific_2, std::chars_format::scientific, 2);

// Resident now, and at the most so far, in bytes.
long residentBytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

long peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024;
}

void longPicture(benchmark::State& state, char16_t filler) {
    const QString picture(state.range(0), filler);
    const long before = std::max(residentBytes(), peakResidentBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatFloat(picture, 1234.5L, settings).size());
    state.counters["bytes_per_character"] =
        static_cast<double>(std::max(peakResidentBytes() - before, 0L)) / picture.size();
    state.SetBytesProcessed(state.iterations() * picture.size() * 2);
}
BENCHMARK_CAPTURE(longPicture, letters, u'x')
    ->Arg(1 << 24)
    ->Arg(FormatFloatMaxPictureLength)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longPicture, zeros, u'0')
    ->Arg(1 << 24)
    ->Arg(FormatFloatMaxPictureLength)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
