// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <QObject>

namespace Numtools {
Q_NAMESPACE_EXPORT(NUMTOOLS_RUNTIME_EXPORT)

/// How the numeric label decorates its formatted value.
enum TNumericType { ntGeneral, ntCurrency, ntPercentage };
Q_ENUM_NS(TNumericType)

} // namespace Numtools
