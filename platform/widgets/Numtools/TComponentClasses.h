#pragma once

#include <Numtools/NumtoolsExport.h>
#include <QString>
#include <QWidget>
#include <concepts>

namespace Numtools {

// The component classes that stored layouts may name, each with the way to create one.
// The layer's own controls are known from the start; a form registers the others it
// uses before it reads its layout.
class NUMTOOLS_EXPORT TComponentClasses {
public:
    using TFactory = QWidget* (*)(QWidget& Owner);

    template <std::derived_from<QWidget> T>
    static void Register() {
        Register(ClassName(T::staticMetaObject),
                 [](QWidget& Owner) -> QWidget* { return new T(&Owner); });
    }
    static void Register(const QString& ClassName, TFactory Create);

    // A new component owned by Owner, or nullptr when no class of that name is known.
    static QWidget* Create(const QString& ClassName, QWidget& Owner);

    // The name of a class as layouts write it: without its namespace ("TNumLabel").
    static QString ClassName(const QMetaObject& Class);
};

} // namespace Numtools
