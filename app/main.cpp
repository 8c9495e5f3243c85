// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LotoMain.h"

int main(int argc, char* argv[]) {
    return LotoMain(argc, argv);
}
