#pragma once

#include <Numtools/ControlTypes.h>
#include <Numtools/Messages.h>
#include <Numtools/NumtoolsExport.h>
#include <QLineEdit>

namespace Numtools {

// The platform's single-line edit on QLineEdit. Focus and paint events reach the message
// handlers CMEnter, CMExit and WMPaint; their inherited handling is QLineEdit's own.
class NUMTOOLS_EXPORT TCustomEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(Numtools::ControlTypes::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(
        Numtools::ControlTypes::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TCustomEdit(QWidget* AOwner = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    QString Text() const { return text(); }
    void SetText(const QString& Value) { setText(Value); }
    // Selects the whole text when the control receives the focus.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }

    // Asks the platform to repaint the control.
    void Invalidate() { update(); }

protected:
    virtual void CMEnter(TMessage& Message);
    virtual void CMExit(TMessage& Message);
    virtual void WMPaint(TMessage& Message);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TColor FColor = clWindow;
    TBorderStyle FBorderStyle = bsSingle;
    bool FAutoSelect = true;
};

} // namespace Numtools
