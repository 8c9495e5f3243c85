#include <Numtools/Exception.h>
#include <Numtools/LocaleSettings.h>
#include <Numtools/TApplication.h>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace Numtools {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , FTitle(QFileInfo(applicationFilePath()).completeBaseName()) {}

// The forms go before the QApplication they live in.
TApplication::~TApplication() {
    FForms.clear();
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
    if (!Message.isEmpty() && Message.back() > u'.')
        return Message + u'.';
    return Message;
}

void TApplication::HandleException(const std::exception& E) {
    const auto* own = dynamic_cast<const Exception*>(&E);
    const QString message = own ? own->Message() : QString::fromUtf8(E.what());
    QMessageBox box(QMessageBox::Critical, FTitle, BoxText(message), QMessageBox::Ok,
                    activeWindow() ? activeWindow() : FMainForm.data());
    // A bet line is shown as it was typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QTimer::singleShot(0, &box, [this, &box] { emit ExceptionBoxShown(box); });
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
