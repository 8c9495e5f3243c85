// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "CodePoints.h"

#include <Numtools/MaskString.h>

namespace Numtools {

TMaskString::TMaskString(QStringView text)
    : FText(CodePoints::Left(text, Capacity).toString()) {}

} // namespace Numtools
