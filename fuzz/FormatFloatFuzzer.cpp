// Formats any 80-bit pattern through any picture in an English and a French setting: no
// crash, a result no longer than the picture allows, the same digits in both settings, and
// the same 18 digits from the fast and the exact digit paths.
#include "ExtendedDecimal.h"

#include <Numtools/FormatFloat.h>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace Numtools;

namespace {

constexpr std::size_t kValueBytes = 10;
constexpr qsizetype kLongestPicture = 256;

const FormatSettings english{u'.', u',', QStringLiteral("$")};
const FormatSettings french{u',', QChar(0x202F), QStringLiteral("€")};

// Every picture character writes at most a digit and a separator; beyond that come the
// digits without a place of their own (18 and their 6 separators), the exponent's digits
// beyond its zeros (4), the zero of an empty mantissa and the minus. The general form is
// shorter than that margin.
qsizetype longestResult(const QString& picture) {
    return 2 * picture.size() + 40;
}

// Where the picture has no quoted text and no U+202F, every "." and "," of a result is a
// separator, so the French result is the English one with the separators exchanged.
bool separatorsOnlyFromSettings(const QString& picture) {
    return !picture.contains(u'\'') && !picture.contains(u'"') && !picture.contains(QChar(0x202F));
}

QString inFrench(QString english) {
    for (QChar& c : english) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = QChar(0x202F);
    }
    return english;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kValueBytes)
        return 0;
    long double value = 0;
    std::memcpy(&value, data, kValueBytes);
    const QString picture = QString::fromUtf8(reinterpret_cast<const char*>(data + kValueBytes),
                                              static_cast<qsizetype>(size - kValueBytes))
                                .left(kLongestPicture);

    if (!(ExtendedDecimal::FromValue(value) == ExtendedDecimal::FromValueExact(value)))
        std::abort();
    const QString inEnglish = FormatFloat(picture, value, english);
    const QString inFrenchSetting = FormatFloat(picture, value, french);
    if (inEnglish.size() > longestResult(picture) ||
        inFrenchSetting.size() > longestResult(picture))
        std::abort();
    if (separatorsOnlyFromSettings(picture) && inFrench(inEnglish) != inFrenchSetting)
        std::abort();
    return 0;
}
