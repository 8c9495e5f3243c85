// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// loto-sim: many of the window's draws at once, counted for one bet beside the exact odds.
#include "cli/Session.h"

int main(int argc, char** argv) {
    return RunSession(argc, argv);
}
