// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <Numtools/TCustomNumLabel.h>

namespace Numtools {

/// The numeric label with its properties published for stored layouts and Qt's property
/// system: Decimals, Mask, NumericType, UseRounding, Value, AutoSize and the OnChange event,
/// beside the edit's (Color, BorderStyle, Text) and the controls' shared ones.
class NUMTOOLS_EXPORT TNumLabel : public TCustomNumLabel {
    Q_OBJECT
    Q_PROPERTY(quint16 Decimals READ Decimals WRITE SetDecimals)
    Q_PROPERTY(QString Mask READ Mask WRITE SetMask)
    Q_PROPERTY(Numtools::TNumericType NumericType READ NumericType WRITE SetNumericType)
    Q_PROPERTY(bool UseRounding READ UseRounding WRITE SetUseRounding)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    // Layouts store a double; the value itself is extended.
    Q_PROPERTY(double Value READ StoredValue WRITE SetStoredValue)
    // Runs whenever the shown text changes.
    Q_PROPERTY(Numtools::TNotifyEvent OnChange READ OnChange WRITE SetOnChange)

public:
    /// A label as TCustomNumLabel makes it.
    using TCustomNumLabel::TCustomNumLabel;

private:
    double StoredValue() const { return static_cast<double>(Value()); }
    void SetStoredValue(double V) { SetValue(V); }
};

} // namespace Numtools
