// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Numtools {

// The library's functions for QML, as the singleton Numtools: the formatter, the integer
// conversion and the locale settings that the controls read.
class NumtoolsFunctions : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Numtools)
    QML_SINGLETON
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator NOTIFY localeSettingsChanged)
    Q_PROPERTY(QString thousandSeparator READ thousandSeparator NOTIFY localeSettingsChanged)
    Q_PROPERTY(QString currencyString READ currencyString NOTIFY localeSettingsChanged)

public:
    explicit NumtoolsFunctions(QObject* parent = nullptr);

    // The value through a number picture, with the locale's separators; a JavaScript
    // error with the library's message for a picture too long to read.
    Q_INVOKABLE QString formatFloat(const QString& picture, double value) const;
    // The text as a 32-bit integer; a JavaScript error with the library's message for a
    // text that is not one.
    Q_INVOKABLE int strToInt(const QString& text) const;
    // Makes the controls read the settings of a locale ("fr_FR") from now on, or those of
    // the user's locale again for an empty name. Masks already stored keep their form.
    Q_INVOKABLE void useLocale(const QString& name);

    QString decimalSeparator() const;
    QString thousandSeparator() const;
    QString currencyString() const;

signals:
    // The settings have been replaced, or read again on a locale change of the platform.
    void localeSettingsChanged();
};

} // namespace Numtools
