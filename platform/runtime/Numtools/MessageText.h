// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <QString>

namespace Numtools {

/// An error message as the user sees it: with a full stop when its last character comes
/// after "." in character order, as it stands otherwise.
NUMTOOLS_RUNTIME_EXPORT QString WithFullStop(const QString& Message);

} // namespace Numtools
