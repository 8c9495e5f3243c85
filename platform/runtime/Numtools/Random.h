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

    /// A whole number in 0..range-1 for a positive range; 0 for a range of 0.
    constexpr std::int32_t Random(std::int32_t range) noexcept {
        FState = FState * 134775813u + 1u;
        const auto product = static_cast<std::int64_t>(FState) * range;
        return static_cast<std::int32_t>(product >> 32);
    }

    ///@{
    /// The state the next draw advances.
    constexpr std::uint32_t State() const noexcept { return FState; }
    constexpr void SetState(std::uint32_t state) noexcept { FState = state; }
    ///@}

private:
    std::uint32_t FState;
};

/// The process-wide generator: state 0 at start, never seeded by the program.
NUMTOOLS_RUNTIME_EXPORT RandomGenerator& ProcessRandom() noexcept;

/// Random(range) of the process-wide generator.
NUMTOOLS_RUNTIME_EXPORT std::int32_t Random(std::int32_t range) noexcept;

} // namespace Numtools
