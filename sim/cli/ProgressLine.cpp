// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "cli/ProgressLine.h"

#include <Numtools/FormatFloat.h>
#include <algorithm>
#include <cmath>

using Numtools::FormatFloat;
using Numtools::FormatSettings;

QString ProgressLine(double fraction, double drawsPerSecond, double secondsLeft) {
    constexpr int Width = 30;
    // Both runs of characters below need a length of zero or more, hence the bounds.
    fraction = std::clamp(fraction, 0.0, 1.0);
    // Rounded down, so the bar is full only at the end: 0.99 gives 29 of 30.
    const int filled = static_cast<int>(std::floor(fraction * Width));
    const FormatSettings french{u',', u' ', QStringLiteral("€")};
    // Rounded up, so 0.2 s left shows 1, not 0.
    const auto seconds = static_cast<long long>(std::ceil(std::max(0.0, secondsLeft)));
    return QStringLiteral("[%1%2] %3 %  %4 tirages/s  reste %5 s")
        .arg(QString(filled, u'#'), QString(Width - filled, u'.'),
             FormatFloat(u"##0", fraction * 100, french),
             FormatFloat(u"#,##0", drawsPerSecond, french))
        .arg(seconds);
}
