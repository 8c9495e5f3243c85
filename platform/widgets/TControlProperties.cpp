// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TControlProperties.h>
#include <QEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QVariant>
#include <QWidget>

namespace Numtools {

namespace {

// Keeps an aligned control in its place: places the parent's aligned controls again when
// the parent is resized, or when the control is moved, resized, shown or hidden by code.
class TAlignWatch : public QObject {
public:
    explicit TAlignWatch(QWidget& Control)
        : QObject(&Control)
        , FControl(Control) {
        Control.installEventFilter(this);
        Watch(Control.parentWidget());
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        switch (Event->type()) {
        case QEvent::ParentChange:
            if (Watched == &FControl)
                Watch(FControl.parentWidget());
            break;
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (FParent)
                TControlProperties::AlignControls(*FParent);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Watch(QWidget* Parent) {
        if (FParent)
            FParent->removeEventFilter(this);
        FParent = Parent;
        if (FParent) {
            FParent->installEventFilter(this);
            TControlProperties::AlignControls(*FParent);
        }
    }

    QWidget& FControl;
    QPointer<QWidget> FParent;
};

} // namespace

TControlProperties::TControlProperties(QWidget& Control)
    : FControl(Control)
    , FOwnCursor(Control.cursor().shape())
    , FOwnCursorSet(Control.testAttribute(Qt::WA_SetCursor)) {
    TakeParentShowHint();
}

// The watch goes first: the widget's own destruction sends it events that would place
// the parent's controls, this one included, while it is half gone.
TControlProperties::~TControlProperties() {
    delete FAlignWatch;
}

void TControlProperties::SetColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    FParentColor = false;
    ControlTypes::ApplyColor(FControl, QPalette::Base, Value);
}

void TControlProperties::SetParentColor(bool Value) {
    if (Value == FParentColor)
        return;
    FParentColor = Value;
    TakeParentColor();
}

void TControlProperties::TakeParentColor() {
    const QWidget* parent = FControl.parentWidget();
    if (!FParentColor || !parent)
        return;
    const QVariant color = parent->property("Color");
    if (color.metaType() == QMetaType::fromType<TColor>()) {
        SetColor(color.value<TColor>());
    } else {
        // A parent of plain Qt: its background, as the control's.
        QPalette palette = FControl.palette();
        palette.setColor(QPalette::Base, parent->palette().color(parent->backgroundRole()));
        FControl.setPalette(palette);
    }
    FParentColor = true;
}

bool TControlProperties::ParentFont() const {
    return !FControl.testAttribute(Qt::WA_SetFont);
}

void TControlProperties::SetParentFont(bool Value) {
    if (Value == ParentFont())
        return;
    if (Value) {
        FControl.setFont(QFont());
        return;
    }
    QFont own = FControl.font();
    own.setResolveMask(QFont::AllPropertiesResolved);
    FControl.setFont(own);
}

bool TControlProperties::Visible() const {
    // A control never shown or hidden by code is visible: it shows with its parent.
    return !FControl.testAttribute(Qt::WA_WState_ExplicitShowHide) || !FControl.isHidden();
}

void TControlProperties::SetVisible(bool Value) {
    FControl.setVisible(Value);
}

void TControlProperties::SetHint(const QString& Value) {
    if (Value == FHint)
        return;
    FHint = Value;
    UpdateToolTip();
}

void TControlProperties::SetShowHint(bool Value) {
    if (Value == FShowHint)
        return;
    FShowHint = Value;
    FParentShowHint = false;
    UpdateToolTip();
}

void TControlProperties::SetParentShowHint(bool Value) {
    if (Value == FParentShowHint)
        return;
    FParentShowHint = Value;
    TakeParentShowHint();
}

void TControlProperties::TakeParentShowHint() {
    const QWidget* parent = FControl.parentWidget();
    if (!FParentShowHint || !parent)
        return;
    // A parent without ShowHint shows no hints.
    FShowHint = parent->property("ShowHint").toBool();
    UpdateToolTip();
}

void TControlProperties::UpdateToolTip() {
    FControl.setToolTip(FShowHint ? FHint : QString());
}

void TControlProperties::SetCursor(TCursor Value) {
    if (Value == FCursor)
        return;
    FCursor = Value;
    if (Value != crDefault)
        FControl.setCursor(ControlTypes::CursorShape(Value));
    else if (FOwnCursorSet)
        FControl.setCursor(FOwnCursor);
    else
        FControl.unsetCursor();
}

void TControlProperties::SetAlign(TAlign Value) {
    if (Value == FAlign)
        return;
    FAlign = Value;
    if (!FAlignWatch) {
        // It places the aligned controls as it starts.
        FAlignWatch = new TAlignWatch(FControl);
    } else if (QWidget* parent = FControl.parentWidget())
        AlignControls(*parent);
}

void TControlProperties::ParentChanged(QWidget& Parent) {
    for (QWidget* child : Parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* control = dynamic_cast<TControlProperties*>(child)) {
            control->TakeParentColor();
            control->TakeParentShowHint();
        }
    }
}

void TControlProperties::AlignControls(QWidget& Parent) {
    // Placing a control moves it, and its move would place its parent's controls again: each
    // parent is placed once at a time, while a control that is itself a parent of aligned
    // controls places its own in turn as it is resized.
    static QSet<const QWidget*> aligning;
    if (aligning.contains(&Parent))
        return;
    aligning.insert(&Parent);
    const auto done = qScopeGuard([&Parent] { aligning.remove(&Parent); });
    QRect rest = Parent.contentsRect();
    const QList<QWidget*> children = Parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const TAlign side : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (QWidget* child : children) {
            const auto* control = dynamic_cast<TControlProperties*>(child);
            if (!control || control->FAlign != side || !control->Visible())
                continue;
            const int w = child->width();
            const int h = child->height();
            switch (side) {
            case alTop:
                child->setGeometry(rest.left(), rest.top(), rest.width(), h);
                rest.setTop(rest.top() + h);
                break;
            case alBottom:
                child->setGeometry(rest.left(), rest.bottom() + 1 - h, rest.width(), h);
                rest.setBottom(rest.bottom() - h);
                break;
            case alLeft:
                child->setGeometry(rest.left(), rest.top(), w, rest.height());
                rest.setLeft(rest.left() + w);
                break;
            case alRight:
                child->setGeometry(rest.right() + 1 - w, rest.top(), w, rest.height());
                rest.setRight(rest.right() - w);
                break;
            default:
                child->setGeometry(rest);
                break;
            }
        }
    }
}

} // namespace Numtools
