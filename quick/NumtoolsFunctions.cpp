// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "NumtoolsFunctions.h"

#include "LocaleWatch.h"

#include <Numtools/Exception.h>
#include <Numtools/FormatFloat.h>
#include <Numtools/LocaleSettings.h>
#include <Numtools/StrToInt.h>
#include <QJSEngine>

namespace Numtools {

// Lets QML call the library and read its locale settings, with no copy kept here: each getter asks
// LocaleSettings() again. useLocale only hands the name to LocaleWatch, whose Changed signal is
// passed on as localeSettingsChanged, so that bindings read the three settings afresh.
NumtoolsFunctions::NumtoolsFunctions(QObject* parent)
    : QObject(parent) {
    connect(LocaleWatch::Instance(), &LocaleWatch::Changed, this,
            &NumtoolsFunctions::localeSettingsChanged);
}

namespace {

// What Call gives; an error of the library becomes a JavaScript error with its message,
// never an exception through QML.
template <typename Call>
auto throughJavaScript(const QObject* Caller, Call&& call) -> decltype(call()) {
    try {
        return call();
    } catch (const Exception& error) {
        if (QJSEngine* engine = qjsEngine(Caller))
            engine->throwError(error.Message());
        return {};
    }
}

} // namespace

QString NumtoolsFunctions::formatFloat(const QString& picture, double value) const {
    return throughJavaScript(this, [&] { return FormatFloat(picture, value); });
}

int NumtoolsFunctions::strToInt(const QString& text) const {
    return throughJavaScript(this, [&] { return StrToInt(text); });
}

void NumtoolsFunctions::useLocale(const QString& name) {
    LocaleWatch::Instance()->Use(name);
}

QString NumtoolsFunctions::decimalSeparator() const {
    return LocaleSettings().DecimalSeparator;
}

QString NumtoolsFunctions::thousandSeparator() const {
    return LocaleSettings().ThousandSeparator;
}

QString NumtoolsFunctions::currencyString() const {
    return LocaleSettings().CurrencyString;
}

} // namespace Numtools
