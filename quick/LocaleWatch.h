// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace Numtools {

// Reads the process-wide locale settings again when the platform announces a locale
// change, as the widgets' application object does; one for the application, made by the
// first QML type of the module that needs the settings.
class LocaleWatch : public QObject {
    Q_OBJECT

public:
    // The application's watch, made on first use as a child of the application object.
    static LocaleWatch* Instance();

    // Replaces the settings with those of a locale ("fr_FR"), or reads the user's locale
    // again for an empty name, and announces the change.
    void Use(const QString& LocaleName);

signals:
    // The settings have been read again or replaced.
    void Changed();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    using QObject::QObject;
};

} // namespace Numtools
