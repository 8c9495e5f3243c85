// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "NumberListModel.h"

#include "LocaleWatch.h"
#include "UserWarning.h"

#include <Numtools/TextOrder.h>
#include <Numtools/WholeValueTexts.h>
#include <QGuiApplication>
#include <QStyleHints>
#include <QtQml/qqmlinfo.h>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace Numtools {

// Turns a list of whole numbers into formatted strings for a QML view. setValues checks the input
// and formats it through FMask, setSorted reorders the strings already there, and both hand the
// result to Show, which replaces FTexts inside a model reset. The mask setters leave FTexts alone.
NumberListModel::NumberListModel(QObject* parent)
    : QAbstractListModel(parent) {
    LocaleWatch::Instance();
}

void NumberListModel::setMask(const QString& mask) {
    // Read before and after the write, since a new mask can bring another number of decimals.
    const int decimals = this->decimals();
    if (!FMask.SetMask(mask))
        return;
    emit maskChanged();
    if (decimals != this->decimals())
        emit decimalsChanged();
}

void NumberListModel::setDecimals(int decimals) {
    if (decimals < 0 || decimals > std::numeric_limits<quint16>::max()) {
        UserWarning(this) << "decimals must lie in 0..65535, not " << decimals;
        return;
    }
    const int before = this->decimals();
    if (FMask.SetDecimals(static_cast<quint16>(decimals)) == TNumberMask::TChange::Mask)
        emit maskChanged();
    if (before != this->decimals())
        emit decimalsChanged();
}

void NumberListModel::setSorted(bool sorted) {
    if (sorted == FSorted)
        return;
    FSorted = sorted;
    emit sortedChanged();
    // Switching off leaves the sorted order until setValues runs again. The sort works on a copy
    // because FTexts may change only inside the reset in Show.
    if (FSorted && !std::is_sorted(FTexts.cbegin(), FTexts.cend(), TextLess)) {
        QStringList texts = FTexts;
        std::stable_sort(texts.begin(), texts.end(), TextLess);
        Show(std::move(texts));
    }
}

void NumberListModel::setValues(const QList<int>& values) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(values.size()));
    // Every value is checked before a member changes: with 3, 300 the loop returns at 300 and the
    // earlier list stays.
    for (const int v : values) {
        if (v < 0 || v > 255) {
            UserWarning(this) << "values must lie in 0..255, not " << v;
            return;
        }
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    FValues = values;
    Show(WholeValueTexts(FMask, bytes, FSorted));
    emit valuesChanged();
}

void NumberListModel::Show(QStringList texts) {
    // One reset, so that the view lays out once however many items there are.
    beginResetModel();
    FTexts = std::move(texts);
    endResetModel();
    emit textsChanged();
}

bool NumberListModel::choosesByClick(int index) {
    // The view sees both clicks of a double click as clicks.
    const bool second =
        index == FClickedIndex && FSinceClick.isValid() &&
        FSinceClick.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
    FClickedIndex = index;
    // A pair uses up the timer, so a third fast click starts anew: with an interval of 400 ms,
    // clicks on one item at 0, 200 and 300 ms give true, false, true.
    if (second)
        FSinceClick.invalidate();
    else
        FSinceClick.start();
    return !second;
}

int NumberListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is an item, which has no rows.
    return parent.isValid() ? 0 : count();
}

QVariant NumberListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= FTexts.size() || role != Qt::DisplayRole)
        return {};
    return FTexts.at(index.row());
}

QHash<int, QByteArray> NumberListModel::roleNames() const {
    return {{Qt::DisplayRole, "display"}};
}

} // namespace Numtools
