// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/OrderedPipeline.h"

#include <cstdint>

// Jobs 0 .. jobs - 1 on `workers` threads, each filling a part that starts as `empty`
// (job(part, i)); the parts are taken in order on the caller's thread (take(part, i)).
template <class Part, class Job, class Take>
void InParallel(std::uint64_t jobs, unsigned workers, const Part& empty, Job job, Take take) {
    const auto fill = [&](Part& part, std::uint64_t i) {
        part = empty;
        job(part, i);
    };
    OrderedPipeline<Part, decltype(fill)> pipeline(jobs, workers, empty, fill, nullptr);
    for (std::uint64_t i = 0; i < jobs; ++i) {
        take(*pipeline.Done(i), i);
        pipeline.Release(i);
    }
}
