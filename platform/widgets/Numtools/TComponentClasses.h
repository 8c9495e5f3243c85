// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <QString>
#include <QWidget>
#include <concepts>

namespace Numtools {

/// The component classes that stored layouts may name, each with the way to create one.
/// The library's own controls (those of this layer and the number controls) are known from
/// the start; a program registers the other classes its layouts name before it reads them.
class NUMTOOLS_EXPORT TComponentClasses {
public:
    /// Creates a component owned by Owner.
    using TFactory = QWidget* (*)(QWidget& Owner);

    /// Makes class T known under its name without namespace, created as `new T(&Owner)`.
    template <std::derived_from<QWidget> T>
    static void Register() {
        Register(ClassName(T::staticMetaObject),
                 [](QWidget& Owner) -> QWidget* { return new T(&Owner); });
    }
    /// Makes a class known under ClassName; a later registration of the name replaces it.
    static void Register(const QString& ClassName, TFactory Create);

    /// A new component owned by Owner, or nullptr when no class of that name is known.
    static QWidget* Create(const QString& ClassName, QWidget& Owner);

    /// The name of a class as layouts write it: without its namespace ("TNumLabel").
    static QString ClassName(const QMetaObject& Class);
};

} // namespace Numtools
