// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace Numtools {

// The items of a list box: plain texts, one row each, read-only for the view.
class TListBoxModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList& Items() const { return FItems; }
    // Replaces every item in one reset, so that a view lays out once.
    void Assign(QStringList Items);
    void Insert(qsizetype Index, const QString& Item);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList FItems;
};

} // namespace Numtools
