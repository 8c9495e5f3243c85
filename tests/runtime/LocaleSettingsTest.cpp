// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "QStringPrinter.h"

#include <Numtools/LocaleSettings.h>
#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>

using namespace Numtools;

namespace {

struct LocaleCase {
    const char* name;
    QLocale locale;
    FormatSettings settings;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsOfLocale : public ::testing::TestWithParam<LocaleCase> {};

} // namespace

// Qt carries its own locale data, so these hold whatever locales the system has.
TEST_P(SettingsOfLocale, TakesTheSeparatorsAndTheCurrencySymbol) {
    const FormatSettings settings = FormatSettingsOf(GetParam().locale);
    EXPECT_EQ(settings.DecimalSeparator, GetParam().settings.DecimalSeparator);
    EXPECT_EQ(settings.ThousandSeparator, GetParam().settings.ThousandSeparator);
    EXPECT_EQ(settings.CurrencyString, GetParam().settings.CurrencyString);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SettingsOfLocale,
    ::testing::Values(LocaleCase{"english_us",
                                 QLocale(QLocale::English, QLocale::UnitedStates),
                                 {u'.', u',', QStringLiteral("$")}},
                      LocaleCase{"french",
                                 QLocale(QLocale::French, QLocale::France),
                                 {u',', QChar(0x202F), QStringLiteral("€")}},
                      LocaleCase{"german",
                                 QLocale(QLocale::German, QLocale::Germany),
                                 {u',', u'.', QStringLiteral("€")}},
                      LocaleCase{"swiss_german",
                                 QLocale(QLocale::German, QLocale::Switzerland),
                                 {u'.', QChar(0x2019), QStringLiteral("CHF")}}),
    [](const auto& info) { return info.param.name; });
