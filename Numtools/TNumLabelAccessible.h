// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

namespace Numtools {

class TCustomNumLabel;

// What assistive technology reads of a numeric label: a static text whose value is the
// number it shows, never a dimmed edit. The label is disabled only so that it takes no
// focus; it is not greyed, so it is not reported disabled either. Its text is readable
// (not editable) through the text interface, as screen readers read a label's text.
class TNumLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TNumLabelAccessible(TCustomNumLabel* Label);

    // Installed once, by the first numeric label: gives this interface for every one.
    static QAccessibleInterface* Factory(const QString& ClassName, QObject* Object);

    QAccessible::State state() const override;
    QString text(QAccessible::Text T) const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    // The shown text, read only.
    void selection(int Index, int* StartOffset, int* EndOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;

private:
    QString Shown() const;
};

} // namespace Numtools
