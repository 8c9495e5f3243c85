// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/ControlTypes.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/TComponentName.h>
#include <QPalette>
#include <QString>

class QObject;
class QWidget;

/// The published properties of TControlProperties, for the Q_OBJECT section of a class
/// derived from it. Those kept without effect are hidden from Qt Designer (DESIGNABLE
/// false) and still written by stored layouts.
#define NUMTOOLS_CONTROL_PROPERTIES                                                                \
    Q_PROPERTY(Numtools::ControlTypes::TColor Color READ Color WRITE SetColor)                     \
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)                             \
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)                                \
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)                                         \
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)                                               \
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)                                      \
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)                    \
    Q_PROPERTY(qintptr Tag READ Tag WRITE SetTag)                                                  \
    Q_PROPERTY(Numtools::ControlTypes::TCursor Cursor READ Cursor WRITE SetCursor)                 \
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D DESIGNABLE false)                              \
    Q_PROPERTY(bool ParentCtl3D READ ParentCtl3D WRITE SetParentCtl3D DESIGNABLE false)            \
    Q_PROPERTY(Numtools::ControlTypes::TCursor DragCursor READ DragCursor WRITE SetDragCursor      \
                   DESIGNABLE false)                                                               \
    Q_PROPERTY(Numtools::ControlTypes::TDragMode DragMode READ DragMode WRITE SetDragMode          \
                   DESIGNABLE false)                                                               \
    Q_PROPERTY(Numtools::ControlTypes::THelpType HelpType READ HelpType WRITE SetHelpType          \
                   DESIGNABLE false)                                                               \
    Q_PROPERTY(QString HelpKeyword READ HelpKeyword WRITE SetHelpKeyword DESIGNABLE false)         \
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext DESIGNABLE false)             \
    Q_PROPERTY(                                                                                    \
        Numtools::TComponentName PopupMenu READ PopupMenu WRITE SetPopupMenu DESIGNABLE false)

namespace Numtools {

/// The published properties that the layer's controls share, for a control made on a Qt
/// widget: its second base class, beside the widget. Color fills the palette's Base role;
/// the tool tip is Hint while ShowHint is on; ParentColor, ParentFont and ParentShowHint
/// take the parent's; Align places the control in its parent. Ctl3D, ParentCtl3D, DragCursor,
/// DragMode, HelpType, HelpKeyword, HelpContext and PopupMenu have no counterpart here:
/// they are kept, without effect, so that layouts that carry them load.
class NUMTOOLS_EXPORT TControlProperties {
public:
    ///@{
    /// The control's background; a new colour ends ParentColor.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    ///@}
    ///@{
    /// On: the parent's Color now and whenever the parent's changes.
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    ///@}
    ///@{
    /// Whether the control follows its parent's font: on until a font of its own is set.
    /// Switching it on drops the control's own font; off keeps the font it has as its own.
    bool ParentFont() const;
    void SetParentFont(bool Value);
    ///@}
    ///@{
    /// The control's own visibility: a visible control shows when its parent does.
    bool Visible() const;
    void SetVisible(bool Value);
    ///@}

    ///@{
    /// The text of the tool tip.
    QString Hint() const { return FHint; }
    void SetHint(const QString& Value);
    ///@}
    ///@{
    /// Whether Hint shows as the tool tip; a new value ends ParentShowHint.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    ///@}
    ///@{
    /// On: the parent's ShowHint now and whenever the parent's changes.
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    ///@}

    ///@{
    /// An integer for the program's own use.
    qintptr Tag() const { return FTag; }
    void SetTag(qintptr Value) { FTag = Value; }
    ///@}
    ///@{
    /// The mouse pointer over the control.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    ///@}
    ///@{
    /// Where the control sits in its parent; see AlignControls.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    ///@}

    ///@{
    /// Kept without effect.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value) { FCtl3D = Value; }
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool Value) { FParentCtl3D = Value; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    THelpType HelpType() const { return FHelpType; }
    void SetHelpType(THelpType Value) { FHelpType = Value; }
    QString HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const QString& Value) { FHelpKeyword = Value; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value) { FHelpContext = Value; }
    TComponentName PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(const TComponentName& Value) { FPopupMenu = Value; }
    ///@}

    /// Parent's Color or ShowHint has changed: its controls that follow it take it again.
    static void ParentChanged(QWidget& Parent);
    /// Places Parent's aligned controls: the top ones first, then the bottom, left and right
    /// ones, each in what is left, and the client ones over the rest.
    static void AlignControls(QWidget& Parent);

protected:
    /// Control is the widget this object is the second base of.
    explicit TControlProperties(QWidget& Control);
    /// Virtual, so that a control is found from its widget with dynamic_cast.
    virtual ~TControlProperties();
    ///@{
    /// Bound to one widget: never copied.
    TControlProperties(const TControlProperties&) = delete;
    TControlProperties& operator=(const TControlProperties&) = delete;
    ///@}

private:
    void TakeParentColor();
    void TakeParentShowHint();
    void UpdateToolTip();

    QWidget& FControl;
    TColor FColor = clWindow;
    bool FParentColor = false;
    QString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    qintptr FTag = 0;
    TCursor FCursor = crDefault;
    /// The pointer the widget class gives, for crDefault.
    Qt::CursorShape FOwnCursor;
    bool FOwnCursorSet;
    TAlign FAlign = alNone;
    QObject* FAlignWatch = nullptr; // a child of the control, made by the first SetAlign
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    TCursor FDragCursor = crDrag;
    TDragMode FDragMode = dmManual;
    THelpType FHelpType = htContext;
    QString FHelpKeyword;
    int FHelpContext = 0;
    TComponentName FPopupMenu;
};

} // namespace Numtools
