// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TApplication.h>
#include <Numtools/TNotifyEvent.h>
#include <QMetaObject>

namespace Numtools {

TNotifyEvent TNotifyEvent::Find(QObject& Target, const QString& Name) {
    // For the name "Click" this looks up "Click(QObject*)". indexOfMethod() compares normalized
    // signatures and finds only methods known to the meta-object, such as slots and invokables;
    // otherwise the result is an empty event.
    const QByteArray signature = QMetaObject::normalizedSignature(
        QStringLiteral("%1(QObject*)").arg(Name).toUtf8().constData());
    const int method = Target.metaObject()->indexOfMethod(signature.constData());
    return method < 0 ? TNotifyEvent() : TNotifyEvent(Target, method);
}

void TNotifyEvent::operator()(QObject* Sender) const {
    if (!*this)
        return;
    // Slot 0 is for the return value, which is dropped; the later slots hold the addresses of the
    // arguments, hence &Sender.
    void* arguments[] = {nullptr, &Sender};
    FTarget->qt_metacall(QMetaObject::InvokeMetaMethod, FMethod, arguments);
}

void TNotifyEvent::Dispatch(QObject* Sender) const {
    if (*this)
        TApplication::Instance().Dispatch([this, Sender] { (*this)(Sender); });
}

} // namespace Numtools
