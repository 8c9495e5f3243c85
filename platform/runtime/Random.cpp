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
