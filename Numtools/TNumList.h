// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumberMask.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/PropertyWrite.h>
#include <Numtools/TCustomListBox.h>
#include <QAnyStringView>
#include <cstdint>
#include <limits>
#include <span>

namespace Numtools {

/// A list box that shows bytes, each formatted through the part of its mask before the
/// decimal separator. A new mask shows at the next ShowValues. Publishes Decimals, Mask,
/// Columns, Align and the OnClick event beside the list box's (Color, BorderStyle, Sorted,
/// Items) and the controls' shared ones.
class NUMTOOLS_EXPORT TNumList : public TCustomListBox {
    Q_OBJECT
    /// The decimals of the mask: Decimals(). An int to the property system, as the label's;
    /// a value outside the accessors' 0..65535 is refused, by a stored layout with an error.
    Q_PROPERTY(int Decimals READ StoredDecimals WRITE SetStoredDecimals NOTIFY DecimalsChanged)
    Q_CLASSINFO("Range.Decimals", "0 65535")
    /// The picture in locale form: Mask().
    Q_PROPERTY(QString Mask READ Mask WRITE SetMask NOTIFY MaskChanged)
    /// One column that scrolls down (0), or as many side by side: TCustomListBox::Columns().
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    /// Where the list sits in its parent: TControlProperties::Align().
    Q_PROPERTY(Numtools::ControlTypes::TAlign Align READ Align WRITE SetAlign)
    /// The handler that runs when the user chooses an item with the mouse or the keyboard:
    /// TCustomListBox::OnClick().
    Q_PROPERTY(Numtools::TNotifyEvent OnClick READ OnClick WRITE SetOnClick)

public:
    /// An empty list with the mask "0.00" (the point in locale form).
    explicit TNumList(QWidget* AOwner = nullptr);

    ///@{
    /// The picture in locale form; a new one shows at the next ShowValues.
    QString Mask() const { return FMask.Mask().Text(); }
    void SetMask(QAnyStringView NewMask);
    ///@}
    ///@{
    /// The decimals of the mask, kept in step with it; items never show them.
    quint16 Decimals() const { return FMask.Decimals(); }
    void SetDecimals(quint16 NewDecimals);
    ///@}

    /// Replaces the items with the formatted values, in the list box's order.
    void ShowValues(std::span<const std::uint8_t> values);

Q_SIGNALS:
    ///@{
    /// The property has a new value; MaskChanged and DecimalsChanged come together where
    /// one setter changes both.
    void MaskChanged();
    void DecimalsChanged();
    ///@}

private:
    /// Runs a writer of the mask, then announces what changed.
    template <typename Writer>
    void ChangeMask(Writer&& Write);
    // What the property system writes is refused with a warning, never with an exception.
    int StoredDecimals() const { return Decimals(); }
    void SetStoredDecimals(int V) {
        if (V < 0 || V > std::numeric_limits<quint16>::max())
            return WarnRefusedWrite(*this, "Decimals", V, QStringLiteral("outside 0..65535"));
        SetDecimals(static_cast<quint16>(V));
    }

    TNumberMask FMask;
};

} // namespace Numtools
