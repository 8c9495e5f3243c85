// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LibraryClasses.h"

#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>

namespace Numtools {

// Registers under each class name a factory that makes the control on the heap with the given
// Owner; an entry already held under that name is replaced.
void AddLibraryClasses(QHash<QString, TComponentClasses::TFactory>& Classes) {
    Classes.insert(QStringLiteral("TNumLabel"),
                   [](QWidget& Owner) -> QWidget* { return new TNumLabel(&Owner); });
    Classes.insert(QStringLiteral("TNumList"),
                   [](QWidget& Owner) -> QWidget* { return new TNumList(&Owner); });
}

} // namespace Numtools
