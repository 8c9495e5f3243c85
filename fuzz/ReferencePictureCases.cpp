// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The second reading of the picture rules, which the FormatFloat fuzzer checks the formatter
// against, gives the result of every case in the table of pictures (picture, the value's 80
// bits in hexadecimal with sign and exponent first, decimal separator, thousands separator,
// result, separated by tabs).
#include "ReferencePicture.h"

#include <QFile>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: reference_picture_cases CASES.tsv\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "reference_picture_cases: cannot read %s\n", argv[1]);
        return 2;
    }
    int cases = 0;
    int wrong = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QStringList fields = QString::fromUtf8(line).split(u'\t');
        if (fields.size() != 5 || fields[1].size() != 20 || fields[2].size() != 1 ||
            fields[3].size() != 1) {
            std::fprintf(stderr, "reference_picture_cases: unreadable line: %s\n",
                         line.constData());
            return 2;
        }
        const std::uint16_t signAndExponent = fields[1].left(4).toUShort(nullptr, 16);
        const std::uint64_t mantissa = fields[1].mid(4).toULongLong(nullptr, 16);
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &mantissa, 8);
        std::memcpy(bytes + 8, &signAndExponent, 2);
        long double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        const QString result =
            ReferencePicture::format(fields[0], value, {fields[2].front(), fields[3].front()});
        ++cases;
        if (result != fields[4]) {
            ++wrong;
            std::fprintf(stderr, "%s with %s: \"%s\", expected \"%s\"\n",
                         fields[0].toUtf8().constData(), fields[1].toLatin1().constData(),
                         result.toUtf8().constData(), fields[4].toUtf8().constData());
        }
    }
    std::printf("%d of %d cases as expected\n", cases - wrong, cases);
    return wrong == 0 && cases > 0 ? 0 : 1;
}
