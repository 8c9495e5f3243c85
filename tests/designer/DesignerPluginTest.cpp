// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "QStringPrinter.h"

#include <QIcon>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// The built plugin as Designer loads it: through QPluginLoader, with no link to the
// controls, so every property goes by name.

namespace {

// The loader is a function-local static, so the plugin loads on the first call and later calls
// reach the same root object. If the load fails, or the root object lacks the collection
// interface, the cast gives null; the expectation then reports the loader's own error text, and
// the null is still returned.
QDesignerCustomWidgetCollectionInterface* Collection() {
    static QPluginLoader loader(QStringLiteral(NUMTOOLS_DESIGNER_PLUGIN));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    EXPECT_NE(collection, nullptr) << loader.errorString().toStdString();
    return collection;
}

// Walks the collection and matches the whole qualified name, such as "Numtools::TNumList". An
// unknown name gives null, which is why the tests assert on the result before they use it.
QDesignerCustomWidgetInterface* Control(const QString& name) {
    for (QDesignerCustomWidgetInterface* control : Collection()->customWidgets())
        if (control->name() == name)
            return control;
    return nullptr;
}

// The class of the snippet's widget and what its custom widget entry says it extends.
std::pair<QString, QString> SnippetClasses(const QString& xml) {
    // Both strings start empty and stay so when their element is absent, so an incomplete snippet
    // fails the caller's comparison. If an element occurs twice, the last one counts.
    QXmlStreamReader reader(xml);
    QString widgetClass, extends;
    // The reader is also at its end after a parse error, so malformed XML stops the loop;
    // hasError() below tells that from a normal finish.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The class is an attribute of its element, while the base is the text inside one. Reading
        // that text moves the reader on to the closing tag, and the loop continues from there.
        if (reader.name() == u"widget")
            widgetClass = reader.attributes().value(QLatin1String("class")).toString();
        else if (reader.name() == u"extends")
            extends = reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return {widgetClass, extends};
}

// A QVariant holding a list of several strings converts to an empty string, so lists are joined
// with spaces instead: "049", "12", "3" becomes "049 12 3". Other values use their own conversion,
// so the int 2 reads "2" and a bool "false".
QString Shown(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QStringList>() ? value.toStringList().join(u' ')
                                                                  : value.toString();
}

} // namespace

TEST(DesignerPlugin, ListsBothControls) {
    ASSERT_NE(Collection(), nullptr);
    QStringList names;
    for (QDesignerCustomWidgetInterface* control : Collection()->customWidgets())
        names.append(control->name());
    // Whole lists are compared, so the order in which the plugin offers its controls counts, and
    // an additional control fails here until it is added.
    EXPECT_EQ(names, QStringList({"Numtools::TNumLabel", "Numtools::TNumList"}));
}

// The base is used twice: as the text expected in the snippet and as the class the created widget
// must inherit. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct ControlCase {
    const char* name;
    QString className;
    QString includeFile;
    QString base;
    bool enabled; // as created, and as the tool tip must warn when not
};

// GoogleTest finds this overload through the type's namespace and prints the case by name;
// otherwise a failure would show the struct's raw bytes.
void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

class DesignerControl : public ::testing::TestWithParam<ControlCase> {};

TEST_P(DesignerControl, DescribesItselfAndCreatesTheControl) {
    const ControlCase& c = GetParam();
    QDesignerCustomWidgetInterface* control = Control(c.className);
    // A fatal assertion, because every later line goes through this pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->group(), QStringLiteral("Numtools"));
    EXPECT_EQ(control->includeFile(), c.includeFile);
    EXPECT_FALSE(control->icon().isNull());
    // An icon made from a missing image file can still be non-null, so a pixmap is asked for as
    // well.
    EXPECT_FALSE(control->icon().pixmap(22, 22).isNull());
    EXPECT_FALSE(control->toolTip().isEmpty());
    // Checked in both directions: the label starts disabled and its tip must say so, the list
    // starts enabled and its tip must not contain the word.
    EXPECT_EQ(control->toolTip().contains(u"disabled"), !c.enabled)
        << control->toolTip().toStdString();
    EXPECT_FALSE(control->whatsThis().isEmpty());
    EXPECT_FALSE(control->isContainer());
    EXPECT_EQ(SnippetClasses(control->domXml()), std::pair(c.className, c.base));

    // The parent owns the created widget and deletes it on leaving the test, so nothing here
    // deletes it by hand.
    QWidget parent;
    QWidget* widget = control->createWidget(&parent);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), &parent);
    EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()), c.className);
    // The base is tested by name through the meta-object, since the control's type is unknown
    // here. The temporary byte array lives until the call has returned.
    EXPECT_TRUE(widget->inherits(c.base.toLatin1().constData()));
    // A widget also counts as disabled under a disabled parent; this parent is enabled, so the
    // result is the control's own state.
    EXPECT_EQ(widget->isEnabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Controls, DesignerControl,
                         ::testing::Values(ControlCase{"label", "Numtools::TNumLabel",
                                                       "<Numtools/TNumLabel.h>", "QLineEdit",
                                                       false},
                                           ControlCase{"list", "Numtools::TNumList",
                                                       "<Numtools/TNumList.h>", "QListView", true}),
                         [](const auto& info) { return info.param.name; });

// Properties written by name, as Designer's property sheet and QUiLoader write them, in
// the order given; then read back by name. Enumerations go by their keys. The plugin
// reads the locale of the test run (C: "." and ","), as a form loaded in Designer does.
struct PropertyCase {
    // The writes are a vector of pairs and not a map, so that one property can be written several
    // times in a row and the order is kept.
    const char* name;
    QString className;
    std::vector<std::pair<const char*, QVariant>> writes;
    std::vector<std::pair<const char*, QString>> reads;
};

