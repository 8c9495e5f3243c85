// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TextOrder.h>

namespace Numtools {

bool TextLess(QStringView A, QStringView B) {
    if (A.data() == B.data() && A.size() == B.size())
        return false;
    const int folded = A.compare(B, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : A < B;
}

} // namespace Numtools
