// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/DrawChain.h"
#include "engine/DrawRunner.h"
#include "engine/DrawTally.h"

#include <atomic>
#include <cstdio>

// The draws of a run one by one, on one core, each written as a CSV row while it is counted:
// its index (the draws before it since the start state, plus one), the generator's state
// before it, its six numbers in the order drawn, and its hits.
struct DumpResult {
    RunResult<DrawTally> Run;
    bool Written = true; // false once a row could not be written
    int Error = 0;       // then errno: the rows are written on the worker's thread
};

// Writes the heading, then the `draws` draws from `state`, the first of them numbered
// firstIndex; stops (Run.Complete false) at a stop request or at the first lost write.
DumpResult DumpDraws(std::uint32_t state, std::uint64_t draws, std::uint64_t firstIndex,
                     const DrawTally& empty, std::FILE* file, const std::atomic<bool>* stop,
                     std::atomic<std::uint64_t>* stepsDone);
