// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "NumberText.h"

#include "LocaleWatch.h"
#include "UserWarning.h"

#include <Numtools/Exception.h>
#include <Numtools/TextMargin.h>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJSEngine>
#include <QtQml/qqmlinfo.h>
#include <limits>

namespace Numtools {

// Keeps a number with its formatting rules in FNumber and the string on display in FText. The
// setters for mask, decimals, value and type write to FNumber, emit their signals and end in
// FormatText, which overwrites whatever setText stored. FNumber must stay declared before FText,
// since the constructor takes the first text from it.
NumberText::NumberText(QObject* parent)
    : QObject(parent)
    , FText(FNumber.FormattedText())
    , FMargin(
          TextMargin(QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height(),
                     QFontMetrics(QGuiApplication::font()).height())) {
    LocaleWatch::Instance();
}

template <typename Writer>
void NumberText::Change(Writer&& write) {
    // Both are kept from before the write, because the writer's bool does not tell which of them
    // changed. Formatting comes last, so handlers of these two signals still see the old text.
    const QString mask = this->mask();
    const int decimals = this->decimals();
    if (!write())
        return;
    if (mask != this->mask())
        emit maskChanged();
    if (decimals != this->decimals())
        emit decimalsChanged();
    FormatText();
}

void NumberText::FormatText() {
    setText(FNumber.FormattedText());
}

void NumberText::setMask(const QString& mask) {
    Change([&] { return FNumber.SetMask(mask); });
}

void NumberText::setDecimals(int decimals) {
    if (decimals < 0 || decimals > std::numeric_limits<quint16>::max()) {
        UserWarning(this) << "decimals must lie in 0..65535, not " << decimals;
        return;
    }
    Change([&] {
        return FNumber.SetDecimals(static_cast<quint16>(decimals)) != TNumberMask::TChange::None;
    });
}

void NumberText::setValue(double value) {
    // A library exception counts as no change, so no signal follows and the text stays.
    const bool changed = [&] {
        try {
            return FNumber.SetValue(value);
        } catch (const Exception& error) {
            UserWarning(this) << error.Message();
            return false;
        }
    }();
    if (!changed)
        return;
    emit valueChanged();
    FormatText();
}

void NumberText::setNumericType(int type) {
    // Checked before the cast, which would accept any int.
    if (type < General || type > Percentage) {
        UserWarning(this) << "numericType must be General, Currency or Percentage, not " << type;
        return;
    }
    if (!FNumber.SetNumericType(static_cast<TNumericType>(type)))
        return;
    emit numericTypeChanged();
    FormatText();
}

void NumberText::setUseRounding(bool rounding) {
    if (rounding == FNumber.UseRounding())
        return;
    // The text is not formatted again here.
    FNumber.SetUseRounding(rounding);
    emit useRoundingChanged();
}

void NumberText::setText(const QString& text) {
    if (text == FText)
        return;
    FText = text;
    emit textChanged();
}

void NumberText::stripText() {
    // The second step reads the FText left by the first, so the sign goes onto cleaned text;
    // textChanged can fire twice.
    setText(TNumericValue::CleanedText(FText));
    setText(FNumber.SignedByValue(FText));
}

QString NumberText::plainText() const {
    return FNumber.PlainText(FText);
}

double NumberText::asRounded() const {
    try {
        return FNumber.AsRounded();
    } catch (const Exception& error) {
        if (QJSEngine* engine = qjsEngine(this))
            engine->throwError(error.Message());
        // throwError only records the error in the engine, so C++ still has to return a value.
        return 0;
    }
}

} // namespace Numtools
