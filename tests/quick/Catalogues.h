// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTranslator>

// The library's message catalogues as a host installs them, for the QML tests.
class Catalogues : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Installs the build's catalogue of a language ("de"), or none for an empty name;
    // false when it cannot be loaded.
    Q_INVOKABLE bool use(const QString& language);

private:
    QTranslator FTranslator;
};
