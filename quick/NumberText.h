// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumericValue.h>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Numtools {

// The numeric label's value, mask, type and rounding for QML, and the text they give:
// NumLabel shows it. A text typed into the label replaces the text alone, as in the
// widget. Errors of the library, and arguments out of range, reach QML as warnings and
// leave the property as it was.
class NumberText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mask READ mask WRITE setMask NOTIFY maskChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int numericType READ numericType WRITE setNumericType NOTIFY numericTypeChanged)
    Q_PROPERTY(bool useRounding READ useRounding WRITE setUseRounding NOTIFY useRoundingChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int margin READ margin CONSTANT)

public:
    // The values of numericType.
    enum NumericType { General = ntGeneral, Currency = ntCurrency, Percentage = ntPercentage };
    Q_ENUM(NumericType)

    explicit NumberText(QObject* parent = nullptr);

    QString mask() const { return FNumber.Mask().Mask().Text(); }
    void setMask(const QString& mask);
    int decimals() const { return FNumber.Mask().Decimals(); }
    void setDecimals(int decimals);
    double value() const { return static_cast<double>(FNumber.Value()); }
    void setValue(double value);
    int numericType() const { return FNumber.NumericType(); }
    void setNumericType(int type);
    bool useRounding() const { return FNumber.UseRounding(); }
    void setUseRounding(bool rounding);
    QString text() const { return FText; }
    void setText(const QString& text);
    // The inset of the text: a quarter of the smaller height of the system font and the
    // application's font when the label was made.
    int margin() const { return FMargin; }

    // The text reduced to digits and the locale's separators, signed by the value.
    Q_INVOKABLE void stripText();
    // The text reduced to digits, "," and ".", signed by the value; the text stays.
    Q_INVOKABLE QString plainText() const;
    // The value rounded or truncated to a whole number, 0 outside -32768..32767.
    Q_INVOKABLE int asSmallInt() const { return FNumber.AsSmallInt(); }
    // The same, 0 outside ±2147483647.
    Q_INVOKABLE int asLongInt() const { return FNumber.AsLongInt(); }
    // The value, 0 outside ±1.7e38.
    Q_INVOKABLE double asReal() const { return FNumber.AsReal(); }
    // The value rounded whatever useRounding, 0 outside ±1.7e308; past the signed 64-bit
    // range a JavaScript error with the library's message.
    Q_INVOKABLE double asRounded() const;

signals:
    void maskChanged();
    void decimalsChanged();
    void valueChanged();
    void numericTypeChanged();
    void useRoundingChanged();
    void textChanged();

private:
    // Runs a writer of the mask, then announces what changed and formats again.
    template <typename Writer>
    void Change(Writer&& write);
    void FormatText();

    TNumericValue FNumber;
    QString FText;
    int FMargin;
};

} // namespace Numtools
