// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLocale;

namespace Numtools {
class TNumLabel;
class TNumList;
} // namespace Numtools

// A window that shows the number controls with several masks and numeric types, and
// formats them again in the locale picked from its combo box.
class GalleryWindow : public QWidget {
    Q_OBJECT

public:
    explicit GalleryWindow(QWidget* parent = nullptr);

    // Picks a locale by name ("fr_FR"), as a user would in the combo box; false when the
    // gallery does not offer it.
    bool SelectLocale(const QString& name);

private:
    void UseLocale(int index);
    void ShowNumbers();

    QComboBox* FLocales;
    QLabel* FSettings;
    // The stored masks: one caption for each row of labels, then one for each list.
    QList<QLabel*> FMaskCaptions;
    QList<QLabel*> FValueCaptions;
    QLabel* FNote = nullptr;
    QList<Numtools::TNumLabel*> FLabels;
    QList<Numtools::TNumList*> FLists;
};
