// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The lottery window in QML: a bet of six numbers, one per line; each press of "Tirage"
// draws six distinct numbers from 1 to 49, lists them as texts in order, and shows how
// many bet lines hold a drawn number.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Numtools
import LotoQuick

ApplicationWindow {
    id: window

    // Draws, lists the draw, then counts; a bet line that is not an integer ends the click
    // after the draw is shown, with the conversion message: the count stays.
    function drawAndCount() {
        const drawn = generator.draw();
        drawnNumbers.values = drawn;
        try {
            matches.value = generator.countMatches(drawn, bet.text.split("\n"));
        } catch (error) {
            failure.text = error.message;
            failure.open();
        }
    }

    title: "Simulation de tirages du Loto"
    visible: true
    width: 300
    height: 320

    LotoDraw {
        id: generator
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 8
        columns: 3

        Label {
            text: "Votre pari"
            font.pixelSize: 20
        }
        Item {
            Layout.fillWidth: true
        }
        Label {
            text: "Tirage"
            font.pixelSize: 20
        }

        TextArea {
            id: bet

            objectName: "bet"

            Layout.preferredWidth: 60
            Layout.fillHeight: true
            font.pixelSize: 20
            // Empty at first, so that a click anywhere in it types on the first line; its
            // own frame and background, as the window's memo has, whatever the style.
            background: Rectangle {
                color: bet.palette.base
                border.color: bet.activeFocus ? bet.palette.highlight : bet.palette.mid
            }
            Accessible.name: "Votre pari"
            Accessible.description: "Six numéros, un par ligne"
        }
        Button {
            Layout.alignment: Qt.AlignCenter
            text: "Tirage"
            onClicked: window.drawAndCount()
            Accessible.description: "Tire six numéros et compte les bons numéros du pari"
        }
        NumList {
            id: drawnNumbers

            objectName: "drawnNumbers"

            Layout.preferredWidth: 60
            Layout.fillHeight: true
            font.pixelSize: 20
            sorted: true
            decimals: 2
            mask: "0,00"
            Accessible.name: "Numéros du tirage"
            Accessible.description: "Les six numéros tirés, rangés comme des textes"
        }

        RowLayout {
            Layout.columnSpan: 3

            Label {
                text: "Vous avez"
                font.pixelSize: 17
            }
            NumLabel {
                id: matches

                objectName: "matches"

                Layout.preferredWidth: 41
                decimals: 0
                mask: "0"
                useRounding: true
                Accessible.name: "Bons numéros"
                Accessible.description: "Vous avez … bon(s) numéro(s) : les lignes du pari qui portent un numéro tiré"
            }
            Label {
                text: "bon(s) numéro(s)"
                font.pixelSize: 17
            }
        }
    }

    Dialog {
        id: failure

        property alias text: message.text

        x: (window.width - width) / 2
        y: (window.height - height) / 2
        width: window.width - 20
        title: window.title
        modal: true
        standardButtons: Dialog.Ok

        Label {
            id: message

            width: parent.width
            wrapMode: Text.WordWrap
        }
    }
}
