// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Formats and converts numbers with the run-time library alone: Qt Core, no widgets.
#include <Numtools/Exception.h>
#include <Numtools/FormatFloat.h>
#include <Numtools/StrToInt.h>
#include <cstdio>

int main() {
    const Numtools::FormatSettings french{u',', QChar(0x202F), QStringLiteral("€")};
    const QString text = Numtools::FormatFloat(u"#,##0.00", 1234567.891L, french);
    bool ok = text == QStringLiteral("1\u202F234\u202F567,89") && Numtools::StrToInt(u"$31") == 49;
    try {
        Numtools::StrToInt(u"7 ");
        ok = false;
    } catch (const Numtools::EConvertError& e) {
        ok = ok && e.Message() == QStringLiteral("'7 ' n'est pas une valeur entière correcte");
    }
    std::puts(ok ? "runtime consumer: ok" : "runtime consumer: wrong results");
    return ok ? 0 : 1;
}
