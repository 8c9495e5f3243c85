// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Numtools {

/// The handler of an event property: a method of the form that takes the sender, bound by
/// its name when the layout is read.
class NUMTOOLS_EXPORT TNotifyEvent {
public:
    /// An unbound event.
    TNotifyEvent() = default;

    /// The public slot `void Name(QObject*)` of Target; an unbound event when Target has
    /// none (a signal, a private or protected slot or another method of that name binds
    /// nothing).
    static TNotifyEvent Find(QObject& Target, const QString& Name);

    /// Whether a handler is bound and its target still exists.
    explicit operator bool() const { return FTarget && FMethod >= 0; }
    /// Calls the handler through the target's own meta-call, so that an exception it raises
    /// reaches our caller without passing through Qt.
    void operator()(QObject* Sender) const;
    /// Calls the handler through the application's dispatch, as Qt's event dispatch calls
    /// ours: an exception it raises is shown by the application and goes no further. An
    /// unbound event does nothing and needs no application object.
    void Dispatch(QObject* Sender) const;

private:
    TNotifyEvent(QObject& Target, int Method)
        : FTarget(&Target)
        , FMethod(Method) {}

    QPointer<QObject> FTarget;
    int FMethod = -1;
};

} // namespace Numtools

Q_DECLARE_METATYPE(Numtools::TNotifyEvent)
