// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Exception.h>
#include <QCoreApplication>

namespace Numtools {

// FWhat is made from FMessage, since the parameter has been moved from by then; FMessage must
// therefore be initialised first. FQuoted gets no value here.
Exception::Exception(QString message)
    : FMessage(std::move(message))
    , FWhat(FMessage.toStdString()) {}

// The message takes its text from FQuoted because Quoted has already been moved into it.
Exception::Exception(const QString& Format, QString Quoted)
    : FFormat(Format)
    , FQuoted(std::move(Quoted))
    , FMessage(Format.arg(*FQuoted))
    , FWhat(FMessage.toStdString()) {}

// Fills the kept format again with another text for the quoted one, such as a readable name for a
// space; without a quoted text the message comes back unchanged.
QString Exception::MessageQuoting(const QString& Shown) const {
    return FQuoted ? FFormat.arg(Shown) : FMessage;
}

// The translated text keeps its %1 for the base constructor to fill, which lets MessageQuoting
// replace the separator later.
EInvalidSeparator::EInvalidSeparator(TSeparatorFault Fault, QChar Separator)
    : Exception(Fault == TSeparatorFault::DecimalSeparator
                    ? QCoreApplication::translate("Numtools",
                                                  "'%1' ne peut pas servir de séparateur décimal")
                    : QCoreApplication::translate(
                          "Numtools", "'%1' ne peut pas servir de séparateur des milliers"),
                QString(Separator))
    , FFault(Fault) {}

ESameSeparators::ESameSeparators(QChar Separator)
    : Exception(QCoreApplication::translate(
                    "Numtools", "'%1' ne peut pas séparer à la fois les décimales et les milliers"),
                QString(Separator)) {}

EInvalidOp::EInvalidOp()
    : Exception(
          QCoreApplication::translate("Numtools", "Opération en virgule flottante incorrecte")) {}

} // namespace Numtools
