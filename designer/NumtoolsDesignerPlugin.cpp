// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "NumtoolsDesignerPlugin.h"

#include "ControlPlugin.h"

#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>

namespace {

// The snippets that a control dropped on a form starts from. Masks and texts are pictures
// and numbers, never translated: Designer saves them with notr="true", and uic then sets
// them in setupUi instead of retranslateUi.
const char NumLabelXml[] = R"(<ui language="c++" displayname="TNumLabel">
 <widget class="Numtools::TNumLabel" name="numLabel">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>85</width><height>21</height></rect>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>Numtools::TNumLabel</class>
   <extends>QLineEdit</extends>
   <propertyspecifications>
    <stringpropertyspecification name="Mask" notr="true" type="singleline"/>
    <stringpropertyspecification name="Text" notr="true" type="singleline"/>
   </propertyspecifications>
  </customwidget>
 </customwidgets>
</ui>
)";

// The widget's class, the customwidget entry and the ClassName given in the constructor must be
// the same string, namespace included, since Designer matches a control to its plugin by it. Only
// Mask is listed here, as against Mask and Text for the label.
const char NumListXml[] = R"(<ui language="c++" displayname="TNumList">
 <widget class="Numtools::TNumList" name="numList">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>60</width><height>120</height></rect>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>Numtools::TNumList</class>
   <extends>QListView</extends>
   <propertyspecifications>
    <stringpropertyspecification name="Mask" notr="true" type="singleline"/>
   </propertyspecifications>
  </customwidget>
 </customwidgets>
</ui>
)";

} // namespace

// Builds both controls once; customWidgets() then hands out the same pointers on each call. The
// list doesn't own them: as children of this object they are deleted with it.
NumtoolsDesignerPlugin::NumtoolsDesignerPlugin(QObject* parent)
    : QObject(parent) {
    // Each braced list fills Description by position. Apart from Create the fields are all
    // QString, so two swapped texts would still compile. tr() runs here, so the tool tips keep the
    // language in force when the plugin is built.
    FControls = {
        new ControlPlugin(
            {QStringLiteral("Numtools::TNumLabel"),
             QStringLiteral(":/numtools/designer/numlabel.png"),
             tr("Number label; comes in disabled, as a display that takes no focus"),
             tr("A read-only field that shows a value through a number mask, as a plain "
                "number, a currency amount or a percentage, right-aligned."),
             QString::fromUtf8(NumLabelXml),
             [](QWidget* parent) -> QWidget* {
                 // Create is a plain function pointer, so this lambda can't capture anything; what
                 // it needs must come in through its argument.
                 return new Numtools::TNumLabel(parent);
             }},
            this),
        new ControlPlugin(
            {QStringLiteral("Numtools::TNumList"),
             QStringLiteral(":/numtools/designer/numlist.png"), tr("Number list"),
             tr("A list box that shows whole numbers from 0 to 255 through the part of its "
                "mask before the decimal separator."),
             QString::fromUtf8(NumListXml),
             [](QWidget* parent) -> QWidget* {
                 // This parent is the widget Designer passes to createWidget, not the
                 // constructor's parent of the same name.
                 return new Numtools::TNumList(parent);
             }},
            this),
    };
}
