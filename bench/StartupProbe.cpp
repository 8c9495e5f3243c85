// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The program's start-up, ending as soon as the window is shown and the event loop idle.
#include "LotoMain.h"

#include <Numtools/TApplication.h>
#include <QTimer>

using namespace Numtools;

int main(int argc, char* argv[]) {
    return LotoMain(argc, argv, [](TApplication& application) {
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    });
}
