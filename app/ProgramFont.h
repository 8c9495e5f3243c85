// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

// Where the face that the window's layout is drawn with comes from.
enum class TProgramFontSource {
    System,  // the system has Inter Display: its copy is used
    Bundled, // the copy built into the program, registered for this run
    Missing, // neither: the system's sans-serif stands in
};

// Draws the family that the window's layout names, "MS Sans Serif", with Inter Display:
// the system's copy where there is one, so that a distribution may leave the bundled copy
// out, otherwise the program's own. Needs the application object; the first call decides,
// later ones return what it did.
TProgramFontSource InstallProgramFont();
