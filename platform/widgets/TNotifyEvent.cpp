// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TApplication.h>
#include <Numtools/TNotifyEvent.h>
#include <QMetaMethod>
#include <QMetaObject>

namespace Numtools {

TNotifyEvent TNotifyEvent::Find(QObject& Target, const QString& Name) {
    const QByteArray signature = QMetaObject::normalizedSignature(
        QStringLiteral("%1(QObject*)").arg(Name).toUtf8().constData());
    const QMetaObject& meta = *Target.metaObject();
    const int method = meta.indexOfMethod(signature.constData());
    if (method < 0)
        return {};
    // Only what the form offers as a handler: a signal or a private slot of the same shape
    // must not run on a click.
    const QMetaMethod found = meta.method(method);
    const bool handler = found.methodType() == QMetaMethod::Slot &&
                         found.access() == QMetaMethod::Public &&
                         found.returnMetaType() == QMetaType::fromType<void>();
    return handler ? TNotifyEvent(Target, method) : TNotifyEvent();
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
