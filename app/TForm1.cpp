#include "TForm1.h"

#include "LottoDraw.h"
#include "Numtools.h"
#include "TButton.h"
#include "TComponentClasses.h"
#include "TLabel.h"
#include "TMemo.h"

TForm1::TForm1(QWidget* AOwner)
    : TForm(AOwner) {
    TComponentClasses::Register<TNumList>();
    TComponentClasses::Register<TNumLabel>();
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
    const TDraw draw = Draw(ProcessRandom());
    nliTirage->ShowValues(draw);
    const std::int32_t count = CountMatches(draw, [this](int line) { return mePari->Line(line); });
    nlBons->SetValue(count);
}
