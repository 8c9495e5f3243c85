// SPDX-License-Identifier: MIT
#pragma once

// Where the face that the window's layout is drawn with comes from.
enum class TProgramFontSource {
    System,  // the system has Inter Display
    Missing, // the system's sans-serif stands in
};

// Draws the family that the window's layout names, "MS Sans Serif", with Inter Display.
// Needs the application object; the first call decides, later ones return what it did.
TProgramFontSource InstallProgramFont();
