// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "QStringPrinter.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/QExtensionManager>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// The form with both controls in Designer's own editor, with the built plugin: opened,
// edited and saved as Designer does; and built at run time by QUiLoader.

namespace {

// Reads the form's source as UTF-8. A file that does not open is recorded as a non-fatal failure,
// because a function that returns a value cannot use ASSERT, and the caller then gets an empty
// string.
QString FormText() {
    QFile file(QStringLiteral(NUMTOOLS_FORM));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << NUMTOOLS_FORM;
    return QString::fromUtf8(file.readAll());
}

// Designer's editor core with the widget box it loads plugins into; only the built plugin
// is looked for.
class DesignerForm : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Replaces the whole list of library paths instead of adding to it. It has to come before
        // the form editor is created, because Designer derives its plugin directories from this
        // list, taking the "designer" subdirectory of each path.
        QCoreApplication::setLibraryPaths({QStringLiteral(NUMTOOLS_PLUGIN_ROOT)});
        QDesignerComponents::initializeResources();
        Core = QDesignerComponents::createFormEditor(nullptr);
        Core->setWidgetBox(QDesignerComponents::createWidgetBox(Core, nullptr));
        Core->setPropertyEditor(QDesignerComponents::createPropertyEditor(Core, nullptr));
        Core->setObjectInspector(QDesignerComponents::createObjectInspector(Core, nullptr));
        Core->setActionEditor(QDesignerComponents::createActionEditor(Core, nullptr));
        // No pointer is kept: the second argument makes Core the QObject parent, so deleting Core
        // also frees the integration.
        new QDesignerIntegration(Core, Core);
        // Comes last, so the plugins are initialised with a core that already has its widget box,
        // editors and integration.
        QDesignerComponents::initializePlugins(Core);
    }
    // Runs after the last test of the suite, when each fixture has already destroyed its FWindow,
    // so no form window outlives the core.
    static void TearDownTestSuite() {
        delete Core;
        Core = nullptr;
    }

    // Each test gets its own form window loaded from the file, so the edits of one test cannot
    // reach the next, although all share Core. The null parent leaves FWindow as the owner.
    void SetUp() override {
        FWindow.reset(Core->formWindowManager()->createFormWindow(nullptr));
        FWindow->setContents(FormText());
    }

    // Searches by object name through all levels below the form's top widget and gives nullptr
    // when nothing matches, which is why callers assert before use. Returning QWidget keeps the
    // tests free of the controls' own headers; their properties are reached by name.
    QWidget* Child(const char* name) const {
        return FWindow->mainContainer()->findChild<QWidget*>(QString::fromLatin1(name));
    }

    // Static because building the editor and loading plugins is done once for the suite, while a
    // fixture object is made for each test.
    static inline QDesignerFormEditorInterface* Core = nullptr;
    std::unique_ptr<QDesignerFormWindowInterface> FWindow;
};

// The saved form, reduced to "widget.property" -> the text of its value element.
std::map<QString, QString> SavedProperties(const QString& xml) {
    std::map<QString, QString> saved;
    QXmlStreamReader reader(xml);
    // A stack of the names of the widget elements that are open. The last one is the innermost, so
    // with nlBons open inside the form's own widget, a property Mask gets the key "nlBons.Mask".
    QStringList widgets;
    while (!reader.atEnd()) {
        reader.readNext();
        // Leaving a widget makes its parent the owner again, so properties that follow a nested
        // child are filed under the right name.
        if (reader.isEndElement() && reader.name() == u"widget")
            widgets.removeLast();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"widget")
            widgets.append(reader.attributes().value(QLatin1String("name")).toString());
        else if (reader.name() == u"property" && !widgets.isEmpty()) {
            // The owner is the nearest open widget. A property of a layout inside a widget would
            // therefore also be filed under that widget, and a repeated key keeps the last value.
            const QString key =
                widgets.last() + u'.' + reader.attributes().value(QLatin1String("name")).toString();
            // Moves from the property to its value element, whose tag depends on the type (string,
            // enum, bool and so on), so the text is read without knowing the type.
            reader.readNextStartElement();
            // Compound values such as a rectangle have child elements. Their texts are run
            // together here; the default behaviour would raise a reader error on the first child
            // and end the loop.
            saved[key] = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // The loop also ends on malformed XML, since atEnd() is true after an error. This check tells
    // that case from a complete read; the entries gathered so far are still returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return saved;
}

} // namespace

