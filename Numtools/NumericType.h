// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <QObject>

namespace Numtools {
Q_NAMESPACE_EXPORT(NUMTOOLS_EXPORT)

/// How the numeric label decorates its formatted value.
enum TNumericType { ntGeneral, ntCurrency, ntPercentage };
Q_ENUM_NS(TNumericType)

} // namespace Numtools
