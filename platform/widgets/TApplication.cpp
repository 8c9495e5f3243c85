// SPDX-License-Identifier: MIT
#include <Numtools/Exception.h>
#include <Numtools/LocaleSettings.h>
#include <Numtools/MessageText.h>
#include <Numtools/TApplication.h>
#include <Numtools/TForm.h>
#include <QAbstractNativeEventFilter>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <xcb/xcb.h>

namespace Numtools {

namespace {

// Qt does not notice when another X client destroys one of its windows: the widget lives
// on, shown, with nothing on the screen. Ends the event loop when the main form's window
// goes that way, as closing it would.
class TDestroyWatch : public QAbstractNativeEventFilter {
public:
    explicit TDestroyWatch(const TApplication& Application)
        : FApplication(Application) {}

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override {
        if (Type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(Message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(Message);
        const QWidget* main = FApplication.MainForm();
        if (main && main->internalWinId() == destroyed->window)
            QCoreApplication::exit(0);
        return false;
    }

private:
    const TApplication& FApplication;
};

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , FDestroyWatch(std::make_unique<TDestroyWatch>(*this))
    , FTitle(QFileInfo(applicationFilePath()).completeBaseName()) {
    installNativeEventFilter(FDestroyWatch.get());
}

// The forms go before the QApplication they live in.
TApplication::~TApplication() {
    FForms.clear();
    removeNativeEventFilter(FDestroyWatch.get());
}

TApplication& TApplication::Instance() {
    auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    if (!application)
        qFatal("No TApplication in this process");
    return *application;
}

void TApplication::Initialize() {
    ReadLocaleSettings();
}

int TApplication::Run() {
    if (FMainForm)
        FMainForm->show();
    return exec();
}

QString TApplication::BoxText(const QString& Message) {
    return WithFullStop(Message);
}

QString TApplication::BoxQuote(QStringView Text) {
    return QuoteForDisplay(Text);
}

void TApplication::HandleException(const std::exception& E) {
    const auto* own = dynamic_cast<const Exception*>(&E);
    const QString message = own ? own->Message() : QString::fromUtf8(E.what());
    const QString shown =
        own && own->Quoted() ? own->MessageQuoting(BoxQuote(*own->Quoted())) : message;
    QMessageBox box(QMessageBox::Critical, FTitle, BoxText(shown), QMessageBox::Ok,
                    activeWindow() ? activeWindow() : FMainForm.data());
    // A bet line is shown as it was typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QTimer::singleShot(0, &box, [this, &box, &message] { emit ExceptionBoxShown(box, message); });
    // The box takes its size as it is shown, after it was centred on its parent: keep it
    // whole on the screen.
    box.show();
    if (const QScreen* screen = box.screen())
        box.move(TForm::FitOnScreen(box.frameGeometry(), screen->availableGeometry()));
    box.exec();
}

bool TApplication::event(QEvent* Event) {
    if (Event->type() == QEvent::LocaleChange)
        ReadLocaleSettings();
    return QApplication::event(Event);
}

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& E) {
        HandleException(E);
        return false;
    }
}

} // namespace Numtools
