// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "GalleryWindow.h"

#include <Numtools/LocaleSettings.h>
#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMetaEnum>
#include <QVBoxLayout>
#include <array>
#include <cstdint>

using Numtools::TNumericType;

namespace {

// Masks are written here with "." as their decimal point: the controls store them in
// locale form, so each is set again whenever the locale changes.
struct LabelRow {
    const char* mask;
    double value;
};

constexpr LabelRow LabelRows[] = {
    {"0", 7.5},
    {"0.00", 0.125},
    {"#,##0.00", 1234.5},
    {"0.000E+00", 0.000123456},
    {"#,##0.00;(#,##0.00)", -1234.5},
};

constexpr std::array NumericTypes = {Numtools::ntGeneral, Numtools::ntCurrency,
                                     Numtools::ntPercentage};

struct ListColumn {
    const char* mask;
    bool sorted;
};

// The list shows each byte through the part of its mask before the decimal point.
constexpr ListColumn ListColumns[] = {
    {"0", true},
    {"000", true},
    {"0.00", false},
    {"'No '00", false},
};

constexpr std::uint8_t DrawnNumbers[] = {7, 12, 3, 49, 23, 200};

} // namespace

GalleryWindow::GalleryWindow(QWidget* parent)
    : QWidget(parent)
    , FLocales(new QComboBox)
    , FSettings(new QLabel) {
    setWindowTitle(tr("Numtools gallery"));

    // The locales to switch between; the first entry is the user's own.
    FLocales->setObjectName(QStringLiteral("locales"));
    FLocales->addItem(tr("System (%1)").arg(QLocale::system().name()));
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::German, QLocale::Switzerland)}) {
        FLocales->addItem(
            QStringLiteral("%1 (%2)").arg(QLocale::languageToString(locale.language()),
                                          QLocale::territoryToString(locale.territory())),
            locale.name());
    }
    auto* top = new QFormLayout;
    top->addRow(tr("&Locale:"), FLocales);
    top->addRow(tr("Settings:"), FSettings);

    // The labels: one row for each mask, one column for each numeric type.
    auto* labels = new QGroupBox(tr("TNumLabel: masks and numeric types"));
    auto* grid = new QGridLayout(labels);
    grid->addWidget(new QLabel(tr("Stored mask")), 0, 0);
    grid->addWidget(new QLabel(tr("Value")), 0, 1);
    for (std::size_t column = 0; column < NumericTypes.size(); ++column)
        grid->addWidget(new QLabel(QString::fromLatin1(
                            QMetaEnum::fromType<TNumericType>().valueToKey(NumericTypes[column]))),
                        0, int(column) + 2);
    int row = 1;
    for (const LabelRow& r : LabelRows) {
        FMaskCaptions.append(new QLabel);
        grid->addWidget(FMaskCaptions.last(), row, 0);
        FValueCaptions.append(new QLabel);
        FValueCaptions.last()->setObjectName(QStringLiteral("value%1").arg(row));
        grid->addWidget(FValueCaptions.last(), row, 1);
        for (std::size_t column = 0; column < NumericTypes.size(); ++column) {
            auto* label = new Numtools::TNumLabel(labels);
            label->setMinimumWidth(110);
            label->SetNumericType(NumericTypes[column]);
            label->SetValue(r.value);
            grid->addWidget(label, row, int(column) + 2);
            FLabels.append(label);
        }
        ++row;
    }
    // Two lines of its own: a word-wrapped label would get the height of one line where
    // the window is narrow, as layouts do not give a label the height for its width.
    auto* note = new QLabel(tr("Where the decimal separator is “,”, the first “,” of a mask is its "
                               "decimal point:\na thousand separator cannot stand before it."));
    note->setObjectName(QStringLiteral("note"));
    grid->addWidget(note, row, 0, 1, grid->columnCount());
    FNote = note;

    // The lists: the same bytes through different masks, sorted as texts or as drawn.
    auto* lists = new QGroupBox(tr("TNumList: the same bytes through each mask"));
    auto* listRow = new QHBoxLayout(lists);
    for (const ListColumn& c : ListColumns) {
        auto* column = new QVBoxLayout;
        FMaskCaptions.append(new QLabel);
        column->addWidget(FMaskCaptions.last());
        auto* list = new Numtools::TNumList(lists);
        list->SetSorted(c.sorted);
        list->setMinimumHeight(120);
        column->addWidget(list);
        listRow->addLayout(column);
        FLists.append(list);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(labels);
    layout->addWidget(lists);

    connect(FLocales, &QComboBox::currentIndexChanged, this, &GalleryWindow::UseLocale);
    ShowNumbers();
}

bool GalleryWindow::SelectLocale(const QString& name) {
    const int index = FLocales->findData(name);
    if (index < 0)
        return false;
    FLocales->setCurrentIndex(index);
    return true;
}

void GalleryWindow::UseLocale(int index) {
    const QString name = FLocales->itemData(index).toString();
    // The controls read the process-wide settings at every use: replace them, then
    // format again. The user's own locale is read as on a locale change of the desktop.
    if (name.isEmpty())
        Numtools::ReadLocaleSettings();
    else
        Numtools::SetLocaleSettings(Numtools::FormatSettingsOf(QLocale(name)));
    ShowNumbers();
}

void GalleryWindow::ShowNumbers() {
    const Numtools::FormatSettings settings = Numtools::LocaleSettings();
    FSettings->setText(tr("decimal separator “%1”, thousand separator “%2”, currency “%3”")
                           .arg(settings.DecimalSeparator)
                           .arg(settings.ThousandSeparator)
                           .arg(settings.CurrencyString));

    // SetMask stores a mask in the locale form of the moment and ignores the text it
    // already holds: clear it first, so that each mask is stored for the new separator.
    const auto setMask = [](auto* control, const char* mask) {
        control->SetMask(QString());
        control->SetMask(QString::fromUtf8(mask));
    };
    for (qsizetype i = 0; i < FLabels.size(); ++i)
        setMask(FLabels[i], LabelRows[i / qsizetype(NumericTypes.size())].mask);
    for (qsizetype i = 0; i < FLists.size(); ++i) {
        setMask(FLists[i], ListColumns[i].mask);
        FLists[i]->ShowValues(DrawnNumbers);
    }

    // Each row's value as written, with the locale's decimal separator.
    for (qsizetype i = 0; i < FValueCaptions.size(); ++i)
        FValueCaptions[i]->setText(
            QString::number(LabelRows[i].value, 'g', 10).replace(u'.', settings.DecimalSeparator));

    // Captions: each row's mask as its labels store it, then each list's.
    qsizetype caption = 0;
    for (qsizetype i = 0; i < FLabels.size(); i += qsizetype(NumericTypes.size()))
        FMaskCaptions[caption++]->setText(FLabels[i]->Mask());
    for (qsizetype i = 0; i < FLists.size(); ++i)
        FMaskCaptions[caption++]->setText(FLists[i]->Mask() +
                                          (ListColumns[i].sorted ? tr(", sorted") : QString()));
}
