// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QImage;
namespace Numtools {
class TApplication;
}

// The program's icon: 32 x 32 pixels in 16 colours.
QImage ProgramIcon();
// The same picture drawn for a launcher of 48, 64 or 128 pixels; null for another size.
QImage LauncherIcon(int Size);

// What the program sets on its application object before it creates a window: its names
// for desktops and assistive technology, its icon, its font and the locale settings.
void SetUpProgram(Numtools::TApplication& Application);

// The program: starts the application, creates the main window from its layout and runs
// until the window is closed. WhenRunning, if given, is called just before the event
// loop starts (the start-up benchmark quits from there once the loop is idle).
int LotoMain(int argc, char* argv[],
             const std::function<void(Numtools::TApplication&)>& WhenRunning = {});
