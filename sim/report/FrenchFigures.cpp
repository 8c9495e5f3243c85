// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "report/FrenchFigures.h"

// Gives one French set of separators, built at the first call and shared by reference, and groups
// counts with it.
const Numtools::FormatSettings& FrenchFigures() {
    static const Numtools::FormatSettings french{u',', u' ', QStringLiteral("€")};
    return french;
}

QString Grouped(std::uint64_t value) {
    QString digits = QString::number(value);
    // From the right, so earlier positions do not shift: 1234567 gets a space at 4, then at 1.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, FrenchFigures().ThousandSeparator);
    return digits;
}
