// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

namespace Numtools {

// Masks and cleaned texts count characters, not UTF-16 code units: a surrogate pair is one
// character and is never split. A lone surrogate counts as one character of its own.
namespace CodePoints {

// Code units taken by the character that starts at index i.
qsizetype WidthAt(QStringView text, qsizetype i);

qsizetype Count(QStringView text);

// The first n characters of text (all of it when it has fewer).
QStringView Left(QStringView text, qsizetype n);

// 1-based character position of the first occurrence of c, 0 when there is none.
qsizetype Position(QStringView text, QChar c);

} // namespace CodePoints

} // namespace Numtools
