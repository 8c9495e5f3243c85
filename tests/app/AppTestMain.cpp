// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LotoMain.h"

#include <Numtools/TApplication.h>
#include <gtest/gtest.h>

using namespace Numtools;

// The window's tests run inside the program's own application object, set up as the
// program sets it up, so that clicks, error boxes, fonts and locale changes go the way they
// go in the program.
int main(int argc, char* argv[]) {
    // Test discovery runs this program without the tests' environment: no display is
    // ever needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    SetUpProgram(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
