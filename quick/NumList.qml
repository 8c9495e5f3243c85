// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The number list: bytes shown through the part of the mask before its decimal separator,
// in the text order when sorted ("12" before "3"), in a list view that makes items only for
// the rows in sight. clicked(index) runs when the user chooses an item with the mouse or
// the keyboard; changes made by code run nothing.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Numtools

// An item around a Frame: Qt Quick Controls 6.4 give each control a fixed accessible role,
// and assistive technology is to read a list.
FocusScope {
    id: root

    // The picture in locale form; a new one shows at the next values.
    property alias mask: items.mask
    // The decimals of the mask, kept in step with it; items never show them.
    property alias decimals: items.decimals
    // Whether the items are in the text order; switching it on sorts them.
    property alias sorted: items.sorted
    // The bytes to show (0..255); setting them replaces the items.
    property alias values: items.values
    // The item texts, in the order shown.
    readonly property alias texts: items.texts
    readonly property alias count: items.count
    // The chosen item, -1 for none; new values choose none.
    property alias currentIndex: view.currentIndex

    signal clicked(int index)

    function choose(index: int) {
        view.currentIndex = index;
        root.clicked(index);
    }

    // The font of the items; the application's or the window's unless set.
    property alias font: frame.font

    implicitWidth: 80
    implicitHeight: 160
    activeFocusOnTab: true

    Accessible.role: Accessible.List

    NumberListModel {
        id: items

        onValuesChanged: view.currentIndex = -1
    }

    Frame {
        id: frame

        anchors.fill: parent
        focus: true
        // A one-pixel frame around the rows, whatever the style's own padding.
        padding: 1
        topPadding: 1
        bottomPadding: 1
        leftPadding: 1
        rightPadding: 1
        Accessible.ignored: true

        ListView {
            id: view

            function itemClicked(index: int) {
                forceActiveFocus();
                if (items.choosesByClick(index))
                    root.choose(index);
            }

            anchors.fill: parent
            model: items
            clip: true
            focus: true
            currentIndex: -1
            keyNavigationEnabled: false
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                required property int index
                required property var model

                width: ListView.view.width
                text: model.display
                topPadding: 2
                bottomPadding: 2
                highlighted: ListView.isCurrentItem
                focusPolicy: Qt.NoFocus
                onClicked: view.itemClicked(index)
                Accessible.role: Accessible.ListItem
                Accessible.name: text
            }

            // Arrows, pages, Home and End choose an item as a click does; a key that leaves the
            // current item where it is runs nothing.
            Keys.onPressed: event => {
                const last = count - 1;
                const row = currentItem ? currentItem.height : 1;
                const page = Math.max(1, Math.floor(height / row) - 1);
                let next = currentIndex;
                switch (event.key) {
                case Qt.Key_Up:
                    next = currentIndex - 1;
                    break;
                case Qt.Key_Down:
                    next = currentIndex + 1;
                    break;
                case Qt.Key_PageUp:
                    next = currentIndex - page;
                    break;
                case Qt.Key_PageDown:
                    next = currentIndex + page;
                    break;
                case Qt.Key_Home:
                    next = 0;
                    break;
                case Qt.Key_End:
                    next = last;
                    break;
                default:
                    return;
                }
                event.accepted = true;
                next = Math.max(0, Math.min(next, last));
                if (last >= 0 && next !== currentIndex)
                    root.choose(next);
            }
        }
    }
}
