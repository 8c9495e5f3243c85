// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "TForm1.h"

#include "LottoDraw.h"
#include "TAnnouncement.h"

#include <Numtools/Numtools.h>
#include <Numtools/TButton.h>
#include <Numtools/TLabel.h>
#include <Numtools/TMemo.h>

using Numtools::TButton;
using Numtools::TLabel;
using Numtools::TMemo;
using Numtools::TNumLabel;
using Numtools::TNumList;

TForm1::TForm1(QWidget* AOwner)
    : Numtools::TForm(AOwner) {
    // Comes first, since the lookups below ask by name for the components of the layout.
    ReadLayout();
    Label1 = Component<TLabel>("Label1");
    Label2 = Component<TLabel>("Label2");
    nliTirage = Component<TNumList>("nliTirage");
    bnTirage = Component<TButton>("bnTirage");
    mePari = Component<TMemo>("mePari");
    Label3 = Component<TLabel>("Label3");
    nlBons = Component<TNumLabel>("nlBons");
    Label4 = Component<TLabel>("Label4");
    FAnnouncement = new TAnnouncement(this);
}

void TForm1::bnTirageClick(QObject*) {
    const TDraw draw = Draw(Numtools::ProcessRandom());
    nliTirage->ShowValues(draw);
    // The texts are taken from the list itself, so they are told in its order and format, joined
    // as in "3, 12, 45".
    const QString drawn =
        QStringLiteral("Tirage : %1.").arg(nliTirage->Items().join(QStringLiteral(", ")));
    std::int32_t count = 0;
    try {
        // Each bet line is read from the memo only when it is compared, so an error may come after
        // some matches were counted; that partial count is dropped.
        count = CountMatches(draw, [this](int line) { return mePari->Line(line); });
    } catch (...) {
        // The error box that follows tells the rest.
        FAnnouncement->Announce(drawn);
        throw;
    }
    nlBons->SetValue(count);
    // Text() is read after SetValue, so the new count is told as the label holds it.
    FAnnouncement->Announce(drawn + QStringLiteral(" %1 bon(s) numéro(s).").arg(nlBons->Text()));
}
