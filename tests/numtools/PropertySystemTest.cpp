// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The controls as Qt's property system, Qt Designer and bindings see them: refused writes
// warn and keep the value, and every change is announced by the property's NOTIFY signal.
#include "LocaleScope.h"
#include "QStringPrinter.h"

#include <Numtools/Exception.h>
#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <ostream>

using namespace Numtools;

namespace {

// The warnings that reach Qt's message handler while it lives.
class WarningCatcher {
public:
    // Empties the shared list first, so that each catcher counts from zero, then keeps the handler
    // it replaces.
    WarningCatcher() {
        Caught().clear();
        FPrevious = qInstallMessageHandler(
            [](QtMsgType Type, const QMessageLogContext&, const QString& Text) {
                // Other kinds of message are dropped while the catcher lives; they are not passed
                // on to the previous handler.
                if (Type == QtWarningMsg)
                    Caught().append(Text);
            });
    }
    // Puts the earlier handler back, so catchers that overlap must end in the reverse order of
    // their creation.
    ~WarningCatcher() { qInstallMessageHandler(FPrevious); }
    // A copy would restore the handler a second time, perhaps after another had been installed.
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    // Qt takes a plain function pointer as handler, so the lambda can capture nothing and needs a
    // static place for the texts. All catchers share this one list.
    static QStringList& Caught() {
        static QStringList caught;
        return caught;
    }

private:
    QtMessageHandler FPrevious;
};

// The two ways a write by name can arrive: QObject::setProperty(), or write() on a property looked
// up in the meta-object. A refusal must look the same through both.
enum class Path { SetProperty, MetaProperty };

// The shown text is searched for inside the warning, so the rest of the message may change freely.
struct RefusedCase {
    const char* name;
    const char* property;
    QVariant value;
    const char* shown; // how the warning writes the value
    Path path;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Each property is refused once through each path. The decimals are tried above 65535 and below 0.
const RefusedCase refusedCases[] = {
    {"not_a_number_by_set_property", "Value", notANumber, "Value = nan", Path::SetProperty},
    {"not_a_number_by_meta_property", "Value", notANumber, "Value = nan", Path::MetaProperty},
    {"decimals_past_the_range", "Decimals", 70000, "Decimals = 70000", Path::SetProperty},
    {"negative_decimals", "Decimals", -1, "Decimals = -1", Path::MetaProperty},
};

class RefusedPropertyWrite : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPropertyWrite, WarnsNamingTheControlAndKeepsTheValue) {
    const RefusedCase& c = GetParam();
    const LocaleScope locale(EnglishSettings());
    TNumLabel label;
    label.setObjectName(QStringLiteral("total"));
    // Differs from the label's starting value of 0, so a refused write that reset the label would
    // be noticed.
    label.SetValue(2.5L);
    const QVariant before = label.property(c.property);
    const QString textBefore = label.Text();
    // Installed only after the set-up, so that the count below covers the write alone.
    const WarningCatcher warnings;
    if (c.path == Path::SetProperty) {
        // The returned bool is left unchecked; the test judges the refusal by the kept value and
        // the warning.
        label.setProperty(c.property, c.value);
    } else {
        const QMetaObject& meta = *label.metaObject();
        meta.property(meta.indexOfProperty(c.property)).write(&label, c.value);
    }
    EXPECT_EQ(label.property(c.property), before);
    EXPECT_EQ(label.Text(), textBefore);
    // Fatal, because front() needs a non-empty list. Exactly one is asked for, so a warning given
    // twice fails as well.
    ASSERT_EQ(WarningCatcher::Caught().size(), 1);
    const QString& warning = WarningCatcher::Caught().front();
    EXPECT_TRUE(warning.contains(u"TNumLabel(\"total\")")) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QLatin1StringView(c.shown))) << warning.toStdString();
}

