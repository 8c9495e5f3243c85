// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Start-up of the program against a bare Qt window, both spawned as processes on the
// offscreen platform, in turn, N times each: median wall time from spawn to exit and
// median peak memory (ru_maxrss from wait4). The same window built from stock Qt widgets
// runs beside them, to tell Qt's text and widget machinery from the program's own part.
// Exits 1 when the program takes more than 1.2 times the bare window's time or 1.1 times
// its memory.
// Usage: startup_bench [N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double Milliseconds;
    long MaxRssKiB;
};

Run Spawn(const char* program) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "startup_bench: cannot start %s\n", program);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: %s failed\n", program);
        std::exit(2);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

struct Probe {
    const char* Name;
    const char* Program;
    std::vector<double> Times;
    std::vector<long> Rss;
};

template <class T>
T Median(std::vector<T> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Probe probes[] = {{"program", LOTO_STARTUP_PROBE, {}, {}},
                      {"bare window", LOTO_BARE_WINDOW_PROBE, {}, {}},
                      {"stock widgets", LOTO_STOCK_WIDGETS_PROBE, {}, {}}};
    for (const Probe& probe : probes)
        Spawn(probe.Program); // into the file cache
    for (int i = 0; i < n; ++i) {
        for (Probe& probe : probes) {
            const Run run = Spawn(probe.Program);
            probe.Times.push_back(run.Milliseconds);
            probe.Rss.push_back(run.MaxRssKiB);
        }
    }
    std::printf("runs each: %d\n", n);
    for (const Probe& probe : probes)
        std::printf("%-14s %7.2f ms %8ld KiB peak\n", probe.Name, Median(probe.Times),
                    Median(probe.Rss));
    const auto ratio = [&](auto Probe::*field, const Probe& base) {
        return static_cast<double>(Median(probes[0].*field)) / Median(base.*field);
    };
    const double time = ratio(&Probe::Times, probes[1]);
    const double memory = ratio(&Probe::Rss, probes[1]);
    std::printf("against the bare window:   time %.3f (limit 1.2), memory %.3f (limit 1.1)\n", time,
                memory);
    std::printf("against the stock widgets: time %.3f, memory %.3f\n",
                ratio(&Probe::Times, probes[2]), ratio(&Probe::Rss, probes[2]));
    return time <= 1.2 && memory <= 1.1 ? 0 : 1;
}
