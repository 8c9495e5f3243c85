// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Random.h>

namespace Numtools {

RandomGenerator& ProcessRandom() noexcept {
    static RandomGenerator generator;
    return generator;
}

std::int32_t Random(std::int32_t range) noexcept {
    return ProcessRandom().Random(range);
}

} // namespace Numtools
