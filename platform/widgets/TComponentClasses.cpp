#include "TComponentClasses.h"

#include "TButton.h"
#include "TLabel.h"
#include "TMemo.h"

#include <QHash>

static QHash<QString, TComponentClasses::TFactory>& Factories() {
    static QHash<QString, TComponentClasses::TFactory> factories = [] {
        QHash<QString, TComponentClasses::TFactory> own;
        own.insert(QStringLiteral("TLabel"), [](QWidget& O) -> QWidget* { return new TLabel(&O); });
        own.insert(QStringLiteral("TButton"),
                   [](QWidget& O) -> QWidget* { return new TButton(&O); });
        own.insert(QStringLiteral("TMemo"), [](QWidget& O) -> QWidget* { return new TMemo(&O); });
        return own;
    }();
    return factories;
}

void TComponentClasses::Register(const QString& ClassName, TFactory Create) {
    Factories().insert(ClassName, Create);
}

QWidget* TComponentClasses::Create(const QString& ClassName, QWidget& Owner) {
    const TFactory create = Factories().value(ClassName);
    return create ? create(Owner) : nullptr;
}
