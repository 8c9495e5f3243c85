// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "TAnnouncement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A notification whose name is its text: screen readers speak a notification that shows.
class TAnnouncementAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncementAccessible(TAnnouncement* Announcement)
        : QAccessibleWidget(Announcement, QAccessible::Notification) {}

    QString text(QAccessible::Text T) const override {
        if (T == QAccessible::Name)
            return static_cast<const TAnnouncement*>(object())->Text();
        return QAccessibleWidget::text(T);
    }
};

QAccessibleInterface* AnnouncementAccessible(const QString&, QObject* Object) {
    if (auto* announcement = qobject_cast<TAnnouncement*>(Object))
        return new TAnnouncementAccessible(announcement);
    return nullptr;
}

} // namespace

TAnnouncement::TAnnouncement(QWidget* Parent)
    : QWidget(Parent) {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(AnnouncementAccessible), true);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    // Nothing to show before the first text.
    hide();
}

void TAnnouncement::Announce(const QString& Text) {
    FText = Text;
    // Shown again, so that the text is told even when it is the same as last time.
    hide();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
}
