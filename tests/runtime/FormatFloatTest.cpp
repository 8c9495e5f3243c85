#include "FormatFloat.h"

#include "ExtendedDecimal.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// An 80-bit value from its 20 hexadecimal digits, sign and exponent first.
long double fromHex(QStringView hex) {
    unsigned char bytes[sizeof(long double)] = {};
    for (int i = 0; i < 10; ++i)
        bytes[9 - i] = static_cast<unsigned char>(hex.sliced(2 * i, 2).toUInt(nullptr, 16));
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

const FormatSettings english{u'.', u',', QStringLiteral("$")};
const FormatSettings french{u',', QChar(0x202F), QStringLiteral("€")};

// Each line: picture, value as 20 hexadecimal digits, decimal separator, thousands
// separator, result.
TEST(FormatFloatCases, EveryRecordedCase) {
    QFile file(QStringLiteral(LOTO_TEST_DATA_DIR "/pictures-cases.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << file.fileName().toStdString();
    int lineNumber = 0;
    int checked = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 5) << "line " << lineNumber;
        const FormatSettings settings{fields[2].front(), fields[3].front(), QStringLiteral("$")};
        const QString got = FormatFloat(fields[0], fromHex(fields[1]), settings);
        EXPECT_EQ(got, fields[4]) << "line " << lineNumber << ": picture ["
                                  << fields[0].toStdString() << "] value "
                                  << fields[1].toStdString() << " separators ["
                                  << fields[2].toStdString() << "] [" << fields[3].toStdString()
                                  << "]\n  expected [" << fields[4].toStdString()
                                  << "]\n       got [" << got.toStdString() << "]";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