TEST_F(DesignerForm, OpensTheFormWithOurControlsAndTheirProperties) {
    QWidget* label = Child("nlBons");
    QWidget* list = Child("nliTirage");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(list, nullptr);
    // When no plugin supplies a class, Designer falls back to the base class of the custom widget
    // entry. The meta-object names the class that was really created, so such a substitute fails
    // here.
    EXPECT_STREQ(label->metaObject()->className(), "Numtools::TNumLabel");
    EXPECT_STREQ(list->metaObject()->className(), "Numtools::TNumList");
    EXPECT_EQ(label->property("Mask").toString(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(label->property("NumericType").toString(), QStringLiteral("ntCurrency"));
    EXPECT_EQ(label->property("Color").toString(), QStringLiteral("clWindow"));
    // Exact comparison works because 1234.5 has an exact binary representation.
    EXPECT_EQ(label->property("Value").toDouble(), 1234.5);
    EXPECT_EQ(list->property("BorderStyle").toString(), QStringLiteral("bsNone"));
    EXPECT_EQ(list->property("Mask").toString(), QStringLiteral("000.0"));
    EXPECT_TRUE(list->property("Sorted").toBool());

    // What the property editor lists: every published property of the controls.
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(Core->extensionManager(), label);
    ASSERT_NE(sheet, nullptr);
    for (const char* name :
         {"Color", "BorderStyle", "Mask", "NumericType", "UseRounding", "Value"}) {
        // indexOf() gives -1 for a name the sheet does not know, so the index is asserted before
        // it is used to ask for visibility.
        const int index = sheet->indexOf(QString::fromLatin1(name));
        ASSERT_GE(index, 0) << name;
        EXPECT_TRUE(sheet->isVisible(index)) << name;
    }
}

// Opened and saved again without a change, the form is the same text: every property of
// the controls and the custom widget entries (class, base class, global header) survive.
TEST_F(DesignerForm, SavesTheFormAsItWasWritten) {
    // The comparison covers the whole text, including indentation, element order and line ends, so
    // the form file has to be kept exactly as Designer writes it. A hand edit that only changes
    // the layout of the XML fails here.
    EXPECT_EQ(FWindow->contents(), FormText());
}

// Edits made through Designer's commands, as the property editor makes them, are saved.
TEST_F(DesignerForm, SavesEditedProperties) {
    QWidget* label = Child("nlBons");
    QWidget* list = Child("nliTirage");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(list, nullptr);
    // The cursor's commands mark a property as changed in the property sheet, and Designer saves
    // by that mark. Calling setProperty() on the widget would change its look without that mark.
    QDesignerFormWindowCursorInterface* cursor = FWindow->cursor();
    cursor->setWidgetProperty(label, QStringLiteral("NumericType"), QStringLiteral("ntPercentage"));
    cursor->setWidgetProperty(label, QStringLiteral("Mask"), QStringLiteral("0.0"));
    cursor->setWidgetProperty(label, QStringLiteral("BorderStyle"), QStringLiteral("bsNone"));
    cursor->setWidgetProperty(label, QStringLiteral("Value"), 0.5);
    cursor->setWidgetProperty(list, QStringLiteral("Color"), QStringLiteral("clBtnFace"));
    cursor->setWidgetProperty(list, QStringLiteral("Sorted"), false);

    const std::map<QString, QString> saved = SavedProperties(FWindow->contents());
    // Edited and untouched properties are mixed on purpose: the label's Color and UseRounding and
    // the list's BorderStyle and Mask come from the opened file and must survive the edits.
    // Enumerations are written by bare key but saved with their scope, so "ntPercentage" becomes
    // "Numtools::ntPercentage". Saved properties not listed here are not compared.
    const std::map<QString, QString> expected = {
        {"nlBons.NumericType", "Numtools::ntPercentage"},
        {"nlBons.Mask", "0.0"},
        {"nlBons.BorderStyle", "Numtools::ControlTypes::bsNone"},
        {"nlBons.Color", "Numtools::ControlTypes::clWindow"},
        {"nlBons.UseRounding", "false"},
        {"nliTirage.Color", "Numtools::ControlTypes::clBtnFace"},
        {"nliTirage.BorderStyle", "Numtools::ControlTypes::bsNone"},
        {"nliTirage.Sorted", "false"},
        {"nliTirage.Mask", "000.0"},
    };
    for (const auto& [key, value] : expected) {
        const auto found = saved.find(key);
        ASSERT_NE(found, saved.end()) << key.toStdString();
        EXPECT_EQ(found->second, value) << key.toStdString();
    }
    // Compared as a number, so the count of digits used to write the double does not matter.
    EXPECT_EQ(saved.at("nlBons.Value").toDouble(), 0.5);
    // Shows that the edits also reached the live control: 0.5 as a percentage with the mask "0.0"
    // reads "50.0%".
    EXPECT_EQ(label->property("Text").toString(), QStringLiteral("50.0%"));
}

// QUiLoader, which programs and Designer's preview use, builds the form through the plugin.
TEST(UiLoaderForm, BuildsTheControlsThroughThePlugin) {
    QUiLoader loader;
    loader.clearPluginPaths();
    // The loader wants the directory that holds the plugin itself, hence "/designer", whereas the
    // library path set for Designer's core is its parent. The default paths are cleared first, so
    // an installed copy cannot be picked up instead.
    loader.addPluginPath(QStringLiteral(NUMTOOLS_PLUGIN_ROOT "/designer"));
    EXPECT_TRUE(loader.availableWidgets().contains(QStringLiteral("Numtools::TNumLabel")));
    QFile file(QStringLiteral(NUMTOOLS_FORM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Loaded without a parent, so the caller owns the form; its child controls are deleted with
    // it.
    const std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
    QWidget* label = form->findChild<QWidget*>(QStringLiteral("nlBons"));
    QWidget* list = form->findChild<QWidget*>(QStringLiteral("nliTirage"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(label->metaObject()->className(), "Numtools::TNumLabel");
    EXPECT_EQ(label->property("NumericType").toString(), QStringLiteral("ntCurrency"));
    EXPECT_EQ(label->property("Color").toString(), QStringLiteral("clWindow"));
    EXPECT_FALSE(label->property("UseRounding").toBool());
    // The test runs in the C locale: "." and "," with no currency symbol.
    EXPECT_EQ(label->property("Text").toString(), QStringLiteral("1,234.50"));
    EXPECT_EQ(list->property("BorderStyle").toString(), QStringLiteral("bsNone"));
    EXPECT_EQ(list->property("Mask").toString(), QStringLiteral("000.0"));
}
