// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LibraryClasses.h"

#include <Numtools/TButton.h>
#include <Numtools/TComponentClasses.h>
#include <Numtools/TLabel.h>
#include <Numtools/TMemo.h>
#include <QHash>

namespace Numtools {

// Maps the class names found in stored layouts to the functions that create the widgets. The table
// is built on first use, from the layer's own controls and then AddLibraryClasses, so Register and
// Create work whichever runs first.
static QHash<QString, TComponentClasses::TFactory>& Factories() {
    static QHash<QString, TComponentClasses::TFactory> factories = [] {
        QHash<QString, TComponentClasses::TFactory> own;
        own.insert(QStringLiteral("TLabel"), [](QWidget& O) -> QWidget* { return new TLabel(&O); });
        own.insert(QStringLiteral("TButton"),
                   [](QWidget& O) -> QWidget* { return new TButton(&O); });
        own.insert(QStringLiteral("TMemo"), [](QWidget& O) -> QWidget* { return new TMemo(&O); });
        AddLibraryClasses(own);
        return own;
    }();
    return factories;
}

void TComponentClasses::Register(const QString& ClassName, TFactory Create) {
    // Registering a name again replaces the earlier factory, the built-in ones included.
    Factories().insert(ClassName, Create);
}

QString TComponentClasses::ClassName(const QMetaObject& Class) {
    const QLatin1StringView qualified(Class.className());
    const qsizetype colons = qualified.lastIndexOf(QLatin1StringView("::"));
    // "Numtools::TLabel" has its last "::" at 8, so the name starts at 10: "TLabel". A name
    // without "::" is returned whole.
    return (colons < 0 ? qualified : qualified.sliced(colons + 2)).toString();
}

QWidget* TComponentClasses::Create(const QString& ClassName, QWidget& Owner) {
    // value() gives a null factory for an unknown name and adds no entry.
    const TFactory create = Factories().value(ClassName);
    return create ? create(Owner) : nullptr;
}

} // namespace Numtools
