// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <QLoggingCategory>
#include <QString>
#include <QVariant>

class QObject;

namespace Numtools {

/// The category of the warnings for refused property writes, "numtools.property".
NUMTOOLS_EXPORT const QLoggingCategory& PropertyCategory();

/// Reports a write through Qt's property system that a control refused and did not make:
/// a warning through Qt's message handler that names the control's class and object name,
/// the property, the value and the reason.
NUMTOOLS_EXPORT void WarnRefusedWrite(const QObject& Control, const char* Property,
                                      const QVariant& Value, const QString& Reason);

/// Runs Write(Context) for a write through the property system. What it raises stops
/// here and becomes WarnRefusedWrite's warning, the exception's message as the reason; the
/// property keeps its value. Out of line: the catch is the library's, so that a host
/// built without exceptions can include the controls' headers.
NUMTOOLS_EXPORT void GuardedWrite(const QObject& Control, const char* Property,
                                  const QVariant& Value, void (*Write)(void*),
                                  void* Context) noexcept;

} // namespace Numtools

/// In a class's body: the member WriteProperty(const Type&) for Q_PROPERTY's WRITE. It
/// calls Setter through GuardedWrite, so that no exception leaves through Qt's property
/// system (setProperty, QMetaProperty, Qt Designer, .ui files, QML); called from C++,
/// Setter keeps raising.
#define NUMTOOLS_PROPERTY_WRITER(Property, Type, Setter)                                           \
    void Write##Property(const Type& V) {                                                          \
        auto write = [this, &V] {                                                                  \
            Setter(V);                                                                             \
        };                                                                                         \
        ::Numtools::GuardedWrite(                                                                  \
            *this, #Property, QVariant::fromValue(V),                                              \
            [](void* W) { (*static_cast<decltype(write)*>(W))(); }, &write);                       \
    }
