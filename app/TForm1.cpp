// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "TForm1.h"

#include "LottoDraw.h"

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
    ReadLayout();
    Label1 = Component<TLabel>("Label1");
    Label2 = Component<TLabel>("Label2");
    nliTirage = Component<TNumList>("nliTirage");
    bnTirage = Component<TButton>("bnTirage");
    mePari = Component<TMemo>("mePari");
    Label3 = Component<TLabel>("Label3");
    nlBons = Component<TNumLabel>("nlBons");
    Label4 = Component<TLabel>("Label4");
}

void TForm1::bnTirageClick(QObject*) {
    const TDraw draw = Draw(Numtools::ProcessRandom());
    nliTirage->ShowValues(draw);
    const std::int32_t count = CountMatches(draw, [this](int line) { return mePari->Line(line); });
    nlBons->SetValue(count);
}
