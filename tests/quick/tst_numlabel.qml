// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import Numtools

// TestCase is not visible itself: the controls are made on a visible stage.
Item {
    id: stage

    width: 300
    height: 200

    TestCase {
        id: testCase

        name: "NumLabel"
        when: windowShown
        Component {
            id: labelComponent

            NumLabel {}
        }

        // Made once the locale is in force: the default mask is stored in its form.
        function makeLabel(locale: string): NumLabel {
            Numtools.useLocale(locale);
            return createTemporaryObject(labelComponent, stage);
        }

        function cleanup() {
            Numtools.useLocale("en_US");
        }

        function test_text_data() {
            return [
                {tag: "en_general", locale: "en_US", mask: "0.00", type: NumLabel.General, value: 2.5, text: "2.50"},
                {tag: "en_percentage_scaled", locale: "en_US", mask: "0.00", type: NumLabel.Percentage, value: 2.5, text: "250.00%"},
                {tag: "en_currency_appended", locale: "en_US", mask: "0.00", type: NumLabel.Currency, value: 2.5, text: "2.50$"},
                {tag: "en_grouping", locale: "en_US", mask: "#,##0.00", type: NumLabel.General, value: 1234567.891, text: "1,234,567.89"},
                {tag: "en_negative_section", locale: "en_US", mask: "0.00;(0.00)", type: NumLabel.Currency, value: -2.5, text: "(2.50)$"},
                {tag: "en_one_section_minus", locale: "en_US", mask: "0.00", type: NumLabel.General, value: -2.5, text: "-2.50"},
                {tag: "en_zero_section", locale: "en_US", mask: "#,##0;(#,##0);\"nil\"", type: NumLabel.General, value: 0, text: "nil"},
                {tag: "en_scientific", locale: "en_US", mask: "0.000E+00", type: NumLabel.General, value: 0.000123456, text: "1.235E-04"},
                {tag: "en_lower_case_exponent", locale: "en_US", mask: "0.00e+00", type: NumLabel.General, value: 12345, text: "1.23E+04"},
                {tag: "en_whole_mask_rounds_half_away", locale: "en_US", mask: "0", type: NumLabel.General, value: 2.5, text: "3"},
                {tag: "en_general_form", locale: "en_US", mask: "", type: NumLabel.General, value: 1234567890.123456789, text: "1234567890.12346"},
                {tag: "en_large_in_general_form", locale: "en_US", mask: "0.00", type: NumLabel.General, value: 1e20, text: "1E20"},
                {tag: "en_infinite_percentage", locale: "en_US", mask: "0.00", type: NumLabel.Percentage, value: Infinity, text: "INF%"},
                {tag: "fr_general", locale: "fr_FR", mask: "0,00", type: NumLabel.General, value: 2.5, text: "2,50"},
                {tag: "fr_point_stored_as_comma", locale: "fr_FR", mask: "0.00", type: NumLabel.General, value: 2.5, text: "2,50"},
                {tag: "fr_currency_without_blank", locale: "fr_FR", mask: "0,00", type: NumLabel.Currency, value: 2.5, text: "2,50€"},
                {tag: "fr_percentage", locale: "fr_FR", mask: "0,00", type: NumLabel.Percentage, value: 0.125, text: "12,50%"},
                {tag: "fr_grouping_after_point", locale: "fr_FR", mask: "0.00,", type: NumLabel.General, value: 1234567.5, text: "1\u202F234\u202F567,50"},
                {tag: "fr_first_comma_is_the_point", locale: "fr_FR", mask: "#,##0.00", type: NumLabel.General, value: 1234.5, text: "1\u202F234,50000"},
                {tag: "fr_scientific", locale: "fr_FR", mask: "0,00E+00", type: NumLabel.General, value: 12345, text: "1,23E+04"}
            ];
        }

        function test_text(data) {
            const label = makeLabel(data.locale);
            label.mask = data.mask;
            label.numericType = data.type;
            label.value = data.value;
            compare(label.text, data.text);
            compare(label.text, widgets.labelText(data.locale, data.mask, data.type, data.value));
        }

        function test_defaults() {
            const label = makeLabel("fr_FR");
            compare(label.mask, "0,00");
            compare(label.decimals, 2);
            compare(label.text, "0,00");
            compare(label.numericType, NumLabel.General);
            verify(label.useRounding);
            verify(!label.enabled);
            compare(label.alignment, Qt.AlignRight);
        }

        // Assistive technology reads a static text named by what it shows, unless it is
        // given a name of its own.
        function test_accessible() {
            const label = makeLabel("en_US");
            label.value = 3;
            compare(accessible.role(label), Accessible.StaticText);
            compare(accessible.name(label), "3.00");
            label.Accessible.name = "Bons numéros";
            compare(accessible.name(label), "Bons numéros");
        }

        SignalSpy {
            id: spy
        }

        // Each writer announces what it changed and nothing else; an equal value changes nothing.
        function test_change_signals_data() {
            return [
                {tag: "value", write: l => l.value = 7, signals: ["valueChanged", "textChanged"]},
                {tag: "equal_value", write: l => l.value = 0, signals: []},
                {tag: "mask", write: l => l.mask = "0.0", signals: ["maskChanged", "decimalsChanged", "textChanged"]},
                {tag: "mask_same_decimals", write: l => l.mask = "#.00", signals: ["maskChanged", "textChanged"]},
                {tag: "equal_mask", write: l => l.mask = "0.00", signals: []},
                {tag: "decimals_rebuild_mask", write: l => l.decimals = 3, signals: ["maskChanged", "decimalsChanged", "textChanged"]},
                {tag: "numeric_type", write: l => l.numericType = NumLabel.Percentage, signals: ["numericTypeChanged", "textChanged"]},
                {tag: "rounding", write: l => l.useRounding = false, signals: ["useRoundingChanged"]}
            ];
        }

        function test_change_signals(data) {
            const label = makeLabel("en_US");
            const names = ["valueChanged", "maskChanged", "decimalsChanged", "numericTypeChanged", "useRoundingChanged", "textChanged"];
            const counts = {};
            const handlers = names.map(name => {
                const handler = () => counts[name] = (counts[name] || 0) + 1;
                label[name].connect(handler);
                return handler;
            });
            data.write(label);
            for (const name of names)
                compare(counts[name] || 0, data.signals.includes(name) ? 1 : 0, name);
        }

        // The decimals with no separator in the mask change alone; the text is made again.
        function test_decimals_without_separator() {
            const label = makeLabel("en_US");
            label.mask = "0";
            label.value = 2.5;
            label.decimals = 4;
            compare(label.mask, "0");
            compare(label.decimals, 4);
            compare(label.text, "3");
        }

        function test_errors_leave_the_value_data() {
            return [
                // Each warning names the label that this file declares, not the module's own file.
                {tag: "not_a_number", write: l => l.value = NaN, warning: /tst_numlabel\.qml:\d+:\d+: QML NumLabel: Opération en virgule flottante incorrecte/},
                {tag: "negative_decimals", write: l => l.decimals = -1, warning: /tst_numlabel\.qml:\d+:\d+: QML NumLabel: decimals must lie in 0\.\.65535/},
                {tag: "unknown_type", write: l => l.numericType = 3, warning: /tst_numlabel\.qml:\d+:\d+: QML NumLabel: numericType must be General, Currency or Percentage/}
            ];
        }

        function test_errors_leave_the_value(data) {
            const label = makeLabel("en_US");
            label.value = 1.25;
            ignoreWarning(data.warning);
            data.write(label);
            compare(label.value, 1.25);
            compare(label.decimals, 2);
            compare(label.numericType, NumLabel.General);
            compare(label.text, "1.25");
        }

        function test_conversions() {
            const label = makeLabel("en_US");
            label.value = 2.9;
            compare(label.asSmallInt(), 3);
            label.useRounding = false;
            compare(label.asSmallInt(), 2);
            label.value = 32767;
            compare(label.asSmallInt(), 0);
            label.value = 2.5;
            compare(label.asRounded(), 2);
            label.value = 1e19;
            let message = "";
            try {
                label.asRounded();
            } catch (error) {
                message = error.message;
            }
            compare(message, "Opération en virgule flottante incorrecte");
        }

        function test_strip_and_plain_text() {
            const label = makeLabel("en_US");
            label.mask = "0.00;(0.00)";
            label.numericType = NumLabel.Currency;
            label.value = -2.5;
            compare(label.text, "(2.50)$");
            compare(label.plainText(), "-2.50");
            compare(label.text, "(2.50)$");
            label.stripText();
            compare(label.text, "-2.50");
            compare(label.value, -2.5);
        }

        // Enabled, it edits the typed text left-aligned; the value stays, and the alignment held
        // before the focus comes back when it leaves.
        function test_typing_changes_the_text_alone() {
            const label = makeLabel("en_US");
            label.enabled = true;
            label.alignment = Qt.AlignHCenter;
            label.value = 4;
            const field = label.children[label.children.length - 1];
            mouseClick(label);
            verify(field.activeFocus);
            compare(field.horizontalAlignment, TextInput.AlignLeft);
            keyClick(Qt.Key_1);
            keyClick(Qt.Key_2);
            compare(label.text, "12");
            compare(label.value, 4);
            testCase.forceActiveFocus();
            verify(!field.activeFocus);
            compare(field.horizontalAlignment, TextInput.AlignHCenter);
            compare(label.text, "12");
            label.value = 4;
            compare(label.text, "12");
            label.value = 5;
            compare(label.text, "5.00");
        }

        function test_right_aligned_text_is_inset_by_the_margin() {
            const label = makeLabel("en_US");
            verify(label.margin >= 1);
            const field = label.children[label.children.length - 1];
            compare(field.horizontalAlignment, TextInput.AlignRight);
            compare(field.rightPadding, label.margin);
            compare(field.topPadding, label.margin);
            label.alignment = Qt.AlignHCenter;
            compare(field.horizontalAlignment, TextInput.AlignHCenter);
            compare(field.rightPadding, 0);
            compare(field.leftPadding, 0);
        }
    }
}
