// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Exception.h>
#include <Numtools/LocaleSettings.h>
#include <Numtools/MessageText.h>
#include <Numtools/TApplication.h>
#include <Numtools/TForm.h>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

namespace Numtools {

namespace {

// Qt 6.4's label takes a paragraph's direction from its first strong character, even one
// inside an isolate: a right-to-left quote would turn the whole sentence. The sentence
// keeps the direction of its own words, which Text's isolates leave out.
void KeepSentenceDirection(QMessageBox& Box, const QString& Text) {
    auto* label = Box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const Qt::LayoutDirection direction = Text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // A label without text interaction paints in its own direction; one with it lays out
    // its text in a document of its own.
    label->setLayoutDirection(direction);
    for (QTextDocument* document : label->findChildren<QTextDocument*>()) {
        QTextOption option = document->defaultTextOption();
        option.setTextDirection(direction);
        document->setDefaultTextOption(option);
    }
}

} // namespace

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
    const QString text = BoxText(shown);
    QMessageBox box(QMessageBox::Critical, FTitle, text, QMessageBox::Ok,
                    activeWindow() ? activeWindow() : FMainForm.data());
    // A bet line is shown as it was typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    KeepSentenceDirection(box, text);
    box.setWindowModality(Qt::ApplicationModal);
    QTimer::singleShot(0, &box, [this, &box, &message] { Q_EMIT ExceptionBoxShown(box, message); });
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

void TApplication::DispatchCall(void (*Call)(void*), void* Handler) noexcept {
    try {
        Call(Handler);
    } catch (const std::exception& E) {
        HandleException(E);
    }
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
