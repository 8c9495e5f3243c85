// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "Catalogues.h"

#include <QCoreApplication>
#include <QLocale>

// Swaps message catalogues through one reused translator, removed before each load, so a failed
// load leaves none of its texts installed.
bool Catalogues::use(const QString& language) {
    QCoreApplication::removeTranslator(&FTranslator);
    if (language.isEmpty())
        return true;
    // For "de" the load tries names such as numtools_de.qm, and only a successful load goes on to
    // be installed.
    return FTranslator.load(QLocale(language), QStringLiteral("numtools"), QStringLiteral("_"),
                            QStringLiteral(NUMTOOLS_TRANSLATIONS_DIR)) &&
           QCoreApplication::installTranslator(&FTranslator);
}
