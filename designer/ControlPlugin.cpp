// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "ControlPlugin.h"

#include <QIcon>

// Answers Designer's queries about one control from the description handed in at construction,
// which stays as it is afterwards; the header path and the icon are worked out anew on each call.
ControlPlugin::ControlPlugin(Description description, QObject* parent)
    : QObject(parent)
    , FDescription(std::move(description)) {}

QString ControlPlugin::includeFile() const {
    QString header = FDescription.ClassName;
    header.replace(QStringLiteral("::"), QStringLiteral("/"));
    return u'<' + header + QStringLiteral(".h>");
}

QIcon ControlPlugin::icon() const {
    return QIcon(FDescription.IconFile);
}
