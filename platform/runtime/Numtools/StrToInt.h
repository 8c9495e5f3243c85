// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace Numtools {

/// Converts a text to a 32-bit integer: leading spaces (the space character only), then
/// either an optional sign and decimal digits, or a hexadecimal prefix ("$", "x", "X",
/// "0x", "0X") and up to eight significant hexadecimal digits read as a 32-bit pattern.
/// Nothing may follow the digits. Anything else raises EConvertError with the message
/// "'<text>' n'est pas une valeur entière correcte".
NUMTOOLS_RUNTIME_EXPORT std::int32_t StrToInt(QStringView text);

/// The same conversion without an exception: nullopt for any text that StrToInt refuses.
NUMTOOLS_RUNTIME_EXPORT std::optional<std::int32_t> TryStrToInt(QStringView text) noexcept;

} // namespace Numtools
