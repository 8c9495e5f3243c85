// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The number controls in QML, row for row as the widget gallery shows them: a NumLabel for
// each mask and numeric type, a NumList for each of four masks, and a combo box that
// switches the locale while the program runs.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Numtools

ApplicationWindow {
    id: window

    // A locale to switch to once shown ("fr_FR"); localeFound tells whether the gallery
    // offers it.
    property string startLocale: ""
    property bool localeFound: true

    // Masks are written here with "." as their decimal point: the controls store them in
    // locale form, so each is set again whenever the locale changes.
    readonly property var labelRows: [
        {mask: "0", value: 7.5},
        {mask: "0.00", value: 0.125},
        {mask: "#,##0.00", value: 1234.5},
        {mask: "0.000E+00", value: 0.000123456},
        {mask: "#,##0.00;(#,##0.00)", value: -1234.5}
    ]
    readonly property var numericTypes: [
        {type: NumLabel.General, name: "General"},
        {type: NumLabel.Currency, name: "Currency"},
        {type: NumLabel.Percentage, name: "Percentage"}
    ]
    // The list shows each byte through the part of its mask before the decimal point.
    readonly property var listColumns: [
        {mask: "0", sorted: true},
        {mask: "000", sorted: true},
        {mask: "0.00", sorted: false},
        {mask: "'No '00", sorted: false}
    ]
    readonly property var drawnNumbers: [7, 12, 3, 49, 23, 200]
    readonly property int captionWidth: 150
    readonly property int valueWidth: 90
    readonly property int labelWidth: 110

    title: qsTr("Numtools gallery (Qt Quick)")
    visible: true
    width: layout.implicitWidth + 24
    height: layout.implicitHeight + 24

    Component.onCompleted: {
        if (startLocale === "")
            return;
        const index = locales.indexOfValue(startLocale);
        localeFound = index >= 0;
        if (localeFound) {
            locales.currentIndex = index;
            Numtools.useLocale(startLocale);
        }
    }

    ColumnLayout {
        id: layout

        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        GridLayout {
            columns: 2

            Label {
                text: qsTr("Locale:")
            }
            ComboBox {
                id: locales

                Layout.fillWidth: true
                textRole: "text"
                valueRole: "name"
                // The first entry is the user's own locale, read again as on a locale change.
                model: [
                    {text: qsTr("System (%1)").arg(Qt.locale().name), name: ""},
                    {text: "English (United States)", name: "en_US"},
                    {text: "French (France)", name: "fr_FR"},
                    {text: "German (Germany)", name: "de_DE"},
                    {text: "German (Switzerland)", name: "de_CH"}
                ]
                onActivated: Numtools.useLocale(currentValue)
                Accessible.name: qsTr("Locale")
            }
            Label {
                text: qsTr("Settings:")
            }
            Label {
                text: qsTr("decimal separator “%1”, thousand separator “%2”, currency “%3”")
                    .arg(Numtools.decimalSeparator).arg(Numtools.thousandSeparator)
                    .arg(Numtools.currencyString)
            }
        }

        GroupBox {
            title: qsTr("NumLabel: masks and numeric types")
            Layout.fillWidth: true

            ColumnLayout {
                anchors.fill: parent

                RowLayout {
                    Label {
                        Layout.preferredWidth: window.captionWidth
                        text: qsTr("Stored mask")
                    }
                    Label {
                        Layout.preferredWidth: window.valueWidth
                        text: qsTr("Value")
                    }
                    Repeater {
                        model: window.numericTypes

                        Label {
                            required property var modelData

                            Layout.preferredWidth: window.labelWidth
                            text: modelData.name
                        }
                    }
                }
                Repeater {
                    model: window.labelRows

                    // One row: the mask as its labels store it, the value, and a label for
                    // each numeric type.
                    RowLayout {
                        id: row

                        required property var modelData
                        property string storedMask: ""

                        Label {
                            Layout.preferredWidth: window.captionWidth
                            text: row.storedMask
                        }
                        Label {
                            Layout.preferredWidth: window.valueWidth
                            text: row.modelData.value
                        }
                        Repeater {
                            model: window.numericTypes

                            NumLabel {
                                id: label

                                required property var modelData

                                Layout.preferredWidth: window.labelWidth
                                numericType: modelData.type
                                value: row.modelData.value
                                Component.onCompleted: showMask()

                                // A mask equal to the stored text is ignored: clear it first,
                                // so that it is stored for the new decimal separator.
                                function showMask() {
                                    mask = "";
                                    mask = row.modelData.mask;
                                    row.storedMask = mask;
                                }

                                Connections {
                                    target: Numtools

                                    function onLocaleSettingsChanged() {
                                        label.showMask();
                                    }
                                }
                            }
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 400
                    wrapMode: Text.WordWrap
                    text: qsTr("Where the decimal separator is “,”, the first “,” of a mask is its decimal point: a thousand separator cannot stand before it.")
                }
            }
        }

        GroupBox {
            title: qsTr("NumList: the same bytes through each mask")
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent

                Repeater {
                    model: window.listColumns

                    ColumnLayout {
                        id: column

                        required property var modelData

                        Label {
                            text: list.mask + (column.modelData.sorted ? qsTr(", sorted") : "")
                        }
                        NumList {
                            id: list

                            Layout.fillWidth: true
                            Layout.preferredHeight: 150
                            sorted: column.modelData.sorted
                            Component.onCompleted: show()
                            function show() {
                                mask = "";
                                mask = column.modelData.mask;
                                values = window.drawnNumbers;
                            }
                            Connections {
                                target: Numtools
                                function onLocaleSettingsChanged() {
                                    list.show();
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
