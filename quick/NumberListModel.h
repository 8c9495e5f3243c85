// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumberMask.h>
#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Numtools {

// The number list's items for QML: the bytes it was given, each formatted through the part
// of the mask before its decimal separator, in the text order when sorted. A new mask shows
// at the next values, as in the widget. One row for each item, its text as "display".
class NumberListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mask READ mask WRITE setMask NOTIFY maskChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(bool sorted READ sorted WRITE setSorted NOTIFY sortedChanged)
    Q_PROPERTY(QList<int> values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QStringList texts READ texts NOTIFY textsChanged)
    Q_PROPERTY(int count READ count NOTIFY textsChanged)

public:
    explicit NumberListModel(QObject* parent = nullptr);

    QString mask() const { return FMask.Mask().Text(); }
    void setMask(const QString& mask);
    int decimals() const { return FMask.Decimals(); }
    void setDecimals(int decimals);
    bool sorted() const { return FSorted; }
    // Switching it on sorts the items shown.
    void setSorted(bool sorted);
    QList<int> values() const { return FValues; }
    // Replaces the items; values outside 0..255 leave everything as it was, with a warning.
    void setValues(const QList<int>& values);
    const QStringList& texts() const { return FTexts; }
    int count() const { return static_cast<int>(FTexts.size()); }

    // Whether a click on this item chooses it: not the second click of a double click.
    Q_INVOKABLE bool choosesByClick(int index);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void maskChanged();
    void decimalsChanged();
    void sortedChanged();
    void valuesChanged();
    void textsChanged();

private:
    void Show(QStringList texts);

    TNumberMask FMask;
    bool FSorted = false;
    QList<int> FValues;
    QStringList FTexts;
    QElapsedTimer FSinceClick;
    int FClickedIndex = -1;
};

} // namespace Numtools
