// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <QString>
#include <exception>
#include <optional>
#include <string>

namespace Numtools {

/// Base of the run-time library's exceptions. The message is what the application's
/// default handler shows; what() gives the same text in UTF-8 for std::exception users.
/// The library's messages are made when the error is raised, through Qt's translation
/// functions (context "Numtools", French source texts): a translator that the host has
/// installed by then gives them in its language.
class NUMTOOLS_RUNTIME_EXPORT Exception : public std::exception {
public:
    /// An exception that shows this message.
    explicit Exception(QString message);
    /// A message that quotes a text from outside: Format holds "%1" where Quoted stands.
    /// The handler may show the quoted text in a form of its own (see MessageQuoting).
    Exception(const QString& Format, QString Quoted);

    /// The message as the application's handler shows it.
    const QString& Message() const noexcept { return FMessage; }
    /// The message in UTF-8.
    const char* what() const noexcept override { return FWhat.c_str(); }

    /// The text the message quotes, as given; nullopt when it quotes none.
    const std::optional<QString>& Quoted() const noexcept { return FQuoted; }
    /// The message with Shown where the quoted text stands; the message itself when it
    /// quotes none.
    QString MessageQuoting(const QString& Shown) const;

private:
    QString FFormat;
    std::optional<QString> FQuoted;
    QString FMessage;
    std::string FWhat;
};

/// A text that is not a value of the requested type.
class NUMTOOLS_RUNTIME_EXPORT EConvertError : public Exception {
public:
    /// A conversion error with this message.
    using Exception::Exception;
};

/// Which separator FormatSettings refuses, or that both are the same character.
enum class TSeparatorFault {
    None,              ///< Both separators can serve.
    DecimalSeparator,  ///< The decimal separator cannot separate.
    ThousandSeparator, ///< The grouping mark cannot separate.
    SameSeparators,    ///< The two are the same character.
};

/// A separator that FormatSettings refuses because it cannot separate: Fault() says which
/// of the two.
class NUMTOOLS_RUNTIME_EXPORT EInvalidSeparator : public Exception {
public:
    /// The error for TSeparatorFault::DecimalSeparator or ThousandSeparator, quoting it.
    EInvalidSeparator(TSeparatorFault Fault, QChar Separator);
    /// DecimalSeparator or ThousandSeparator.
    TSeparatorFault Fault() const noexcept { return FFault; }

private:
    TSeparatorFault FFault;
};

/// One character given for both separators: a grouped number could not be read back.
class NUMTOOLS_RUNTIME_EXPORT ESameSeparators : public Exception {
public:
    /// The error quoting the character.
    explicit ESameSeparators(QChar Separator);
};

/// An invalid floating-point operation: a value outside the target range, or not a number.
class NUMTOOLS_RUNTIME_EXPORT EInvalidOp : public Exception {
public:
    /// The error with its fixed message, "Opération en virgule flottante incorrecte".
    EInvalidOp();
};

} // namespace Numtools
