// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Checks StrToInt against a second reading of the same grammar: the same value or the
// same error for every text.
#include "ReferenceStrToInt.h"

#include <Numtools/Exception.h>
#include <Numtools/StrToInt.h>
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Numtools;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses how the rest becomes text: UTF-8 (invalid sequences become
    // replacement characters), or raw UTF-16 code units, lone surrogates included.
    if (size == 0)
        return 0;
    const bool rawUtf16 = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    const QString text =
        rawUtf16 ? QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2)
                 : QString::fromUtf8(bytes);

    const std::optional<std::int32_t> expected = ReferenceStrToInt::Read(text);
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected || *expected != value)
            std::abort();
    } catch (const EConvertError& error) {
        if (expected || error.Message() != ReferenceStrToInt::ErrorMessage(text))
            std::abort();
    }
    return 0;
}
