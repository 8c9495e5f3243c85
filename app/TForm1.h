#pragma once

#include "TForm.h"

class TButton;
class TLabel;
class TMemo;
class TNumLabel;
class TNumList;

// The main window: the bet memo under "Votre pari", the "Tirage" button, the drawn numbers
// under "Tirage", and along the bottom the count of bet lines that hold a drawn number.
class TForm1 : public TForm {
    Q_OBJECT

public:
    // Reads the window from its stored layout; throws ELayoutError.
    explicit TForm1(QWidget* AOwner = nullptr);

    TLabel* Label1;
    TLabel* Label2;
    TNumList* nliTirage;
    TButton* bnTirage;
    TMemo* mePari;
    TLabel* Label3;
    TNumLabel* nlBons;
    TLabel* Label4;

public slots:
    // Draws, lists the draw, then counts the bet lines that hold a drawn number. A bet line
    // that is not an integer ends the click after the draw is shown: the count stays.
    void bnTirageClick(QObject* Sender);
};
