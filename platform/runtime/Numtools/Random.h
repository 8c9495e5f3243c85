// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <cstdint>

namespace Numtools {

/// The run-time library's 32-bit linear congruential generator. Each draw first advances
/// the state (state * 134775813 + 1, modulo 2^32) and then returns the upper 32 bits of
/// the 64-bit product state * range.
class RandomGenerator {
public:
    /// A generator at this state.
    constexpr explicit RandomGenerator(std::uint32_t state = 0) noexcept
        : FState(state) {}

    /// The multiplier of one step: state * Multiplier + Increment, modulo 2^32.
    static constexpr std::uint32_t Multiplier = 134775813u;
    /// The increment of one step.
    static constexpr std::uint32_t Increment = 1u;

    /// A whole number in 0..range-1 for a positive range; 0 for a range of 0.
    constexpr std::int32_t Random(std::int32_t range) noexcept {
        FState = FState * Multiplier + Increment;
        const auto product = static_cast<std::int64_t>(FState) * range;
        return static_cast<std::int32_t>(product >> 32);
    }

    ///@{
    /// The state the next draw advances.
    constexpr std::uint32_t State() const noexcept { return FState; }
    constexpr void SetState(std::uint32_t state) noexcept { FState = state; }
    ///@}

    /// Advances the state as `steps` draws would, in O(log steps): the state runs through
    /// all 2^32 values, so only `steps` modulo 2^32 matters.
    constexpr void Skip(std::uint64_t steps) noexcept {
        std::uint32_t multiplier = Multiplier, increment = Increment;
        for (; steps != 0; steps >>= 1) {
            if (steps & 1u)
                FState = FState * multiplier + increment;
            increment *= multiplier + 1u;
            multiplier *= multiplier;
        }
    }

    /// How many steps lead from state 0 to this state (the inverse of Skip from 0). The low
    /// k bits of the state repeat every 2^k steps, so the count is found bit by bit.
    constexpr std::uint32_t StepsFromZero() const noexcept {
        std::uint32_t steps = 0, state = 0;
        std::uint32_t multiplier = Multiplier, increment = Increment;
        for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
            if ((state ^ FState) & bit) {
                state = state * multiplier + increment;
                steps |= bit;
            }
            increment *= multiplier + 1u;
            multiplier *= multiplier;
        }
        return steps;
    }

private:
    std::uint32_t FState;
};

/// The process-wide generator: state 0 at start, never seeded by the program.
NUMTOOLS_RUNTIME_EXPORT RandomGenerator& ProcessRandom() noexcept;

/// Random(range) of the process-wide generator.
NUMTOOLS_RUNTIME_EXPORT std::int32_t Random(std::int32_t range) noexcept;

} // namespace Numtools
