// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "report/SimReport.h"

#include <QByteArray>

// The largest report --resume reads: a report of one bet takes some 250 kB, of 1,000 bets
// some 2 MB.
inline constexpr qsizetype MaxResumeBytes = 16 * 1024 * 1024;

// The run a JSON report of loto-sim describes, its counts restored, ready to go on from its
// end state. The text comes from outside: anything but a whole, consistent report of one
// bet or of --bets (counts that add up, bets that read as their values) raises
// std::runtime_error with the reason in French.
SimRun ReadResumeReport(const QByteArray& json);
