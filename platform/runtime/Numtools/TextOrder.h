// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <QStringView>

namespace Numtools {

/// The text order of sorted lists: case-insensitive, ties broken by the exact characters, so
/// that texts compare as texts ("12" before "3") and equal texts alone are equivalent.
NUMTOOLS_RUNTIME_EXPORT bool TextLess(QStringView A, QStringView B);

} // namespace Numtools
