// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// What --full-cycle finds about the sequence of draws from the start state.
struct CycleFacts {
    // The draws before the sequence repeats itself; the next draw is the draw CycleStart + 1.
    std::uint64_t FirstRepeatAfter = 0;
    // The draws before the cycle: the cycle starts with the draw CycleStart + 1.
    std::uint64_t CycleStart = 0;
    std::uint64_t Period = 0;
    // Among the FirstRepeatAfter draws, everything the sequence ever draws.
    std::uint64_t CombinationsDrawn = 0;
    std::uint64_t MostDrawn = 0;
    double Seconds = 0;
    std::uint64_t MemoryBytes = 0;
};
