// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The numeric label: a value shown through a mask, as a plain number, a currency amount or
// a percentage, right-aligned or centred and inset by the margin while it has no focus.
// Disabled, as the widget is made; where it is enabled, the text can be typed into (left-
// aligned while focused), and the typed text changes the text alone, never the value.
import QtQuick
import QtQuick.Controls
import Numtools

// An item rather than a Control: Qt Quick Controls 6.4 give each control a fixed
// accessible role, and assistive technology is to read a static text.
FocusScope {
    id: root

    enum NumericType {
        General,
        Currency,
        Percentage
    }

    // The picture in locale form: its first decimal separator stands for the point.
    property alias mask: number.mask
    // The decimals of the mask; setting them rebuilds the mask.
    property alias decimals: number.decimals
    property alias value: number.value
    // NumLabel.General, NumLabel.Currency or NumLabel.Percentage.
    property alias numericType: number.numericType
    // Whether asSmallInt and asLongInt round (true) or truncate (false).
    property alias useRounding: number.useRounding
    // What the label shows.
    readonly property alias text: number.text
    // Qt.AlignRight or Qt.AlignHCenter: the text inset by the margin; Qt.AlignLeft: as an
    // edit shows it.
    property int alignment: Qt.AlignRight
    // The inset, in pixels, from the right edge and from the top.
    readonly property alias margin: number.margin
    // The font of the text; the application's or the window's unless set.
    property alias font: field.font

    // Reduces the text to digits and the locale's separators, signed by the value.
    function stripText() {
        number.stripText();
    }
    // The text reduced to digits, "," and ".", signed by the value.
    function plainText(): string {
        return number.plainText();
    }
    function asSmallInt(): int {
        return number.asSmallInt();
    }
    function asLongInt(): int {
        return number.asLongInt();
    }
    function asReal(): real {
        return number.asReal();
    }
    function asRounded(): real {
        return number.asRounded();
    }

    enabled: false
    implicitWidth: 85
    implicitHeight: field.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    NumberText {
        id: number
    }

    TextField {
        id: field

        readonly property bool inset: !activeFocus && root.alignment !== Qt.AlignLeft

        anchors.fill: parent
        focus: true
        text: number.text
        onTextEdited: number.text = text
        // A display is never greyed: the text keeps its colour when the label is disabled.
        color: palette.active.text
        horizontalAlignment: activeFocus || root.alignment === Qt.AlignLeft
            ? TextInput.AlignLeft
            : root.alignment === Qt.AlignHCenter ? TextInput.AlignHCenter : TextInput.AlignRight
        verticalAlignment: TextInput.AlignTop
        topPadding: number.margin
        bottomPadding: number.margin
        leftPadding: inset ? 0 : number.margin
        rightPadding: inset && root.alignment === Qt.AlignHCenter ? 0 : number.margin
        selectByMouse: true
        // Focus selects the whole text, as the widget's auto-select does.
        onActiveFocusChanged: {
            if (activeFocus)
                selectAll();
        }
        Accessible.ignored: !root.enabled
    }
}
