// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LocaleScope.h"

#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>
#include <QDebug>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Numtools;

namespace {

// A stored layout assigns a control's properties by name, in the order it writes them:
// Decimals before Mask, so that the stored Mask decides. Each step assigns one property,
// then reads others back.
struct Expected {
    const char* property;
    QVariant value;
};

struct Step {
    const char* property;
    QVariant value;
    std::vector<Expected> then;
};

enum class Control { NumLabel, NumList };

struct LayoutOrderCase {
    const char* name;
    bool french;
    Control control;
    std::vector<Step> steps;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// LayoutOrderCase. A failing case is then shown by its name.
void PrintTo(const LayoutOrderCase& c, std::ostream* os) {
    *os << c.name;
}

// Keeps the quint16 type inside the variant, where a bare literal would store an int.
QVariant decimals(quint16 n) {
    return QVariant::fromValue(n);
}

// maskAfterDecimals: the mask that Decimals = 0 builds from the default one.
std::vector<Step> labelSteps(const QString& maskAfterDecimals) {
    // NumericType comes before Value, so 0.25 is shown as 25 with a percent sign. UseRounding
    // comes before both, which is why its expected text is still a bare "0".
    return {
        {"Color", QVariant::fromValue(clBtnFace), {}},
        {"Decimals", decimals(0), {{"Mask", maskAfterDecimals}}},
        {"Mask", QStringLiteral("0"), {}},
        {"UseRounding",
         true,
         {{"Mask", QStringLiteral("0")}, {"Decimals", decimals(0)}, {"Text", QStringLiteral("0")}}},
        {"NumericType", QVariant::fromValue(ntPercentage), {}},
        {"Value", 0.25, {{"Text", QStringLiteral("25%")}, {"Value", 0.25}}},
        {"BorderStyle",
         QVariant::fromValue(bsNone),
         {{"BorderStyle", QVariant::fromValue(bsNone)}}},
    };
}

// decimalsAfterMask: the decimals of the mask "0,00", whose "," is the point only where the
// decimal separator is ",".
std::vector<Step> listSteps(quint16 decimalsAfterMask) {
    // Sorted is assigned before Items, so "b", "a" must read back as "a", "b". The reads after
    // Mask also check that the mask has not reset Sorted.
    return {
        {"Sorted", true, {}},
        {"Decimals", decimals(2), {}},
        {"Mask",
         QStringLiteral("0,00"),
         {{"Mask", QStringLiteral("0,00")},
          {"Decimals", decimals(decimalsAfterMask)},
          {"Sorted", true}}},
        {"Items", QStringList{"b", "a"}, {{"Items", QStringList{"a", "b"}}}},
        {"Color", QVariant::fromValue(clBtnFace), {}},
        {"BorderStyle",
         QVariant::fromValue(bsNone),
         {{"Color", QVariant::fromValue(clBtnFace)}, {"BorderStyle", QVariant::fromValue(bsNone)}}},
    };
}

// This table is built during static initialisation, outside any LocaleScope, so results that
// depend on the locale are passed in as literals instead of being computed here.
const LayoutOrderCase layoutOrderCases[] = {
    {"label_en", false, Control::NumLabel, labelSteps(QStringLiteral("0."))},
    {"label_fr", true, Control::NumLabel, labelSteps(QStringLiteral("0,"))},
    {"list_en", false, Control::NumList, listSteps(0)},
    {"list_fr", true, Control::NumList, listSteps(2)},
};

// The temporary QDebug ends with its statement, so everything it streamed is in `text` before the
// return.
std::string shown(const QVariant& value) {
    QString text;
    QDebug(&text) << value;
    return text.toStdString();
}

class LayoutOrder : public ::testing::TestWithParam<LayoutOrderCase> {};

TEST_P(LayoutOrder, LeavesTheStoredMask) {
    const LayoutOrderCase& c = GetParam();
    // Must come before the control is made, because a new control takes its default mask from the
    // current separator.
    const LocaleScope locale(c.french ? FrenchSettings() : EnglishSettings());
    std::unique_ptr<QWidget> control;
    if (c.control == Control::NumLabel)
        control = std::make_unique<TNumLabel>();
    else
        control = std::make_unique<TNumList>();

    for (const Step& step : c.steps) {
        // QObject::setProperty returns false for a name that is not a declared property, or for a
        // value that does not convert. The test stops there, since later steps build on this one.
        ASSERT_TRUE(control->setProperty(step.property, step.value)) << step.property;
        for (const Expected& expected : step.then) {
            const QVariant read = control->property(expected.property);
            EXPECT_TRUE(read == expected.value)
                << "after " << step.property << ", " << expected.property << " is " << shown(read)
                << ", expected " << shown(expected.value);
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutOrder, ::testing::ValuesIn(layoutOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
