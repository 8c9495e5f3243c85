// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "CodePoints.h"

#include <Numtools/CleanNumStr.h>

namespace Numtools {

namespace {

bool contains(QStringView set, QStringView character) {
    for (qsizetype i = 0; i < set.size(); i += CodePoints::WidthAt(set, i)) {
        if (set.sliced(i, CodePoints::WidthAt(set, i)) == character)
            return true;
    }
    return false;
}

} // namespace

QString CleanNumStr(QStringView S, QStringView Allowed) {
    if (S.isEmpty())
        return {};
    const bool negative = S.front() == u'-' || S.back() == u'-';
    QString result;
    result.reserve(S.size() + 1);
    if (negative)
        result += u'-';
    bool exponentKept = false;
    for (qsizetype i = 0; i < S.size(); i += CodePoints::WidthAt(S, i)) {
        const QStringView c = S.sliced(i, CodePoints::WidthAt(S, i));
        if (c.size() == 1 && c.front().isSurrogate()) {
            // Never kept: two halves apart in S could meet in the result as a character S lacks.
            continue;
        } else if (contains(Allowed, c)) {
            result += c;
        } else if (c == u"+" || c == u"-") {
            if (exponentKept)
                result += c;
        } else if (c == u"E" && i > 0) {
            result += c;
        } else {
            continue;
        }
        exponentKept = exponentKept || c == u"E";
    }
    return result;
}

} // namespace Numtools
