// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

// Whether the display that the application object is about to open can be opened, asked
// before the object is built: Qt aborts when it finds no usable display platform. Follows
// QT_QPA_PLATFORM (a list "name[:options];..." tried in turn) or, without it, Wayland
// where WAYLAND_DISPLAY or XDG_SESSION_TYPE names it, then X11 at DISPLAY. Gives the
// reason in one line ("cannot open display :99"), or nullopt when a display opens.
std::optional<QString> DisplayProblem();

// Where no display opens, says why in one line on stderr, "<Program>: <reason>", and gives
// true: the caller then exits with EXIT_FAILURE before it builds its application object.
bool ReportDisplayProblem(const char* Program);
