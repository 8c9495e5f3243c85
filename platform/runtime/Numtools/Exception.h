#pragma once

#include <Numtools/RuntimeExport.h>
#include <QString>
#include <exception>
#include <string>

namespace Numtools {

/// Base of the run-time library's exceptions. The message is what the application's
/// default handler shows; what() gives the same text in UTF-8 for std::exception users.
class NUMTOOLS_RUNTIME_EXPORT Exception : public std::exception {
public:
    /// An exception that shows this message.
    explicit Exception(QString message);

    /// The message as the application's handler shows it.
    const QString& Message() const noexcept { return FMessage; }
    /// The message in UTF-8.
    const char* what() const noexcept override { return FWhat.c_str(); }

private:
    QString FMessage;
    std::string FWhat;
};

/// A text that is not a value of the requested type.
class NUMTOOLS_RUNTIME_EXPORT EConvertError : public Exception {
public:
    /// A conversion error with this message.
    using Exception::Exception;
};

/// An invalid floating-point operation: a value outside the target range, or not a number.
class NUMTOOLS_RUNTIME_EXPORT EInvalidOp : public Exception {
public:
    /// The error with its fixed message, "Opération en virgule flottante incorrecte".
    EInvalidOp();
};

} // namespace Numtools
