// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "TListBoxModel.h"

namespace Numtools {

void TListBoxModel::Assign(QStringList Items) {
    beginResetModel();
    FItems = std::move(Items);
    endResetModel();
}

// Index must lie in 0..FItems.size(), where the size itself appends. The row is announced before
// the list changes, as Qt requires: with three items, Insert(3, Item) announces row 3, and
// rowCount() then goes from 3 to 4.
void TListBoxModel::Insert(qsizetype Index, const QString& Item) {
    const int row = static_cast<int>(Index);
    beginInsertRows({}, row, row);
    FItems.insert(Index, Item);
    endInsertRows();
}

int TListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FItems.size());
}

QVariant TListBoxModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= FItems.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return FItems.at(index.row());
}

} // namespace Numtools