// The prefix makes this suite Label/RefusedPropertyWrite, which keeps it apart from the plain
// tests below that use the bare suite name.
INSTANTIATE_TEST_SUITE_P(Label, RefusedPropertyWrite, ::testing::ValuesIn(refusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The list's Decimals is an int to the property system too, refused outside 0..65535.
TEST(RefusedPropertyWrite, ListDecimalsOutsideTheirRangeWarnAndKeepTheValue) {
    TNumList list;
    list.setObjectName(QStringLiteral("numbers"));
    ASSERT_EQ(list.property("Decimals").metaType(), QMetaType::fromType<int>());
    for (const int decimals : {70000, -1}) {
        SCOPED_TRACE(decimals);
        // A new catcher for each value empties the list, so the second refusal is also counted as
        // one.
        const WarningCatcher warnings;
        list.setProperty("Decimals", decimals);
        // 2 is the value a new list starts with, and the same list must still hold it after both
        // attempts.
        EXPECT_EQ(list.property("Decimals"), QVariant(2));
        ASSERT_EQ(WarningCatcher::Caught().size(), 1);
        EXPECT_TRUE(WarningCatcher::Caught().front().contains(u"TNumList(\"numbers\")"));
    }
}

// Only writes through the property system turn a refusal into a warning; C++ code calling the
// setter directly must still get the exception.
TEST(RefusedPropertyWrite, LeavesTheSetterItsException) {
    TNumLabel label;
    EXPECT_THROW(label.SetValue(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
}

// What one write announces: for each property with a NOTIFY signal, whether it fired.
struct NotifyCase {
    const char* name;
    bool list; // a TNumList, or a TNumLabel
    const char* property;
    QVariant value;
    QStringList announced;
};

void PrintTo(const NotifyCase& c, std::ostream* os) {
    *os << c.name;
}

// A new control has the mask "0.00" and two decimals. Writing "0.000" makes them three, so Mask
// and Decimals are both announced, while "#0.00" keeps two and announces Mask alone. For the list,
// "00" takes the decimals from 2 to 0. The rows named "same" write the starting value again.
const NotifyCase notifyCases[] = {
    {"label_value", false, "Value", 1.5, {"Value"}},
    {"label_same_value", false, "Value", 0.0, {}},
    {"label_mask_with_other_decimals",
     false,
     "Mask",
     QStringLiteral("0.000"),
     {"Mask", "Decimals"}},
    {"label_mask_with_same_decimals", false, "Mask", QStringLiteral("#0.00"), {"Mask"}},
    {"label_same_mask", false, "Mask", QStringLiteral("0.00"), {}},
    {"label_decimals", false, "Decimals", 4, {"Mask", "Decimals"}},
    {"label_numeric_type", false, "NumericType", QVariant::fromValue(ntCurrency), {"NumericType"}},
    {"label_use_rounding", false, "UseRounding", false, {"UseRounding"}},
    {"label_same_use_rounding", false, "UseRounding", true, {}},
    {"list_mask", true, "Mask", QStringLiteral("00"), {"Mask", "Decimals"}},
    {"list_decimals", true, "Decimals", 1, {"Mask", "Decimals"}},
    {"list_sorted", true, "Sorted", true, {"Sorted"}},
    {"list_same_sorted", true, "Sorted", false, {}},
};

class PropertyNotify : public ::testing::TestWithParam<NotifyCase> {};

TEST_P(PropertyNotify, AnnouncesExactlyWhatChanged) {
    const NotifyCase& c = GetParam();
    const LocaleScope locale(EnglishSettings());
    std::unique_ptr<QObject> control;
    if (c.list)
        control = std::make_unique<TNumList>();
    else
        control = std::make_unique<TNumLabel>();
    const QMetaObject& meta = *control->metaObject();
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : {"Value", "Mask", "Decimals", "NumericType", "UseRounding", "Sorted"}) {
        // The two controls have different properties, and one that this control lacks gives -1 and
        // gets no spy.
        const int index = meta.indexOfProperty(name);
        if (index < 0)
            continue;
        const QMetaProperty property = meta.property(index);
        ASSERT_TRUE(property.hasNotifySignal()) << name;
        // QSignalSpy's text form expects what the SIGNAL() macro produces, which is the signature
        // with the code "2" in front.
        const QByteArray signal = '2' + property.notifySignal().methodSignature();
        // The spies are declared after the control and so are destroyed before it.
        spies[QLatin1StringView(name)] = std::make_unique<QSignalSpy>(control.get(), signal);
    }
    ASSERT_TRUE(control->setProperty(c.property, c.value));
    // Goes through all the spies and not just the expected names, so a stray signal fails, and so
    // does one sent twice.
    for (const auto& [name, spy] : spies)
        EXPECT_EQ(spy->count(), c.announced.contains(name) ? 1 : 0) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Controls, PropertyNotify, ::testing::ValuesIn(notifyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The compatibility properties that do nothing are hidden from Designer, and still written.
TEST(CompatibilityProperties, AreHiddenFromDesignerAndStillWritable) {
    TNumLabel label;
    const QMetaObject& meta = *label.metaObject();
    for (const char* name : {"Ctl3D", "ParentCtl3D", "DragCursor", "DragMode", "HelpType",
                             "HelpKeyword", "HelpContext", "PopupMenu"}) {
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        ASSERT_TRUE(property.isValid()) << name;
        EXPECT_FALSE(property.isDesignable()) << name;
        EXPECT_TRUE(property.isWritable()) << name;
    }
    // The counter-check: an ordinary property stays visible, so hiding everything would not pass.
    EXPECT_TRUE(meta.property(meta.indexOfProperty("Mask")).isDesignable());
}

} // namespace
