// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The program itself, driven from inside on whatever display it opens: once its window is
// shown it makes a draw, then one with the empty bet (its error box answered), then, if
// asked, requests the maximised or full-screen state as the title bar's button does and
// waits for the display's answer; after that a draw must still be listed and another must
// work, and back in the normal state the window must have its own fixed size again. Each
// step prints one line; the first one that fails ends the program with status 1.
// With "clicked", the state changes come from a pointer on the title bar's button instead:
// the program says when the pointer has entered its window (the compositor shows it), and
// shows no error box, which the compositor would place over the title bar.
// Usage: drive_window [maximise|fullscreen [clicked]]
#include "LotoMain.h"
#include "TForm1.h"

#include <Numtools/TApplication.h>
#include <Numtools/TButton.h>
#include <Numtools/TMemo.h>
#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

using namespace Numtools;

namespace {

QString SizeText(QSize Size) {
    return QStringLiteral("%1x%2").arg(Size.width()).arg(Size.height());
}

QString StatesText(Qt::WindowStates States) {
    if (States & Qt::WindowFullScreen)
        return QStringLiteral("full-screen");
    if (States & Qt::WindowMaximized)
        return QStringLiteral("maximised");
    return QStringLiteral("normal");
}

void Say(const QString& Line) {
    std::printf("%s\n", qPrintable(Line));
    std::fflush(stdout);
}

[[noreturn]] void Fail(const QString& Line) {
    std::fprintf(stderr, "drive_window: %s\n", qPrintable(Line));
    std::exit(EXIT_FAILURE);
}

// Follows the window's events and takes the next step when the one before has shown its
// effect: nothing here waits for a time.
class TDriver : public QObject {
public:
    TDriver(TForm1& Form, Qt::WindowState Request, bool Clicked)
        : QObject(&Form)
        , FForm(Form)
        , FRequest(Request)
        , FClicked(Clicked) {
        FForm.installEventFilter(this);
        QObject::connect(&TApplication::Instance(), &TApplication::ExceptionBoxShown,
                         [this](QMessageBox& box, const QString& message) {
                             FBoxMessage = message;
                             AnswerWhenShown(box);
                         });
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        const QEvent::Type type = Event->type();
        if (Watched == FBoxWindow && type == QEvent::Expose && FBoxWindow->isExposed()) {
            FBoxWindow->removeEventFilter(this);
            QMetaObject::invokeMethod(FBoxOk, &QAbstractButton::click, Qt::QueuedConnection);
        }
        if (Watched == &FForm && type == QEvent::Enter)
            FPointerIn = true;
        if (Watched == &FForm &&
            (type == QEvent::Expose || type == QEvent::Paint || type == QEvent::Resize ||
             type == QEvent::WindowStateChange || type == QEvent::Enter))
            Step();
        return false;
    }

private:
    enum TStage { stShown, stPointer, stRequested, stRestoring, stDone };

    bool Exposed() const { return FForm.windowHandle() && FForm.windowHandle()->isExposed(); }
    // The state as the display last reported it; the window's own changes at the request.
    Qt::WindowStates States() const { return FForm.windowState(); }

    QStringList Draw(const QStringList& Bet) {
        FForm.mePari->SetLines(Bet);
        FForm.bnTirage->click();
        return FForm.nliTirage->Items();
    }

    // Once the display shows the box: a compositor has then also handled every request that
    // the window made before.
    void AnswerWhenShown(QMessageBox& Box) {
        FBoxOk = Box.button(QMessageBox::Ok);
        FBoxWindow = Box.windowHandle();
        if (FBoxWindow->isExposed())
            FBoxOk->click();
        else
            FBoxWindow->installEventFilter(this);
    }

    // A draw, and unless the title bar's button is clicked, the error box.
    void DrawAndError(const QString& When) {
        const QStringList drawn = Draw({"1", "2", "3", "4", "5", "6"});
        if (drawn.size() != 6 || FForm.nlBons->Text().isEmpty())
            Fail(When + QStringLiteral(": the draw listed %1 numbers, count '%2'")
                            .arg(drawn.size())
                            .arg(FForm.nlBons->Text()));
        Say(When +
            QStringLiteral(": drew %1, %2 hit(s)").arg(drawn.join(u' '), FForm.nlBons->Text()));
        FDrawn = drawn;
        if (FClicked)
            return;
        FBoxMessage.clear();
        Draw(QStringList(6, QString()));
        if (FBoxMessage.isEmpty())
            Fail(When + QStringLiteral(": the empty bet showed no error box"));
        Say(When + QStringLiteral(": error box '%1'").arg(FBoxMessage));
        FDrawn = FForm.nliTirage->Items();
    }

