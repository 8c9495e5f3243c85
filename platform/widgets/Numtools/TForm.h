// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/ControlTypes.h>
#include <Numtools/ELayoutError.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/TComponentClasses.h>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace Numtools {

/// A window whose components come from its stored layout, the text resource named after
/// the form's class (":/layouts/TForm1.layout"). It opens at its stored place when the
/// whole window fits on the screen there, and otherwise moves just enough to be on it.
class NUMTOOLS_EXPORT TForm : public QWidget {
    Q_OBJECT
    /// The window's title (QWidget::windowTitle).
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    /// The client area's colour: Color().
    Q_PROPERTY(Numtools::ControlTypes::TColor Color READ Color WRITE SetColor)
    /// Whether the client area fits the components: AutoSize().
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    /// Whether the components show their tool tips: ShowHint().
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    /// The design resolution the stored positions are in. The layout records it and the
    /// character height of the form's font there; the form takes pixels as they are.
    Q_PROPERTY(int PixelsPerInch MEMBER FPixelsPerInch)
    /// The character height of the form's font at the design resolution; recorded only.
    Q_PROPERTY(int TextHeight MEMBER FTextHeight)
    /// A flag that layouts carry; recorded only.
    Q_PROPERTY(bool OldCreateOrder MEMBER FOldCreateOrder)

public:
    /// An empty window in clBtnFace; the derived form reads its layout.
    explicit TForm(QWidget* AOwner = nullptr);

    ///@{
    /// The window's background, which controls with ParentColor take.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    ///@}
    ///@{
    /// Fits the client area to the extent of the components, up to ControlTypes::MaxExtent
    /// each way, and keeps it there: the window can be neither resized nor maximised. Where
    /// it is maximised all the same (a title bar's button that ignores the window's limits,
    /// or code), it takes the size that the display asks, the components in their places,
    /// and its own size again once the display has restored it; full-screen, it keeps it.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    ///@}
    ///@{
    /// Whether the controls that follow the form's ShowHint show their hints; off at first.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    ///@}

    /// The place that keeps Frame whole on Area, moved as little as possible.
    static QPoint FitOnScreen(const QRect& Frame, const QRect& Area);

protected:
    /// Creates the components from the layout of the form's class; the derived form's
    /// constructor calls it. Throws ELayoutError.
    void ReadLayout();

    /// A component the layout must have created; raises ELayoutError when it has none.
    template <class T>
    T* Component(const char* Name) const {
        T* found = findChild<T*>(QLatin1StringView(Name), Qt::FindDirectChildrenOnly);
        if (!found)
            MissingComponent(Name, T::staticMetaObject);
        return found;
    }

    /// On the first show: keeps the window on the screen and focuses the first control in
    /// tab order that takes the focus.
    void showEvent(QShowEvent* Event) override;
    /// On the first activation, once the window manager has placed the frame: keeps the
    /// window on the screen again. Follows the window's state (see AutoSize()).
    bool event(QEvent* Event) override;

private:
    /// Raises ELayoutError for a component that Component() did not find; out of line, so
    /// that a host built without exceptions can include this header.
    [[noreturn]] void MissingComponent(const char* Name, const QMetaObject& Class) const;
    void FitToComponents();
    void KeepOnScreen();
    void WindowStateRequested(Qt::WindowState State);

    QString FLayoutName;
    QList<QPointer<QWidget>> FTabOrder;
    TColor FColor = clBtnFace;
    bool FAutoSize = false;
    bool FShowHint = false;
    bool FShown = false;
    bool FActivated = false;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FOldCreateOrder = false;
};

} // namespace Numtools
