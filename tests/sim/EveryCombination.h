// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "LottoDraw.h"

// Calls visit once for each of the 13,983,816 sets of six numbers 1..49, in increasing order.
template <class Visit>
void ForEveryCombination(Visit&& visit) {
    TDraw draw{};
    for (draw[0] = 1; draw[0] <= 44; ++draw[0])
        for (draw[1] = draw[0] + 1; draw[1] <= 45; ++draw[1])
            for (draw[2] = draw[1] + 1; draw[2] <= 46; ++draw[2])
                for (draw[3] = draw[2] + 1; draw[3] <= 47; ++draw[3])
                    for (draw[4] = draw[3] + 1; draw[4] <= 48; ++draw[4])
                        for (draw[5] = draw[4] + 1; draw[5] <= 49; ++draw[5])
                            visit(static_cast<const TDraw&>(draw));
}
