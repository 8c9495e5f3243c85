// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/LocaleSettings.h>
#include <QString>
#include <cstdint>

// How the table, the chart and the messages write figures, in French: a decimal comma and the
// digits grouped in threes by spaces.
const Numtools::FormatSettings& FrenchFigures();

// A count with its digits in groups of three: 1 000 000. Exact for every count, where a
// picture gives up past 18 digits (10^18 draws may be asked for).
QString Grouped(std::uint64_t value);
