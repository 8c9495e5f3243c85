// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <Numtools/PropertyWrite.h>
#include <Numtools/TCustomNumLabel.h>
#include <limits>

namespace Numtools {

/// The numeric label with its properties published for stored layouts and Qt's property
/// system: Decimals, Mask, NumericType, UseRounding, Value, AutoSize and the OnChange event,
/// beside the edit's (Color, BorderStyle, Text) and the controls' shared ones.
class NUMTOOLS_EXPORT TNumLabel : public TCustomNumLabel {
    Q_OBJECT
    /// The decimals of the mask: TCustomNumLabel::Decimals(). An int to the property
    /// system, which Qt Designer can edit; a value outside the accessors' 0..65535 is
    /// refused, by a stored layout with an error.
    Q_PROPERTY(int Decimals READ StoredDecimals WRITE SetStoredDecimals NOTIFY DecimalsChanged)
    Q_CLASSINFO("Range.Decimals", "0 65535")
    /// The picture in locale form: TCustomNumLabel::Mask().
    Q_PROPERTY(QString Mask READ Mask WRITE WriteMask NOTIFY MaskChanged)
    /// A plain number, a currency amount or a percentage: TCustomNumLabel::NumericType().
    Q_PROPERTY(Numtools::TNumericType NumericType READ NumericType WRITE SetNumericType NOTIFY
                   NumericTypeChanged)
    /// Whether the whole-number conversions round: TCustomNumLabel::UseRounding().
    Q_PROPERTY(bool UseRounding READ UseRounding WRITE SetUseRounding NOTIFY UseRoundingChanged)
    /// Whether the height follows the font: TCustomEdit::AutoSize().
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    /// The value shown: TCustomNumLabel::Value(). Layouts store a double; the value itself
    /// is extended. Not-a-number is refused with a warning.
    Q_PROPERTY(double Value READ StoredValue WRITE WriteValue NOTIFY ValueChanged)
    /// The handler that runs whenever the shown text changes: TCustomEdit::OnChange().
    Q_PROPERTY(Numtools::TNotifyEvent OnChange READ OnChange WRITE SetOnChange)

public:
    /// A label as TCustomNumLabel makes it.
    using TCustomNumLabel::TCustomNumLabel;

private:
    // What the property system writes is refused with a warning, never with an exception.
    int StoredDecimals() const { return Decimals(); }
    void SetStoredDecimals(int V) {
        if (V < 0 || V > std::numeric_limits<quint16>::max())
            return WarnRefusedWrite(*this, "Decimals", V, QStringLiteral("outside 0..65535"));
        SetDecimals(static_cast<quint16>(V));
    }
    double StoredValue() const { return static_cast<double>(Value()); }
    void SetStoredValue(double V) { SetValue(V); }
    NUMTOOLS_PROPERTY_WRITER(Value, double, SetStoredValue)
    NUMTOOLS_PROPERTY_WRITER(Mask, QString, SetMask)
};

} // namespace Numtools
