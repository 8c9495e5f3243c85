// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TComponentClasses.h>
#include <Numtools/TControlProperties.h>
#include <Numtools/TForm.h>
#include <Numtools/TLayoutReader.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

namespace Numtools {

namespace {

// A form that is a window reads as a window; Qt takes any other widget for a filler.
QAccessibleInterface* FormAccessible(const QString&, QObject* Object) {
    auto* form = qobject_cast<TForm*>(Object);
    if (!form || !form->isWindow())
        return nullptr;
    return new QAccessibleWidget(form, QAccessible::Window);
}

} // namespace

TForm::TForm(QWidget* AOwner)
    : QWidget(AOwner) {
    [[maybe_unused]] static const bool readable =
        (QAccessible::installFactory(FormAccessible), true);
    ControlTypes::ApplyColor(*this, QPalette::Window, FColor);
    setAutoFillBackground(true);
}

void TForm::SetColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    ControlTypes::ApplyColor(*this, QPalette::Window, Value);
    TControlProperties::ParentChanged(*this);
}

void TForm::SetShowHint(bool Value) {
    if (Value == FShowHint)
        return;
    FShowHint = Value;
    TControlProperties::ParentChanged(*this);
}

void TForm::SetAutoSize(bool Value) {
    FAutoSize = Value;
    if (isWindow()) {
        // A window that fits its controls gains nothing from a larger size.
        Qt::WindowFlags flags = windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        flags.setFlag(Qt::WindowMaximizeButtonHint, !Value);
        if (flags != windowFlags()) {
            // New flags hide a window: show it again.
            const bool shown = isVisible();
            setWindowFlags(flags);
            if (shown)
                show();
        }
    }
    if (Value) {
        FitToComponents();
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// The window manager is told the size as both the least and the most the window takes, so
// that it offers no resizing.
void TForm::FitToComponents() {
    QSize extent;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        extent = extent.expandedTo(QSize(place.right() + 1, place.bottom() + 1));
    }
    if (!extent.isEmpty())
        setFixedSize(ControlTypes::BoundedExtent(extent));
}

void TForm::MissingComponent(const char* Name, const QMetaObject& Class) const {
    throw ELayoutError(FLayoutName, 0,
                       QCoreApplication::translate("Numtools", "composant %1 de classe %2 absent")
                           .arg(QLatin1StringView(Name), TComponentClasses::ClassName(Class)));
}

void TForm::ReadLayout() {
    FLayoutName = TComponentClasses::ClassName(*metaObject()) + QStringLiteral(".layout");
    QFile file(QStringLiteral(":/layouts/") + FLayoutName);
    if (!file.open(QIODevice::ReadOnly))
        throw ELayoutError(FLayoutName, 0,
                           QCoreApplication::translate("Numtools", "disposition introuvable"));
    const TLayoutReader reader(FLayoutName, QString::fromUtf8(file.readAll()));
    const QList<QWidget*> tabOrder = reader.Read(*this);
    FTabOrder.clear();
    for (QWidget* control : tabOrder)
        FTabOrder.append(control);
    // Labels may have grown to their captions while the components were read.
    if (FAutoSize)
        FitToComponents();
}

QPoint TForm::FitOnScreen(const QRect& Frame, const QRect& Area) {
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        const int pushedBack = std::min(start, areaStart + areaLength - length);
        return std::max(pushedBack, areaStart);
    };
    return {fit(Frame.x(), Frame.width(), Area.x(), Area.width()),
            fit(Frame.y(), Frame.height(), Area.y(), Area.height())};
}

void TForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (FShown || Event->spontaneous())
        return;
    FShown = true;
    KeepOnScreen();
    // The first control in tab order that takes the focus has it when the window opens.
    for (QWidget* control : FTabOrder) {
        if (control && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

// A window manager adds its frame only once the window is mapped: the first activation
// checks the place again with the frame's real size.
bool TForm::event(QEvent* Event) {
    if (Event->type() == QEvent::WindowActivate && !FActivated) {
        FActivated = true;
        KeepOnScreen();
    }
    if (Event->type() == QEvent::WinIdChange && windowHandle())
        connect(windowHandle(), &QWindow::windowStateChanged, this, &TForm::WindowStateRequested,
                Qt::UniqueConnection);
    // Only once the display has let go of the maximised window: the size it asked holds
    // until then, and a Wayland compositor ends the program that commits another.
    if (Event->type() == QEvent::WindowStateChange && Event->spontaneous() && FAutoSize &&
        !(windowState() & Qt::WindowMaximized))
        FitToComponents();
    return QWidget::event(Event);
}

// The window's state changes here before the display answers a request: a Wayland
// compositor answers a maximised one with a size that the window must then take, and Qt
// would keep a window within its limits. A full-screen window may stay smaller than the
// screen, and keeps its size.
void TForm::WindowStateRequested(Qt::WindowState State) {
    if (FAutoSize && State == Qt::WindowMaximized) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::KeepOnScreen() {
    const QRect frame(pos(), frameGeometry().size());
    const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint place = FitOnScreen(frame, screen->availableGeometry());
    if (place != pos())
        move(place);
}

} // namespace Numtools
