// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/Exception.h>
#include <Numtools/NumtoolsExport.h>

namespace Numtools {

/// A stored layout that cannot be read: names the layout, the line (0 for the layout as a
/// whole) and the fault.
class NUMTOOLS_EXPORT ELayoutError : public Exception {
public:
    /// "Layout, ligne Line : Fault", or "Layout : Fault" for line 0.
    ELayoutError(const QString& Layout, int Line, const QString& Fault);
};

} // namespace Numtools
