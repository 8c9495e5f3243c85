// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "LottoDraw.h"

#include <Numtools/Random.h>
#include <cstdint>

// The generator's state `steps` steps after `state`.
inline std::uint32_t StateAt(std::uint32_t state, std::uint64_t steps) noexcept {
    Numtools::RandomGenerator generator(state);
    generator.Skip(steps);
    return generator.State();
}

// The draws of one generator chain, each taken with the draw after it: the next draw is
// always drawn ahead, so that a tally can count how many numbers successive draws share and
// every draw is still drawn once.
class DrawChain {
public:
    explicit DrawChain(std::uint32_t state)
        : FAt(state)
        , FAhead(state)
        , FNext(Draw(FAhead)) {}

    // Where the next draw starts.
    const Numtools::RandomGenerator& Generator() const noexcept { return FAt; }
    std::uint32_t State() const noexcept { return FAt.State(); }
    // The draw that starts at State().
    const TDraw& Next() const noexcept { return FNext; }

    // The next draw; Next() is then the one after it.
    TDraw Take() {
        const TDraw draw = FNext;
        FAt = FAhead;
        FNext = Draw(FAhead);
        return draw;
    }

    // Moves on by `steps` steps, to where a draw starts.
    void Skip(std::uint64_t steps) {
        FAt.Skip(steps);
        FAhead = FAt;
        FNext = Draw(FAhead);
    }

private:
    Numtools::RandomGenerator FAt;
    Numtools::RandomGenerator FAhead; // where the draw after Next() starts
    TDraw FNext;
};

// Steps from a start, given as the generator's StepsFromZero() there, to where the generator
// is now: the stretches measured are far shorter than the generator's 2^32 states.
inline std::uint64_t StepsSince(std::uint32_t startSteps,
                                const Numtools::RandomGenerator& generator) {
    return static_cast<std::uint32_t>(generator.StepsFromZero() - startSteps);
}
inline std::uint64_t StepsSince(std::uint32_t startSteps, const DrawChain& chain) {
    return StepsSince(startSteps, chain.Generator());
}
