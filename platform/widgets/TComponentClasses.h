#pragma once

#include <QString>
#include <QWidget>
#include <concepts>

// The component classes that stored layouts may name, each with the way to create one.
// The layer's own controls are known from the start; a form registers the others it
// uses before it reads its layout.
class TComponentClasses {
public:
    using TFactory = QWidget* (*)(QWidget& Owner);

    template <std::derived_from<QWidget> T>
    static void Register() {
        Register(QString::fromLatin1(T::staticMetaObject.className()),
                 [](QWidget& Owner) -> QWidget* { return new T(&Owner); });
    }
    static void Register(const QString& ClassName, TFactory Create);

    // A new component owned by Owner, or nullptr when no class of that name is known.
    static QWidget* Create(const QString& ClassName, QWidget& Owner);
};
