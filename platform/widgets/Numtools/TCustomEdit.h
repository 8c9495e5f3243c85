// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/ControlTypes.h>
#include <Numtools/Messages.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/TControlProperties.h>
#include <Numtools/TNotifyEvent.h>
#include <QLineEdit>

namespace Numtools {

/// The platform's single-line edit on QLineEdit. Focus and paint events reach the message
/// handlers CMEnter, CMExit and WMPaint; their inherited handling is QLineEdit's own.
/// Every change of the text, by code or by typing, runs Change; assigning the text it
/// already has changes nothing and runs nothing.
class NUMTOOLS_EXPORT TCustomEdit : public QLineEdit, public TControlProperties {
    Q_OBJECT
    NUMTOOLS_CONTROL_PROPERTIES
    /// A single frame, or none: BorderStyle().
    Q_PROPERTY(
        Numtools::ControlTypes::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    /// The text: Text().
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    /// An empty edit with a single border.
    explicit TCustomEdit(QWidget* AOwner = nullptr);

    ///@{
    /// A single frame, or none.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    ///@}
    ///@{
    /// The text; setting a different one runs Change.
    QString Text() const { return text(); }
    void SetText(const QString& Value) { setText(Value); }
    ///@}
    ///@{
    /// With a single border, the height follows the font: its character height with four
    /// pixels above and below for the frame and the inset, set again whenever the font
    /// changes.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    ///@}
    ///@{
    /// Selects the whole text when the control receives the focus.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    ///@}

    /// Asks the platform to repaint the control.
    void Invalidate() { update(); }

    ///@{
    /// The handler Change runs; descendants publish it.
    TNotifyEvent OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    ///@}

Q_SIGNALS:
    /// The text has changed; emitted by Change before the handler runs.
    void Changed();

protected:
    /// Emits Changed, then runs OnChange through the application's dispatch.
    virtual void Change();

    /// The control receives the focus: QLineEdit's own handling, then AutoSelect.
    virtual void CMEnter(TMessage& Message);
    /// The focus leaves: QLineEdit's own handling.
    virtual void CMExit(TMessage& Message);
    /// QLineEdit's own painting.
    virtual void WMPaint(TMessage& Message);

    ///@{
    /// Qt's focus and paint events, handed to CMEnter, CMExit and WMPaint.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    ///@}
    /// Sets the height again when the font changes, with AutoSize on.
    void changeEvent(QEvent* Event) override;

private:
    void AdjustHeight();

    TBorderStyle FBorderStyle = bsSingle;
    bool FAutoSelect = true;
    bool FAutoSize = true;
    TNotifyEvent FOnChange;
};

} // namespace Numtools
