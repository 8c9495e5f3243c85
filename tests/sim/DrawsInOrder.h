// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/DrawTally.h"

#include <optional>

// A tally of draws given one after the other, as the window's clicks draw them: each draw,
// and each two successive draws by the numbers they share.
struct DrawsInOrder {
    explicit DrawsInOrder(const HitTable& bet)
        : Counts(bet) {}

    DrawTally Counts;
    std::optional<TDraw> Last;

    void Add(const TDraw& draw) {
        Counts.Add(draw);
        if (Last)
            Counts.AddSuccession(*Last, draw);
        Last = draw;
    }
};
