// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Exception.h>
#include <Numtools/PropertyWrite.h>
#include <QDebug>
#include <QObject>
#include <exception>

namespace Numtools {

// Runs a property write and turns an exception it raises into a warning in the log, so that the
// caller goes on. GuardedWrite makes the call and picks the reason; WarnRefusedWrite puts control,
// property, value and reason into one line.
Q_LOGGING_CATEGORY(propertyCategory, "numtools.property")

const QLoggingCategory& PropertyCategory() {
    return propertyCategory();
}

void WarnRefusedWrite(const QObject& Control, const char* Property, const QVariant& Value,
                      const QString& Reason) {
    QString text;
    {
        // The stream ends with this block, before text is read.
        QDebug out = QDebug(&text).nospace();
        out << Control.metaObject()->className() << '(' << Control.objectName() << ")." << Property
            << " = ";
        // A text quoted and escaped, a number as it reads.
        if (Value.metaType() == QMetaType::fromType<QString>())
            out << Value.toString();
        else
            out.noquote() << Value.toString();
        out.noquote() << " refused, the value is kept: " << Reason;
    }
    qCWarning(propertyCategory).noquote() << text;
}

// Nothing is restored here: the old value stays if Write throws before it changes anything. The
// handlers go from the most specific to the catch-all, so an Exception gives its own Message().
void GuardedWrite(const QObject& Control, const char* Property, const QVariant& Value,
                  void (*Write)(void*), void* Context) noexcept {
    try {
        Write(Context);
    } catch (const Exception& E) {
        WarnRefusedWrite(Control, Property, Value, E.Message());
    } catch (const std::exception& E) {
        WarnRefusedWrite(Control, Property, Value, QString::fromUtf8(E.what()));
    } catch (...) {
        WarnRefusedWrite(Control, Property, Value, QStringLiteral("unknown exception"));
    }
}

} // namespace Numtools
