// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

class QMessageBox;

namespace Numtools {

/// The application object: creates the forms, runs the event loop and shows the exceptions
/// that event handlers raise. Its title is the program file's name without its folder and
/// extension until the program sets another.
class NUMTOOLS_EXPORT TApplication : public QApplication {
    Q_OBJECT

public:
    /// The Qt application of this process, with Qt's command-line arguments.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    /// The application object of this process; there must be one.
    static TApplication& Instance();

    /// Reads the locale settings; everything else is ready once the object exists.
    void Initialize();

    /// Creates a form; the first one created is the main form, which Run shows.
    template <std::derived_from<QWidget> T>
    void CreateForm(T*& Reference) {
        auto form = std::make_unique<T>();
        Reference = form.get();
        if (!FMainForm)
            FMainForm = form.get();
        FForms.push_back(std::move(form));
    }
    /// The first form created, or nullptr.
    QWidget* MainForm() const { return FMainForm; }

    /// Shows the main form and runs the event loop until it closes.
    int Run();

    ///@{
    /// The caption of the error box.
    QString Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    ///@}

    /// Shows the exception's message in a modal box with the stop icon and the title as
    /// caption, and returns once the user has closed it. A text the message quotes is
    /// shown as BoxQuote gives it; the exception keeps its message as it is.
    void HandleException(const std::exception& E);

    /// Calls an event handler of ours; what it raises stops here and is shown. The catch
    /// is in the library, so that a host built without exceptions can include this.
    template <std::invocable F>
    void Dispatch(F&& Handler) noexcept {
        using Held = std::remove_reference_t<F>;
        DispatchCall([](void* H) { std::forward<F> (*static_cast<Held*>(H))(); },
                     const_cast<std::remove_cv_t<Held>*>(std::addressof(Handler)));
    }

    /// The box's text: the message, with a full stop when its last character comes after
    /// "." in character order (WithFullStop, which other programs use too).
    static QString BoxText(const QString& Message);
    /// A quoted text as the box shows it (QuoteForDisplay, which other programs use too):
    /// its direction isolated, invisible characters written out ("<U+200F>"), cut after
    /// about a hundred characters and breakable, so that the box always fits the screen.
    static QString BoxQuote(QStringView Text);

Q_SIGNALS:
    /// The box is shown (modal) for an exception with this message; tests answer it from
    /// here.
    void ExceptionBoxShown(QMessageBox& Box, const QString& Message);

protected:
    /// Reads the locale settings again when the platform announces a locale change.
    bool event(QEvent* Event) override;
    /// The last net: an exception that a Qt event handler of ours lets through.
    bool notify(QObject* Receiver, QEvent* Event) override;

private:
    void DispatchCall(void (*Call)(void*), void* Handler) noexcept;

    std::vector<std::unique_ptr<QWidget>> FForms;
    QPointer<QWidget> FMainForm;
    QString FTitle;
};

} // namespace Numtools
