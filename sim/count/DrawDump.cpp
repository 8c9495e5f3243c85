// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "count/DrawDump.h"

#include <cerrno>
#include <charconv>

namespace {

// Room for a row: two 20-digit numbers, six of two digits, the hits and the separators.
constexpr std::size_t RowBytes = 64;

char* Put(char* at, std::uint64_t value) {
    return std::to_chars(at, at + 20, value).ptr;
}

} // namespace

DumpResult DumpDraws(std::uint32_t state, std::uint64_t draws, std::uint64_t firstIndex,
                     const DrawTally& empty, std::FILE* file, const std::atomic<bool>* stop,
                     std::atomic<std::uint64_t>* stepsDone) {
    DumpResult result{RunResult<DrawTally>(empty)};
    static constexpr char Heading[] = "index,state,n1,n2,n3,n4,n5,n6,hits\n";
    result.Written = std::fwrite(Heading, 1, sizeof Heading - 1, file) == sizeof Heading - 1;
    DrawChain chain(state);
    char row[RowBytes];
    for (std::uint64_t d = 0; d < draws && result.Written; ++d) {
        // A stop request is seen within a few thousand draws, a moment.
        if (d % 4096 == 0 && stop && stop->load(std::memory_order_relaxed)) {
            result.Run.Complete = false;
            break;
        }
        const std::uint32_t before = chain.State();
        const TDraw draw = chain.Take();
        if (result.Run.LastDraw)
            result.Run.Counts.AddSuccession(*result.Run.LastDraw, draw);
        result.Run.Counts.Add(draw);
        result.Run.LastDraw = draw;
        ++result.Run.Draws;
        char* at = Put(row, firstIndex + d);
        *at++ = ',';
        at = Put(at, before);
        for (const std::uint8_t number : draw) {
            *at++ = ',';
            at = Put(at, number);
        }
        *at++ = ',';
        at = Put(at, HitsOf(empty.Table(), draw));
        *at++ = '\n';
        const auto size = static_cast<std::size_t>(at - row);
        result.Written = std::fwrite(row, 1, size, file) == size;
        // For the progress line only: the steps of 4096 draws on average.
        if (stepsDone && d % 4096 == 4095)
            stepsDone->fetch_add(static_cast<std::uint64_t>(4096 * StepsPerDraw),
                                 std::memory_order_relaxed);
    }
    if (!result.Written) {
        result.Error = errno;
        result.Run.Complete = false;
    }
    result.Run.EndState = chain.State();
    return result;
}
