// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LocaleScope.h"
#include "QStringPrinter.h"
#include "ui_NumtoolsForm.h"

#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>
#include <QApplication>
#include <QStringList>
#include <cstdint>
#include <gtest/gtest.h>

using namespace Numtools;

// The form as Designer saves it, compiled by uic: the controls exist with the properties
// the form stores, applied through their published properties.
TEST(UiForm, BuildsTheControlsWithTheirStoredProperties) {
    const LocaleScope english(EnglishSettings());
    QWidget window;
    Ui::NumtoolsForm form;
    form.setupUi(&window);
    window.show();
    QApplication::processEvents();

    ASSERT_NE(form.nlBons, nullptr);
    EXPECT_EQ(form.nlBons->parentWidget(), &window);
    EXPECT_EQ(form.nlBons->Mask(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(form.nlBons->Decimals(), 2);
    EXPECT_EQ(form.nlBons->NumericType(), ntCurrency);
    EXPECT_EQ(form.nlBons->Color(), clWindow);
    EXPECT_FALSE(form.nlBons->UseRounding());
    EXPECT_EQ(form.nlBons->Value(), 1234.5L);
    EXPECT_EQ(form.nlBons->Text(), QStringLiteral("1,234.50$"));
    EXPECT_EQ(form.nlBons->geometry(), QRect(90, 160, 120, 21));
    EXPECT_TRUE(form.nlBons->isVisible());

    ASSERT_NE(form.nliTirage, nullptr);
    EXPECT_EQ(form.nliTirage->Mask(), QStringLiteral("000.0"));
    EXPECT_EQ(form.nliTirage->Decimals(), 1);
    EXPECT_EQ(form.nliTirage->BorderStyle(), bsNone);
    EXPECT_TRUE(form.nliTirage->Sorted());
    const std::uint8_t values[] = {12, 3, 49};
    form.nliTirage->ShowValues(values);
    EXPECT_EQ(form.nliTirage->Items(), QStringList({"003", "012", "049"}));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Number controls"));
}

// The stored value is formatted with the settings of the moment the form is built.
TEST(UiForm, FormatsWithTheLocaleSettingsOfItsCreation) {
    const LocaleScope french(FrenchSettings());
    QWidget window;
    Ui::NumtoolsForm form;
    form.setupUi(&window);
    // Where "," is the decimal separator, the stored "." becomes "," and the mask's
    // first "," is then taken as the decimal point, as the mask rules have it: five
    // digit places follow it, grouped by the comma behind them.
    EXPECT_EQ(form.nlBons->Mask(), QStringLiteral("#,##0,00"));
    EXPECT_EQ(form.nlBons->Decimals(), 6);
    EXPECT_EQ(form.nlBons->Text(), QStringLiteral("1\u202F234,50000€"));
    EXPECT_EQ(form.nliTirage->Mask(), QStringLiteral("000,0"));
}
