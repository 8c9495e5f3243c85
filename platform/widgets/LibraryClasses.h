// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/TComponentClasses.h>
#include <QHash>
#include <QString>

namespace Numtools {

/// Adds the controls that the library builds on this layer (the number controls) to the
/// classes stored layouts may name. Defined beside those controls; the table of classes
/// calls it once, as it is made, so that no program has to register the library's classes.
void AddLibraryClasses(QHash<QString, TComponentClasses::TFactory>& Classes);

} // namespace Numtools
