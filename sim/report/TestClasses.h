// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <utility>

// The classes of counts a test pooled, as the table and the JSON name them: 5, or 5-6.
inline QString Classes(const std::pair<int, int>& pool) {
    return pool.first == pool.second ? QString::number(pool.first)
                                     : QStringLiteral("%1-%2").arg(pool.first).arg(pool.second);
}
