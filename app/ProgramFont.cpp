// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "ProgramFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

TProgramFontSource Install() {
    // "MS Sans Serif" is a bitmap face that Linux lacks (its look-alikes draw every size at
    // one height); Inter Display has nearly its widths and exactly its line heights at the
    // sizes the layout uses, so that the stored positions fit.
    const QString family = QStringLiteral("Inter Display");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), family);
    if (QFontDatabase::hasFamily(family))
        return TProgramFontSource::System;
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/InterDisplay-Regular.otf"));
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family)
               ? TProgramFontSource::Bundled
               : TProgramFontSource::Missing;
}

} // namespace

TProgramFontSource InstallProgramFont() {
    static const TProgramFontSource source = Install();
    return source;
}
