// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

namespace Numtools {

/// The inset of an aligned text, in pixels: a quarter of the smaller character height of
/// the system font and the control's font, rounded toward zero.
constexpr int TextMargin(int SystemFontHeight, int ControlFontHeight) {
    return std::min(SystemFontHeight, ControlFontHeight) / 4;
}

} // namespace Numtools
