// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

// loto-sim from its arguments to its exit status: the options read, the input, the run on
// every core and the outputs, the stop signals and the standard streams handled throughout.
int RunSession(int argc, char** argv);
