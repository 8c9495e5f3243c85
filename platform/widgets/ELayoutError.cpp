// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/ELayoutError.h>
#include <QCoreApplication>

namespace Numtools {

// Composes the translated message before the base class is built and passes it on as finished
// text, so Quoted() stays nullopt and the layout's name is an ordinary part of the message.
static QString LayoutMessage(const QString& Layout, int Line, const QString& Fault) {
    if (Line == 0)
        return QCoreApplication::translate("Numtools", "%1 : %2").arg(Layout, Fault);
    return QCoreApplication::translate("Numtools", "%1, ligne %2 : %3")
        .arg(Layout)
        .arg(Line)
        .arg(Fault);
}

ELayoutError::ELayoutError(const QString& Layout, int Line, const QString& Fault)
    : Exception(LayoutMessage(Layout, Line, Fault)) {}

} // namespace Numtools
