// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// A whole number as people type one on a command line: decimal digits, with single "_"
// between digits (1_000_000); a fraction and an exponent (2.5e6, 1E9) when the value they
// give is whole; or "0x" and hexadecimal digits. No sign; a leading 0 is no octal prefix.
struct CountText {
    enum class Fault { None, NotANumber, NotWhole, TooLarge };

    std::uint64_t Value = 0;
    Fault Error = Fault::None;
};

// Reads the text exactly, with no rounding: a value above `max` is TooLarge.
CountText ReadCount(QStringView text, std::uint64_t max);
