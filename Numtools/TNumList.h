#pragma once

#include <Numtools/NumberMask.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/TCustomListBox.h>
#include <cstdint>
#include <span>

namespace Numtools {

// A list box that shows bytes, each formatted through the part of its mask before the
// decimal separator. A new mask shows at the next ShowValues.
class NUMTOOLS_EXPORT TNumList : public TCustomListBox {
    Q_OBJECT
    Q_PROPERTY(quint16 Decimals READ Decimals WRITE SetDecimals)
    Q_PROPERTY(QString Mask READ Mask WRITE SetMask)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(Numtools::ControlTypes::TAlign Align READ Align WRITE SetAlign)
    // Runs when the user clicks an item or chooses another with the keyboard.
    Q_PROPERTY(Numtools::TNotifyEvent OnClick READ OnClick WRITE SetOnClick)

public:
    explicit TNumList(QWidget* AOwner = nullptr);

    QString Mask() const { return FMask.Mask().Text(); }
    void SetMask(const QString& NewMask);
    quint16 Decimals() const { return FMask.Decimals(); }
    void SetDecimals(quint16 NewDecimals);

    // Replaces the items with the formatted values, in the list box's order.
    void ShowValues(std::span<const std::uint8_t> values);

private:
    TNumberMask FMask;
};

} // namespace Numtools
