// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "DisplayCheck.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// A platform plugin whose keys name the platform, where Qt looks for one.
bool PlatformInstalled(const QString& Name) {
    QStringList folders;
    // This variable names the folder of platform plugins itself and is used as it stands; the
    // QT_PLUGIN_PATH entries and Qt's own plugin path are roots, so "/platforms" is added to them.
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            // Reading the metadata does not load the library, so no plugin code runs before the
            // application object exists. A file that is no plugin gives an empty object, hence no
            // keys, and is passed over.
            const QJsonObject meta =
                QPluginLoader(file.absoluteFilePath()).metaData().value(u"MetaData").toObject();
            for (const QJsonValue key : meta.value(u"Keys").toArray()) {
                if (key.toString().compare(Name, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

std::optional<QString> X11Problem() {
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    // With a null name xcb reads DISPLAY itself. A failed attempt still gives a connection object
    // rather than null, so it is disconnected in both cases, and its error is read first because
    // disconnecting frees it.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("cannot open display %1").arg(display);
    return std::nullopt;
}

// A compositor listens on a socket in XDG_RUNTIME_DIR, or at an absolute path.
bool WaylandSocketOpens(const QString& Display) {
    QString path = Display;
    if (!QDir::isAbsolutePath(path)) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        // "wayland-0" with XDG_RUNTIME_DIR=/run/user/1000 becomes /run/user/1000/wayland-0.
        path = runtime + u'/' + path;
    }
    const QByteArray local = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name must leave a byte for the terminating zero, which the zeroed address supplies:
    // where sun_path has 108 bytes, 107 still fit. A longer name would overrun the copy below.
    if (local.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, local.constData(), local.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // Connecting, not just finding the file, tells a listening compositor from a socket file left
    // behind by one that has ended.
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

std::optional<QString> WaylandProblem(const QString& Platform) {
    // A compositor that started the program may hand it a connected socket instead.
    if (!qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = QStringLiteral("wayland-0");
        // The socket is tried before the plugin is looked up, so when both are lacking the reason
        // names the display.
        if (!WaylandSocketOpens(display))
            return QStringLiteral("cannot open Wayland display %1").arg(display);
    }
    if (!PlatformInstalled(Platform))
        return QStringLiteral("display platform \"%1\" not found").arg(Platform);
    return std::nullopt;
}

std::optional<QString> PlatformProblem(const QString& Platform) {
    if (Platform == u"xcb")
        return X11Problem();
    // Variants such as "wayland-egl" come here too, and the full name is passed on because the
    // plugin's keys must contain it.
    if (Platform.startsWith(u"wayland"))
        return WaylandProblem(Platform);
    // Other platforms, "offscreen" for one, are only looked up as plugins; no connection is tried.
    if (!PlatformInstalled(Platform))
        return QStringLiteral("display platform \"%1\" not found").arg(Platform);
    return std::nullopt;
}

} // namespace

std::optional<QString> DisplayProblem() {
    QStringList platforms;
    // Options are cut off and spaces trimmed: "wayland; xcb:name=value" gives "wayland" and "xcb".
    for (const QString& entry :
         qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts))
        platforms << entry.section(u':', 0, 0).trimmed();
    if (platforms.isEmpty()) {
        // WAYLAND_DISPLAY counts even when set but empty; WaylandProblem then falls back to
        // wayland-0.
        const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
        if (!wayland && qEnvironmentVariableIsEmpty("DISPLAY"))
            return QStringLiteral("no display found (set DISPLAY, or QT_QPA_PLATFORM=offscreen)");
        if (wayland)
            platforms << QStringLiteral("wayland");
        // X11 is added even without DISPLAY, so a failed Wayland session reports both reasons:
        // "cannot open Wayland display wayland-0; DISPLAY is not set".
        platforms << QStringLiteral("xcb");
    }
    QStringList problems;
    // The first platform without a problem settles the answer, and the reasons gathered from
    // earlier ones are dropped.
    for (const QString& platform : platforms) {
        const std::optional<QString> problem = PlatformProblem(platform);
        if (!problem)
            return std::nullopt;
        problems << *problem;
    }
    return problems.join(QStringLiteral("; "));
}

bool ReportDisplayProblem(const char* Program) {
    const std::optional<QString> problem = DisplayProblem();
    if (problem)
        std::fprintf(stderr, "%s: %s\n", Program, qPrintable(*problem));
    return problem.has_value();
}
