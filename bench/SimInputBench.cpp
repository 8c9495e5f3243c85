// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// loto-sim's readers of what it is given, each on about a megabyte of its input: the bets of
// --bets (full lines, and a million empty lines before one bet), the bet file (six lines and
// a long rest of a line) and the report of --resume (1,000 bets). Each shows its bytes per
// second and its seconds per megabyte (s_per_MB).
#include "cli/InputFile.h"
#include "report/ResumeReport.h"
#include "report/SimReport.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <csignal>
#include <functional>

namespace {

InputWait Waiting() {
    InputWait wait;
    pthread_sigmask(SIG_SETMASK, nullptr, &wait.Unblocked);
    return wait;
}

// Times `read` on the file of `content`, per byte of it.
void TimeReader(benchmark::State& state, const QByteArray& content,
                const std::function<void(const QString&)>& read) {
    QTemporaryDir dir;
    const QString name = dir.filePath("input");
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.flush()) {
        state.SkipWithError("cannot write the input");
        return;
    }
    file.close();
    for (auto _ : state)
        read(name);
    const double bytes = static_cast<double>(content.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * content.size()));
    state.counters["s_per_MB"] = benchmark::Counter(
        bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReadBets(benchmark::State& state) {
    // 1,000 bets of six items of about 170 characters each.
    const QByteArray item = QByteArray(160, '0') + "7";
    const QByteArray line = QByteArray(item + ',').repeated(5) + item + '\n';
    TimeReader(state, line.repeated(1000), [](const QString& name) {
        benchmark::DoNotOptimize(ReadBetsFile(name, Waiting()));
    });
}
BENCHMARK(BM_ReadBets)->Unit(benchmark::kMillisecond);

void BM_ReadBetsAfterEmptyLines(benchmark::State& state) {
    TimeReader(state, QByteArray(1'000'000, '\n') + "1,2,3\n", [](const QString& name) {
        benchmark::DoNotOptimize(ReadBetsFile(name, Waiting()));
    });
}
BENCHMARK(BM_ReadBetsAfterEmptyLines)->Unit(benchmark::kMillisecond);

void BM_ReadBetFile(benchmark::State& state) {
    TimeReader(state, QByteArray("7\n").repeated(5) + QByteArray(1 << 20, '0') + '\n',
               [](const QString& name) { benchmark::DoNotOptimize(ReadBetFile(name, Waiting())); });
}
BENCHMARK(BM_ReadBetFile)->Unit(benchmark::kMillisecond);

void BM_ReadResume(benchmark::State& state) {
    SimRun report;
    report.Bets.emplace();
    for (int b = 0; b < MaxBets; ++b) {
        BetCounts bet;
        for (int line = 1; line <= 6; ++line)
            bet.Lines << QString::number((b + line * 7) % 49 + 1);
        bet.Bet = ReadBetLines(bet.Lines);
        report.Bets->push_back(bet);
    }
    TimeReader(state, JsonReport(report, Summarize(report)).toUtf8(), [](const QString& name) {
        benchmark::DoNotOptimize(ReadResumeReport(ReadInput(name, MaxResumeBytes, Waiting())));
    });
}
BENCHMARK(BM_ReadResume)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
