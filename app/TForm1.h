// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/TForm.h>

namespace Numtools {
class TButton;
class TLabel;
class TMemo;
class TNumLabel;
class TNumList;
} // namespace Numtools
class TAnnouncement;

// The main window: the bet memo under "Votre pari", the "Tirage" button, the drawn numbers
// under "Tirage", and along the bottom the count of bet lines that hold a drawn number.
class TForm1 : public Numtools::TForm {
    Q_OBJECT

public:
    // Reads the window from its stored layout; throws ELayoutError.
    explicit TForm1(QWidget* AOwner = nullptr);

    Numtools::TLabel* Label1;
    Numtools::TLabel* Label2;
    Numtools::TNumList* nliTirage;
    Numtools::TButton* bnTirage;
    Numtools::TMemo* mePari;
    Numtools::TLabel* Label3;
    Numtools::TNumLabel* nlBons;
    Numtools::TLabel* Label4;

public slots:
    // Draws, lists the draw, then counts the bet lines that hold a drawn number. A bet line
    // that is not an integer ends the click after the draw is shown: the count stays.
    // Screen readers are told the draw as listed and the count, or the draw alone.
    void bnTirageClick(QObject* Sender);

private:
    TAnnouncement* FAnnouncement;
};
