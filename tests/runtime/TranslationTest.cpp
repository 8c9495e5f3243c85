// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The library's messages through a host's translator: the catalogues that the build makes,
// loaded the plain way, and French where the host installs none.
#include "QStringPrinter.h"

#include <Numtools/Exception.h>
#include <Numtools/LocaleSettings.h>
#include <Numtools/StrToInt.h>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

using namespace Numtools;

namespace {

// The message of what Raise throws.
QString messageOf(const std::function<void()>& Raise) {
    // An exception of another type is not caught here and reaches GoogleTest, which reports it. If
    // Raise returns normally, the text below matches no expected message, so the comparison fails
    // and says why.
    try {
        Raise();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(nothing raised)");
}

struct MessageCase {
    const char* name;
    std::optional<QLocale::Language> catalogue; // none: the host installs no translator
    std::function<void()> raise;
    QString message;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

const auto notAnInteger = [] {
    StrToInt(u"12x");
};
// The same character for decimals and thousands makes the constructor throw, so the temporary is
// never completed.
const auto sameSeparators = [] {
    FormatSettings(u',', u',');
};

class TranslatedMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(TranslatedMessage, FollowsTheHostsTranslator) {
    const MessageCase& c = GetParam();
    // Local to the test, so that one case's language does not reach the next. It has to outlive
    // messageOf, as the application keeps a pointer to it and does not own it.
    QTranslator translator;
    if (c.catalogue) {
        // Looks in the build's directory for numtools_ and the locale's name, then for shorter
        // names such as numtools_de. A failed load ends the case here, before a French message
        // could be compared with the expected one.
        ASSERT_TRUE(translator.load(QLocale(*c.catalogue), QStringLiteral("numtools"),
                                    QStringLiteral("_"),
                                    QStringLiteral(NUMTOOLS_TRANSLATIONS_DIR)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    }
    EXPECT_EQ(messageOf(c.raise), c.message);
    // Removing a translator that was not installed changes nothing, so the case without a
    // catalogue needs no test of its own.
    QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, TranslatedMessage,
    ::testing::Values(
        MessageCase{"german_conversion", QLocale::German, notAnInteger,
                    QStringLiteral("'12x' ist kein gültiger Ganzzahlwert")},
        MessageCase{"english_conversion", QLocale::English, notAnInteger,
                    QStringLiteral("'12x' is not a valid integer value")},
        MessageCase{"french_without_catalogue", std::nullopt, notAnInteger,
                    QStringLiteral("'12x' n'est pas une valeur entière correcte")},
        MessageCase{"german_invalid_operation", QLocale::German, [] { throw EInvalidOp(); },
                    QStringLiteral("Ungültige Gleitkommaoperation")},
        MessageCase{"german_separators", QLocale::German, sameSeparators,
                    QStringLiteral("',' kann nicht zugleich die Dezimalstellen und die "
                                   "Tausender trennen")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The tests have their own main because the application object must exist before the first of them
// installs a translator, and until the last has ended.
int main(int argc, char* argv[]) {
    // A translator needs the application object.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
