// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// One line of the progress display: a bar, the share done, draws per second and the time
// left, in French like the report.
QString ProgressLine(double fraction, double drawsPerSecond, double secondsLeft);
