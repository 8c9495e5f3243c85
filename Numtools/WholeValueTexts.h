// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumberMask.h>
#include <Numtools/RuntimeExport.h>
#include <QStringList>
#include <cstdint>
#include <span>

namespace Numtools {

/// The items of a number list: each byte formatted through the mask's picture for whole
/// values, in the given order, or in the text order (TextLess) when Sorted. Each of the 256
/// bytes is formatted at most once, and a sorted list is ordered by counting, so that the
/// cost grows with the number of values alone.
NUMTOOLS_RUNTIME_EXPORT QStringList WholeValueTexts(const TNumberMask& Mask,
                                                    std::span<const std::uint8_t> Values,
                                                    bool Sorted);

} // namespace Numtools
