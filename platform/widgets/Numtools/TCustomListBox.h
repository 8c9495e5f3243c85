// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/ControlTypes.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/TControlProperties.h>
#include <Numtools/TNotifyEvent.h>
#include <QListView>
#include <QStringList>

namespace Numtools {

class TListBoxModel;

/// The platform's list box on a QListView over a model of its own. Sorted keeps the items
/// in the list box's text order: case-insensitive, ties broken by the exact characters, so
/// texts compare as texts ("12" before "3"). Click runs when the user chooses an item: a
/// click on an item (also the one already chosen), a drag onto another, or a key that moves
/// the current item; changes made by code run nothing.
class NUMTOOLS_EXPORT TCustomListBox : public QListView, public TControlProperties {
    Q_OBJECT
    NUMTOOLS_CONTROL_PROPERTIES
    /// A single frame, or none: BorderStyle().
    Q_PROPERTY(
        Numtools::ControlTypes::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    /// Whether the items are kept in the text order: Sorted().
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted NOTIFY SortedChanged)
    /// The items' texts, in their order: Items().
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)

public:
    /// An empty, unsorted list with a single border.
    explicit TCustomListBox(QWidget* AOwner = nullptr);

    ///@{
    /// A single frame, or none.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    ///@}
    ///@{
    /// Whether the items are kept in the text order; switching it on sorts them.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    ///@}
    ///@{
    /// 0: one column that scrolls down. More: the items run down and on into the next
    /// column, each column the list's width divided by Columns, and the list scrolls sideways.
    int Columns() const { return FColumns; }
    void SetColumns(int Value);
    ///@}

    /// The items, in the order shown.
    const QStringList& Items() const;
    /// Replaces all items; sorted when Sorted is on.
    void SetItems(QStringList Value);
    /// Adds one item at its place in the text order, or at the end; returns its index.
    qsizetype AddItem(const QString& Item);
    /// Removes all items.
    void Clear() { SetItems({}); }

    /// The text order: whether A comes before B.
    static bool TextLess(const QString& A, const QString& B);

    /// Asks the platform to repaint the items.
    void Invalidate() { viewport()->update(); }

    ///@{
    /// The handler Click runs; descendants publish it.
    TNotifyEvent OnClick() const { return FOnClick; }
    void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }
    ///@}

Q_SIGNALS:
    /// The user has chosen an item with the mouse or the keyboard; emitted by Click before
    /// the handler runs.
    void Clicked();
    /// Sorted has a new value.
    void SortedChanged();

protected:
    /// Replaces all items with Value, which the caller has already put in the text order
    /// where Sorted is on: a descendant that makes its items in order saves the check.
    void SetOrderedItems(QStringList Value);

    /// Emits Clicked, then runs OnClick through the application's dispatch.
    virtual void Click();

    /// Runs Click when a key moves the current item.
    void keyPressEvent(QKeyEvent* Event) override;
    ///@{
    /// Run Click when a press and its release choose an item: a click on an item, also the
    /// one already chosen, or a drag onto another. The second click of a double click runs
    /// nothing more.
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    ///@}
    ///@{
    /// Fits the columns to the new width or font.
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    ///@}

private:
    void UpdateColumns();

    TListBoxModel* FModel;
    TBorderStyle FBorderStyle = bsSingle;
    bool FSorted = false;
    int FColumns = 0;
    QPersistentModelIndex FCurrentAtPress;
    bool FDoubleClick = false;
    TNotifyEvent FOnClick;
};

} // namespace Numtools
