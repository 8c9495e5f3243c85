// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import Numtools

// TestCase is not visible itself: the controls are made on a visible stage.
Item {
    id: stage

    width: 300
    height: 300

    TestCase {
        id: testCase

        name: "NumList"
        when: windowShown
        Component {
            id: listComponent

            NumList {
                width: 100
                height: 200
            }
        }

        function makeList(locale: string): NumList {
            Numtools.useLocale(locale);
            return createTemporaryObject(listComponent, stage);
        }

        function cleanup() {
            Numtools.useLocale("en_US");
        }

        function test_texts_data() {
            return [
                {tag: "fr_integer_part_of_mask", locale: "fr_FR", mask: "0,00", sorted: true, values: [7], texts: ["7"]},
                {tag: "en_whole_mask_forces_three_digits", locale: "en_US", mask: "0,00", sorted: true, values: [7], texts: ["007"]},
                {tag: "fr_leading_separator_general_form", locale: "fr_FR", mask: ",00", sorted: true, values: [7, 200], texts: ["200", "7"]},
                {tag: "en_two_places", locale: "en_US", mask: "00.0", sorted: true, values: [7, 12, 3], texts: ["03", "07", "12"]},
                {tag: "fr_sorted_as_texts", locale: "fr_FR", mask: "0,00", sorted: true, values: [1, 2, 43, 10, 14, 33], texts: ["1", "10", "14", "2", "33", "43"]},
                {tag: "unsorted_keeps_given_order", locale: "fr_FR", mask: "0,00", sorted: false, values: [43, 2, 10], texts: ["43", "2", "10"]},
                {tag: "sorted_keeps_duplicates", locale: "fr_FR", mask: "0,00", sorted: true, values: [5, 1, 5], texts: ["1", "5", "5"]},
                {tag: "literal_text", locale: "en_US", mask: "'No '00", sorted: false, values: [9, 10], texts: ["No 09", "No 10"]},
                {tag: "empty_clears", locale: "fr_FR", mask: "0,00", sorted: true, values: [], texts: []}
            ];
        }

        function test_texts(data) {
            const list = makeList(data.locale);
            list.sorted = data.sorted;
            list.mask = data.mask;
            list.values = data.values;
            compare(list.texts, data.texts);
            compare(list.count, data.texts.length);
            compare(list.texts, widgets.listTexts(data.locale, data.mask, data.sorted, data.values));
        }

        function test_new_mask_shows_at_the_next_values() {
            const list = makeList("en_US");
            list.mask = "0";
            list.values = [3, 12];
            list.mask = "000";
            compare(list.texts, ["3", "12"]);
            list.values = [3, 12];
            compare(list.texts, ["003", "012"]);
        }

        function test_sorting_on_sorts_the_items() {
            const list = makeList("en_US");
            list.mask = "0";
            list.values = [3, 12, 1];
            compare(list.texts, ["3", "12", "1"]);
            list.sorted = true;
            compare(list.texts, ["1", "12", "3"]);
            list.sorted = false;
            compare(list.texts, ["1", "12", "3"]);
        }

        function test_values_out_of_range_change_nothing() {
            const list = makeList("en_US");
            list.mask = "0";
            list.values = [4];
            ignoreWarning(/tst_numlist\.qml:\d+:\d+: QML NumList: values must lie in 0\.\.255, not 256/);
            list.values = [1, 256];
            compare(list.values, [4]);
            compare(list.texts, ["4"]);
        }

        SignalSpy {
            id: clicks

            signalName: "clicked"
        }

        // Keys that move the current item choose it, as a click does; one that leaves it where it
        // is runs nothing, and neither do changes made by code.
        function test_keyboard_choice_runs_clicked() {
            const list = makeList("en_US");
            list.mask = "0";
            list.values = [5, 6, 7];
            clicks.target = list;
            clicks.clear();
            compare(list.currentIndex, -1);
            list.forceActiveFocus();
            keyClick(Qt.Key_Down);
            compare(clicks.count, 1);
            compare(clicks.signalArguments[0][0], 0);
            keyClick(Qt.Key_End);
            compare(clicks.count, 2);
            compare(clicks.signalArguments[1][0], 2);
            compare(list.currentIndex, 2);
            keyClick(Qt.Key_End);
            keyClick(Qt.Key_Down);
            compare(clicks.count, 2);
            keyClick(Qt.Key_Home);
            compare(clicks.signalArguments[2][0], 0);
            list.currentIndex = 1;
            compare(clicks.count, 3);
            list.values = [1, 2];
            compare(list.currentIndex, -1);
        }

        function test_mouse_choice_runs_clicked_once() {
            const list = makeList("en_US");
            list.mask = "0";
            list.values = [5, 6, 7];
            clicks.target = list;
            clicks.clear();
            waitForRendering(list);
            mouseClick(list, list.width / 2, 6);
            compare(clicks.count, 1);
            compare(clicks.signalArguments[0][0], 0);
            compare(list.currentIndex, 0);
            // The same item again runs it again; a double click runs it once more.
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            mouseClick(list, list.width / 2, 6);
            compare(clicks.count, 2);
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            mouseDoubleClickSequence(list, list.width / 2, 6);
            compare(clicks.count, 3);
            // A click after the double-click interval is a click of its own.
            wait(Qt.styleHints.mouseDoubleClickInterval + 50);
            mouseClick(list, list.width / 2, 6);
            compare(clicks.count, 4);
            verify(list.activeFocus);
        }

        function test_accessible_list() {
            const list = makeList("en_US");
            compare(accessible.role(list), Accessible.List);
        }

        function test_a_million_values() {
            const list = makeList("fr_FR");
            list.sorted = true;
            const values = [];
            for (let i = 0; i < 1000000; ++i)
                values.push((i * 13) % 49 + 1);
            list.values = values;
            compare(list.count, 1000000);
            const texts = list.texts;
            compare(texts[0], "1");
            compare(texts[999999], "9");
        }
    }
}