    void CheckFixed(const QString& When) {
        const QSize size = FForm.size();
        if (FForm.minimumSize() != size || FForm.maximumSize() != size)
            Fail(When + QStringLiteral(": a %1 window takes %2 to %3")
                            .arg(SizeText(size), SizeText(FForm.minimumSize()),
                                 SizeText(FForm.maximumSize())));
        Say(When + QStringLiteral(": %1, fixed").arg(SizeText(size)));
    }

    // The display's last answer is applied: the window's size is its platform window's.
    bool Settled() const { return Exposed() && FForm.size() == FForm.windowHandle()->size(); }

    // Steps click and open boxes, which cannot happen inside the window's own paint or
    // resize: each event only asks for a look from the event loop.
    void Step() {
        if (FLookPosted)
            return;
        FLookPosted = true;
        QMetaObject::invokeMethod(this, &TDriver::Look, Qt::QueuedConnection);
    }

    // A step's box runs an event loop of its own: a look from there waits for the step.
    void Look() {
        FLookPosted = false;
        if (FBusy) {
            FMissedLook = true;
            return;
        }
        FBusy = true;
        if (Settled())
            Advance();
        FBusy = false;
        if (std::exchange(FMissedLook, false))
            Step();
    }

    void Advance() {
        switch (FStage) {
        case stShown:
            FFixed = FForm.size();
            Say(QStringLiteral("shown %1").arg(StatesText(States())));
            if (!(States() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                CheckFixed(QStringLiteral("shown"));
            DrawAndError(QStringLiteral("shown"));
            if (FRequest == Qt::WindowNoState)
                return Finish();
            if (FClicked) {
                FStage = stPointer;
                Say(QStringLiteral("shown: waiting for the pointer"));
                return Advance();
            }
            FStage = stRequested;
            ToggleRequest();
            return;
        case stPointer:
            if (!FPointerIn)
                return;
            Say(QStringLiteral("the pointer is in the window"));
            FStage = stRequested;
            return;
        case stRequested:
            // The display's answer: the state and the size it asks.
            if (!(States() & FRequest))
                return;
            if (FForm.nliTirage->Items() != FDrawn)
                Fail(QStringLiteral("%1: the draw is lost").arg(StatesText(States())));
            Say(QStringLiteral("%1 at %2, the draw still listed")
                    .arg(StatesText(States()), SizeText(FForm.size())));
            DrawAndError(StatesText(States()));
            FStage = stRestoring;
            if (!FClicked)
                ToggleRequest();
            return;
        case stRestoring:
            if (States() & FRequest)
                return;
            if (FForm.size() != FFixed)
                Fail(QStringLiteral("back to normal at %1, shown at %2")
                         .arg(SizeText(FForm.size()), SizeText(FFixed)));
            CheckFixed(QStringLiteral("back to normal"));
            DrawAndError(QStringLiteral("back to normal"));
            return Finish();
        case stDone:
            return;
        }
    }

    // What the title bar's maximise button does.
    void ToggleRequest() {
        FForm.windowHandle()->setWindowStates(FForm.windowHandle()->windowStates() ^ FRequest);
    }

    // Ends the program once Qt has sent its last requests, which it does as the event loop
    // goes idle, and without Qt's teardown of its Wayland connection: in Qt 6.4 that may
    // wait for ever on its own event thread.
    void Finish() {
        FStage = stDone;
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, [] {
                             std::fflush(stdout);
                             std::_Exit(EXIT_SUCCESS);
                         });
    }

    TForm1& FForm;
    const Qt::WindowState FRequest;
    const bool FClicked;
    TStage FStage = stShown;
    QSize FFixed;
    QStringList FDrawn;
    QString FBoxMessage;
    QPointer<QAbstractButton> FBoxOk;
    QPointer<QWindow> FBoxWindow;
    bool FLookPosted = false;
    bool FBusy = false;
    bool FMissedLook = false;
    bool FPointerIn = false;
};

} // namespace

int main(int argc, char* argv[]) {
    const auto argument = [&](int Index, const char* Word) {
        return argc > Index && std::strcmp(argv[Index], Word) == 0;
    };
    Qt::WindowState request = Qt::WindowNoState;
    if (argument(1, "maximise"))
        request = Qt::WindowMaximized;
    else if (argument(1, "fullscreen"))
        request = Qt::WindowFullScreen;
    const bool clicked = request != Qt::WindowNoState && argument(2, "clicked");
    if (argc > (request == Qt::WindowNoState ? 1 : clicked ? 3 : 2))
        Fail(QStringLiteral("usage: drive_window [maximise|fullscreen [clicked]]"));
    return LotoMain(argc, argv, [request, clicked](TApplication& application) {
        auto* form = static_cast<TForm1*>(application.MainForm());
        new TDriver(*form, request, clicked);
    });
}
