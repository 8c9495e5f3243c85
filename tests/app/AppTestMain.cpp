#include "TApplication.h"

#include <gtest/gtest.h>

// The window's tests run inside the program's own application object, so that clicks,
// error boxes and locale changes go the way they go in the program.
int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    application.Initialize();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
