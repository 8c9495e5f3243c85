// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/LocaleSettings.h>
#include <Numtools/RuntimeExport.h>
#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace Numtools {

/// Formats a long double through a number picture (sections, digit places,
/// grouping, scientific notation, literal text). The picture marks the decimal point with
/// "." and asks for grouping with ","; the output uses the given separators. The value's
/// exact binary value is rounded to 18 significant digits, then to the picture's places,
/// halves away from zero both times. Not-a-number gives "NAN", the infinities "INF" and
/// "-INF", whatever the picture. A picture longer than FormatFloatMaxPictureLength raises
/// Numtools::Exception, and so does a text for which no memory is found. Beyond the room
/// for its text, a call takes a few bytes whatever the picture's length.
NUMTOOLS_RUNTIME_EXPORT QString FormatFloat(QStringView picture, long double value,
                                            const FormatSettings& settings);

/// The same with the process-wide locale settings.
NUMTOOLS_RUNTIME_EXPORT QString FormatFloat(QStringView picture, long double value);

/// FormatFloat without an exception, for a picture from outside: nullopt for a picture
/// longer than FormatFloatMaxPictureLength.
NUMTOOLS_RUNTIME_EXPORT std::optional<QString>
TryFormatFloat(QStringView picture, long double value, const FormatSettings& settings);

/// The same with the process-wide locale settings.
NUMTOOLS_RUNTIME_EXPORT std::optional<QString> TryFormatFloat(QStringView picture,
                                                              long double value);

/// The longest picture FormatFloat reads, in UTF-16 code units (half a gigabyte of text); a
/// longer one raises Numtools::Exception.
inline constexpr qsizetype FormatFloatMaxPictureLength = qsizetype{1} << 28;

/// The longest text FormatFloat gives for a picture of this many UTF-16 code units: each
/// picture character writes at most a digit and a separator, and the margin covers the
/// digits without a place of their own (18 and their separators), the exponent, the minus
/// and the general form.
constexpr qsizetype FormatFloatMaxLength(qsizetype pictureLength) {
    return 2 * pictureLength + 40;
}

/// The same text written into a buffer the caller gives: the text as a view into the
/// buffer. A buffer of FormatFloatMaxLength(picture.size()) is always long enough; a shorter
/// one is used when this text fits, otherwise the result is std::nullopt and the buffer is
/// left as it was. A picture longer than FormatFloatMaxPictureLength raises
/// Numtools::Exception. Nothing is allocated for pictures of up to 32 characters and magnitudes
/// from 1e-9 up to 1e19 with at most 64 significant bits (every value where long double is
/// the 80-bit format); the exact arithmetic that other values need allocates.
NUMTOOLS_RUNTIME_EXPORT std::optional<QStringView> FormatFloat(std::span<char16_t> buffer,
                                                               QStringView picture,
                                                               long double value,
                                                               const FormatSettings& settings);

/// The same with the process-wide locale settings.
NUMTOOLS_RUNTIME_EXPORT std::optional<QStringView>
FormatFloat(std::span<char16_t> buffer, QStringView picture, long double value);

} // namespace Numtools
