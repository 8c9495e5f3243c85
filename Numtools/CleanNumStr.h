// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <QString>
#include <QStringView>

namespace Numtools {

/// Reduces S to the characters that make up a number: those in Allowed; an upper-case "E"
/// anywhere but first; "+" and "-" once an "E" has been kept. A minus as the first or last
/// character of S puts one "-" in front of the result. An empty S gives an empty result;
/// a lone surrogate is never kept.
NUMTOOLS_RUNTIME_EXPORT QString CleanNumStr(QStringView S, QStringView Allowed);

} // namespace Numtools
