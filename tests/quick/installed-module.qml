// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Run by Qt's qml runtime against the installed module: exits with 0 when the controls and
// the singleton work, 1 otherwise.
import QtQuick
import QtQuick.Controls
import Numtools

ApplicationWindow {
    width: 200
    height: 200
    visible: true

    Column {
        NumLabel {
            id: total

            mask: "#,##0.00"
            numericType: NumLabel.Percentage
            value: 12.345
        }
        NumList {
            id: drawn

            sorted: true
            mask: "00"
            values: [7, 42, 3]
        }
    }

    Component.onCompleted: {
        Numtools.useLocale("en_US");
        const shown = [total.text, drawn.texts.join(" "), Numtools.formatFloat("0.00", 2.5)];
        console.log(shown.join(" | "));
        Qt.exit(shown.join(" | ") === "1,234.50% | 03 07 42 | 2.50" ? 0 : 1);
    }
}
