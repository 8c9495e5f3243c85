// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "TListBoxModel.h"

#include <Numtools/TCustomListBox.h>
#include <Numtools/TextOrder.h>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

namespace Numtools {

TCustomListBox::TCustomListBox(QWidget* AOwner)
    : QListView(AOwner)
    , TControlProperties(static_cast<QWidget&>(*this))
    , FModel(new TListBoxModel(this)) {
    setModel(FModel);
    setEditTriggers(NoEditTriggers);
    // Every row is one line of the same font: the view lays out a long list at once.
    setUniformItemSizes(true);
    // A list box clips texts wider than itself, without an ellipsis; it scrolls only
    // through its rows.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
}

void TCustomListBox::Click() {
    Q_EMIT Clicked();
    FOnClick.Dispatch(this);
}

void TCustomListBox::keyPressEvent(QKeyEvent* Event) {
    // Arrows, pages, Home, End and typed first letters choose an item as a click does; a
    // key that leaves the current item where it is runs nothing.
    const QPersistentModelIndex before = currentIndex();
    QListView::keyPressEvent(Event);
    if (currentIndex() != before)
        Click();
}

void TCustomListBox::SetColumns(int Value) {
    Value = std::max(Value, 0);
    if (Value == FColumns)
        return;
    FColumns = Value;
    setWrapping(FColumns > 0);
    setHorizontalScrollBarPolicy(FColumns > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (FColumns == 0)
        setGridSize(QSize());
    UpdateColumns();
}

void TCustomListBox::UpdateColumns() {
    if (FColumns == 0)
        return;
    // One cell a row: as high as a row of the list, as wide as a column.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("0");
    const int rowHeight = itemDelegate()->sizeHint(option, QModelIndex()).height();
    setGridSize(QSize(std::max(viewport()->width() / FColumns, 1), rowHeight));
}

void TCustomListBox::mousePressEvent(QMouseEvent* Event) {
    FCurrentAtPress = currentIndex();
    FDoubleClick = false;
    QListView::mousePressEvent(Event);
}

void TCustomListBox::mouseDoubleClickEvent(QMouseEvent* Event) {
    FDoubleClick = true;
    QListView::mouseDoubleClickEvent(Event);
}

void TCustomListBox::mouseReleaseEvent(QMouseEvent* Event) {
    QListView::mouseReleaseEvent(Event);
    if (FDoubleClick)
        return;
    const bool onItem =
        Event->button() == Qt::LeftButton && indexAt(Event->position().toPoint()).isValid();
    if (onItem || currentIndex() != FCurrentAtPress)
        Click();
}

void TCustomListBox::resizeEvent(QResizeEvent* Event) {
    QListView::resizeEvent(Event);
    UpdateColumns();
}

void TCustomListBox::changeEvent(QEvent* Event) {
    QListView::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        UpdateColumns();
}

void TCustomListBox::SetBorderStyle(TBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    setFrameShape(Value == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TCustomListBox::SetSorted(bool Value) {
    if (Value == FSorted)
        return;
    FSorted = Value;
    if (FSorted)
        SetItems(Items());
    Q_EMIT SortedChanged();
}

const QStringList& TCustomListBox::Items() const {
    return FModel->Items();
}

void TCustomListBox::SetItems(QStringList Value) {
    if (FSorted && !std::is_sorted(Value.cbegin(), Value.cend(), TextLess))
        std::stable_sort(Value.begin(), Value.end(), TextLess);
    SetOrderedItems(std::move(Value));
}

void TCustomListBox::SetOrderedItems(QStringList Value) {
    FModel->Assign(std::move(Value));
}

qsizetype TCustomListBox::AddItem(const QString& Item) {
    const QStringList& items = Items();
    const qsizetype index =
        FSorted ? std::upper_bound(items.cbegin(), items.cend(), Item, TextLess) - items.cbegin()
                : items.size();
    FModel->Insert(index, Item);
    return index;
}

bool TCustomListBox::TextLess(const QString& A, const QString& B) {
    return Numtools::TextLess(A, B);
}

} // namespace Numtools
