// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "report/Formats.h"

#include <QStringList>

// Looks formats up in the ReportFormats table and lists their names, so a new row reaches both
// functions.
const FormatEntry* FindFormat(QStringView name) {
    for (const FormatEntry& entry : ReportFormats) {
        if (name == QStringView(entry.Name))
            return &entry;
    }
    return nullptr;
}

QString FormatNames() {
    QStringList names;
    for (const FormatEntry& entry : ReportFormats)
        names << QString::fromUtf16(entry.Name);
    // Taken off first, so that commas join only the others; the table must have a row.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" ou ") + last;
}
