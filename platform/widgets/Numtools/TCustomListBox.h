#pragma once

#include <Numtools/ControlTypes.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/TNotifyEvent.h>
#include <QListView>
#include <QStringList>

namespace Numtools {

class TListBoxModel;

// The platform's list box on a QListView over a model of its own. Sorted keeps the items
// in the list box's text order: case-insensitive, ties broken by the exact characters, so
// texts compare as texts ("12" before "3"). Click runs when the user clicks an item or
// moves the current item with the keyboard; changes made by code run nothing.
class NUMTOOLS_EXPORT TCustomListBox : public QListView {
    Q_OBJECT
    Q_PROPERTY(Numtools::ControlTypes::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(
        Numtools::ControlTypes::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)

public:
    explicit TCustomListBox(QWidget* AOwner = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);

    const QStringList& Items() const;
    // Replaces all items; sorted when Sorted is on.
    void SetItems(QStringList Value);
    // Adds one item at its place in the text order, or at the end; returns its index.
    qsizetype AddItem(const QString& Item);
    void Clear() { SetItems({}); }

    static bool TextLess(const QString& A, const QString& B);

    void Invalidate() { viewport()->update(); }

    // The handler Click runs; descendants publish it.
    TNotifyEvent OnClick() const { return FOnClick; }
    void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }

signals:
    // The user has clicked an item or chosen another with the keyboard; emitted by Click
    // before the handler runs.
    void Clicked();

protected:
    // Emits Clicked, then runs OnClick through the application's dispatch.
    virtual void Click();

    void keyPressEvent(QKeyEvent* Event) override;

private:
    TListBoxModel* FModel;
    TColor FColor = clWindow;
    TBorderStyle FBorderStyle = bsSingle;
    bool FSorted = false;
    TNotifyEvent FOnClick;
};

} // namespace Numtools
