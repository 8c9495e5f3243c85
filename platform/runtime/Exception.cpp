// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Exception.h>

namespace Numtools {

Exception::Exception(QString message)
    : FMessage(std::move(message))
    , FWhat(FMessage.toStdString()) {}

// The message is built from FQuoted because the parameter has been moved from by then, so FQuoted
// must be declared before FMessage, and FMessage before FWhat.
Exception::Exception(const QString& Format, QString Quoted)
    : FFormat(Format)
    , FQuoted(std::move(Quoted))
    , FMessage(Format.arg(*FQuoted))
    , FWhat(FMessage.toStdString()) {}

// Without a quoted text, Shown is ignored.
QString Exception::MessageQuoting(const QString& Shown) const {
    return FQuoted ? FFormat.arg(Shown) : FMessage;
}

EInvalidOp::EInvalidOp()
    : Exception(QStringLiteral("Opération en virgule flottante incorrecte")) {}

} // namespace Numtools
