#include "FormatFloat.h"

// Placeholder until the formatter lands: the general form through Qt.
QString FormatFloat(QStringView, long double value, const FormatSettings&) {
    return QString::number(static_cast<double>(value), 'g', 15);
}

QString FormatFloat(QStringView picture, long double value) {
    return FormatFloat(picture, value, LocaleSettings());
}