void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

class DesignerProperty : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(DesignerProperty, WritesAndReadsByName) {
    const PropertyCase& c = GetParam();
    QDesignerCustomWidgetInterface* control = Control(c.className);
    ASSERT_NE(control, nullptr);
    // Created without a parent, so the unique_ptr is the sole owner.
    const std::unique_ptr<QWidget> widget(control->createWidget(nullptr));
    // For a declared property, setProperty() reports that the value had a suitable type, not that
    // the control kept it. A refused -1 for the decimals therefore passes here, and only the reads
    // below show that it had no effect.
    for (const auto& [property, value] : c.writes)
        ASSERT_TRUE(widget->setProperty(property, value)) << property;
    for (const auto& [property, expected] : c.reads)
        EXPECT_EQ(Shown(widget->property(property)), expected) << property;
}

// Control() compares names exactly, so this must match what the plugin reports, namespace
// included.
const QString Label = QStringLiteral("Numtools::TNumLabel");

const QString List = QStringLiteral("Numtools::TNumList");

// Designer's property editor has editors for int, not for the controls' 16-bit Decimals: the
// property system sees an int, which Designer shows and saves.
TEST(DesignerPropertyEditor, SeesTheDecimalsAsAnEditableInt) {
    for (const QString& name : {Label, List}) {
        // Both controls run through the same lines, so the trace tells which one a failure belongs
        // to.
        SCOPED_TRACE(name.toStdString());
        QDesignerCustomWidgetInterface* control = Control(name);
        ASSERT_NE(control, nullptr);
        const std::unique_ptr<QWidget> widget(control->createWidget(nullptr));
        const QMetaObject& meta = *widget->metaObject();
        // An unknown name gives index -1 and then an invalid property, which the next assertion
        // catches.
        const QMetaProperty decimals = meta.property(meta.indexOfProperty("Decimals"));
        ASSERT_TRUE(decimals.isValid());
        // The declared type must be int itself; a 16-bit type that merely converts to int would
        // fail.
        EXPECT_EQ(decimals.metaType(), QMetaType::fromType<int>());
        EXPECT_TRUE(decimals.isWritable());
        EXPECT_TRUE(decimals.isDesignable());
        EXPECT_TRUE(decimals.isStored());
    }
}

// Each row starts from a new control. The mask "#,##0.000" has three places after its point, so
// Decimals reads 3 and 1234.5 shows as "1,234.500". As a percentage, 0.125 is multiplied by 100
// and shows as "12.5%". The refused values -1 and 65536 lie just outside the range 0 to 65535, so
// the 3 written first remains. Sorted items are ordered as text, which puts "049" before "12" and
// "12" before "3".
INSTANTIATE_TEST_SUITE_P(
    Properties, DesignerProperty,
    ::testing::Values(
        PropertyCase{"label_starts_as_constructed",
                     Label,
                     {},
                     {{"Mask", "0.00"},
                      {"Decimals", "2"},
                      {"NumericType", "ntGeneral"},
                      {"Color", "clBtnFace"},
                      {"BorderStyle", "bsSingle"},
                      {"Text", "0.00"}}},
        PropertyCase{"label_mask_gives_the_decimals",
                     Label,
                     {{"Mask", "#,##0.000"}, {"Value", 1234.5}},
                     {{"Decimals", "3"}, {"Text", "1,234.500"}}},
        PropertyCase{"label_decimals_rebuild_the_mask",
                     Label,
                     {{"Decimals", QVariant::fromValue<quint16>(1)}, {"Value", 2.34}},
                     {{"Mask", "0.0"}, {"Text", "2.3"}}},
        PropertyCase{"label_decimals_from_a_plain_number",
                     Label,
                     {{"Decimals", 0}},
                     {{"Mask", "0."}, {"Decimals", "0"}}},
        // Designer's editor takes any int: one the label cannot hold changes nothing.
        PropertyCase{"label_decimals_out_of_range_are_refused",
                     Label,
                     {{"Decimals", 3}, {"Decimals", -1}, {"Decimals", 65536}},
                     {{"Decimals", "3"}, {"Mask", "0.000"}}},
        PropertyCase{"label_percentage_by_key",
                     Label,
                     {{"NumericType", "ntPercentage"}, {"Mask", "0.#"}, {"Value", 0.125}},
                     {{"NumericType", "ntPercentage"}, {"Text", "12.5%"}}},
        PropertyCase{"label_colour_border_and_rounding",
                     Label,
                     {{"Color", "clWindow"}, {"BorderStyle", "bsNone"}, {"UseRounding", false}},
                     {{"Color", "clWindow"}, {"BorderStyle", "bsNone"}, {"UseRounding", "false"}}},
        PropertyCase{"list_mask_and_decimals",
                     List,
                     {{"Mask", "000.0"}, {"Decimals", 2}},
                     {{"Mask", "000.00"}, {"Decimals", "2"}}},
        PropertyCase{"list_decimals_out_of_range_are_refused",
                     List,
                     {{"Decimals", 3}, {"Decimals", -1}, {"Decimals", 65536}},
                     {{"Decimals", "3"}, {"Mask", "0.000"}}},
        PropertyCase{"list_sorted_items_and_border",
                     List,
                     {{"Sorted", true},
                      {"Items", QStringList({"3", "12", "049"})},
                      {"BorderStyle", "bsNone"}},
                     {{"Items", "049 12 3"}, {"BorderStyle", "bsNone"}, {"Color", "clWindow"}}}),
    [](const auto& info) { return info.param.name; });
