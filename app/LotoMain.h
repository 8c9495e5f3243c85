#pragma once

#include <functional>

class TApplication;

// The program: starts the application, creates the main window from its layout and runs
// until the window is closed. WhenRunning, if given, is called just before the event
// loop starts (the start-up benchmark quits from there once the loop is idle).
int LotoMain(int argc, char* argv[], const std::function<void(TApplication&)>& WhenRunning = {});
