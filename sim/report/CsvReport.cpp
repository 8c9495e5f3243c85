// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "report/SimReport.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Shares and probabilities are whole-number ratios; printed to the last digit a double holds.
QString Exact(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Scalar(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return {};
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::String: {
        // Quoted as CSV quotes a field: a bet line may hold commas or quotes.
        QString text = value.toString();
        if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
            text != text.trimmed())
            text = u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
        return text;
    }
    default: {
        const QVariant number = value.toVariant();
        return number.typeId() == QMetaType::Double ? Exact(number.toDouble()) : number.toString();
    }
    }
}

// Rows are named by their JSON path; array items by their "k", "number" or "pair", else by
// index.
void Flatten(const QString& key, const QJsonValue& value, QString& csv) {
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto item = object.begin(); item != object.end(); ++item)
            Flatten(key.isEmpty() ? item.key() : key + u'.' + item.key(), item.value(), csv);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonObject item = array[i].toObject();
            const QString name = item.contains("k") ? QString::number(item["k"].toInteger())
                                 : item.contains("number")
                                     ? QString::number(item["number"].toInteger())
                                 : item.contains("pair") ? item["pair"].toString()
                                                         : QString::number(i);
            Flatten(key + u'.' + name, array[i], csv);
        }
    } else {
        csv += key + u',' + Scalar(value) + u'\n';
    }
}

} // namespace

QString CsvReport(const SimRun& report, const Summary& summary) {
    QString csv = QStringLiteral("key,value\n");
    Flatten({}, ReportObject(report, summary), csv);
    return csv;
}
