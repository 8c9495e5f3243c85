// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// A widget program, linked with the controls in whatever form the build makes them, that
// imports the QML module through its plugin: the settings it assigns in C++ are the ones
// that the module's types read, as the process has one run-time library.
#include "LocaleScope.h"

#include <Numtools/FormatFloat.h>
#include <Numtools/LocaleSettings.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct SharedStateCase {
    const char* Name;
    const char* Expression; // QML, evaluated in an item that holds a NumLabel `label`
    const char* Expected;
};

class OneState : public ::testing::TestWithParam<SharedStateCase> {};

TEST_P(OneState, QmlReadsTheSettingsThatCppAssigned) {
    const LocaleScope scope(Numtools::FormatSettings(u',', u'.', QStringLiteral("€")));
    ASSERT_EQ(Numtools::FormatFloat(u"#,##0.00", 1234.5L), QStringLiteral("1.234,50"));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(NUMTOOLS_QML_DIR));
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import QtQuick\n"
                                        "import Numtools\n"
                                        "Item {\n"
                                        "    NumLabel { id: label; mask: \"0\"; numericType: "
                                        "NumLabel.Currency; value: 12 }\n"
                                        "    property string result: ") +
                          GetParam().Expression + "\n}\n",
                      QUrl());
    const std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    EXPECT_EQ(item->property("result").toString(), QString::fromUtf8(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, OneState,
    ::testing::Values(SharedStateCase{"singleton_formats",
                                      "Numtools.formatFloat(\"#,##0.00\", 1234.5)", "1.234,50"},
                      SharedStateCase{"singleton_separators",
                                      "Numtools.decimalSeparator + Numtools.thousandSeparator",
                                      ",."},
                      SharedStateCase{"label_shows_currency", "label.text", "12€"}),
    [](const auto& info) { return info.param.Name; });

} // namespace
