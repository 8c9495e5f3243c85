// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "CodePoints.h"

namespace Numtools {

namespace CodePoints {

// Walks UTF-16 text by character: the other functions step by the width found here, so they never
// stop inside a surrogate pair. The index must lie below text.size().
qsizetype WidthAt(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

qsizetype Count(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += WidthAt(text, i))
        ++count;
    return count;
}

QStringView Left(QStringView text, qsizetype n) {
    qsizetype i = 0;
    // An n of zero or less leaves i at 0 and gives an empty view.
    for (; i < text.size() && n > 0; --n)
        i += WidthAt(text, i);
    return text.first(i);
}

qsizetype Position(QStringView text, QChar c) {
    qsizetype position = 1;
    for (qsizetype i = 0; i < text.size(); i += WidthAt(text, i), ++position) {
        if (text[i] == c)
            return position;
    }
    return 0;
}

} // namespace CodePoints

} // namespace Numtools
