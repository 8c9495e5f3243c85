// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import Numtools

TestCase {
    name: "Functions"

    function cleanup() {
        Numtools.useLocale("en_US");
        catalogues.use("");
    }

    function test_format_float_data() {
        return [
            {tag: "en_grouping", locale: "en_US", picture: "#,##0.00", value: 1234567.891, text: "1,234,567.89"},
            {tag: "en_sections", locale: "en_US", picture: "0.00;(0.00)", value: -2.5, text: "(2.50)"},
            {tag: "en_half_away", locale: "en_US", picture: "0.00", value: 0.125, text: "0.13"},
            {tag: "fr_grouping", locale: "fr_FR", picture: "#,##0.00", value: 1234567.891, text: "1\u202F234\u202F567,89"},
            {tag: "fr_point_is_a_comma", locale: "fr_FR", picture: "0.00", value: 2.5, text: "2,50"},
            {tag: "not_a_number", locale: "en_US", picture: "0.00", value: NaN, text: "NAN"}
        ];
    }

    function test_format_float(data) {
        Numtools.useLocale(data.locale);
        compare(Numtools.formatFloat(data.picture, data.value), data.text);
    }

    function test_str_to_int() {
        compare(Numtools.strToInt("  -42"), -42);
        compare(Numtools.strToInt("$FF"), 255);
        let message = "";
        try {
            Numtools.strToInt("12a");
        } catch (error) {
            message = error.message;
        }
        compare(message, "'12a' n'est pas une valeur entière correcte");
    }

    // A host's translator gives the JavaScript error in its language.
    function test_str_to_int_error_through_a_catalogue() {
        verify(catalogues.use("de"));
        let message = "";
        try {
            Numtools.strToInt("12x");
        } catch (error) {
            message = error.message;
        }
        compare(message, "'12x' ist kein gültiger Ganzzahlwert");
    }

    function test_locale_settings() {
        Numtools.useLocale("fr_FR");
        compare(Numtools.decimalSeparator, ",");
        compare(Numtools.thousandSeparator, "\u202F");
        compare(Numtools.currencyString, "€");
        Numtools.useLocale("en_US");
        compare(Numtools.decimalSeparator, ".");
    }

    SignalSpy {
        id: settingsChanged

        target: Numtools
        signalName: "localeSettingsChanged"
    }

    // A locale change of the platform makes the controls read the user's locale again (the
    // tests run in C.UTF-8: ".", "," and no currency symbol).
    function test_locale_change_reads_the_settings_again() {
        Numtools.useLocale("fr_FR");
        settingsChanged.clear();
        platform.announceLocaleChange();
        compare(settingsChanged.count, 1);
        compare(Numtools.decimalSeparator, ".");
        compare(Numtools.thousandSeparator, ",");
    }
}
