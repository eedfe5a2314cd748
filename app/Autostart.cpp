// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The autostart entry: its place, its text and its writing.

#include "Autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orv {
namespace {

// An Exec argument: quoted, with the characters the desktop entry format
// reserves inside quotes escaped, then escaped again as a string value.
QByteArray ExecArgument(const QByteArray& path) {
    QByteArray quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c == '%' ? QByteArray("%%") : QByteArray(1, c);
    }
    quoted += '"';
    return quoted.replace("\\", "\\\\");
}

} // namespace

QString AutostartEntryPath() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(config)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return {};
        config = home + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/autostart/orvtimer.desktop");
}

QByteArray AutostartEntry(const QByteArray& executable) {
    for (const char c : executable)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return {};
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Orvane Pro\n"
           "Comment=Clock strip docked to the top or bottom edge of the screen\n"
           "Exec=" +
           ExecArgument(executable) +
           "\n"
           "Icon=orvtimer\n"
           "Terminal=false\n"
           "NoDisplay=true\n";
}

QString TurnAutostartOn(const QByteArray& executable) {
    const QString path = AutostartEntryPath();
    if (path.isEmpty())
        return QCoreApplication::translate("orvtimer",
                                           "no home folder to keep the autostart entry in");
    const QByteArray entry = AutostartEntry(executable);
    if (entry.isEmpty())
        return QCoreApplication::translate(
                   "orvtimer", "the executable's path cannot be named in an autostart entry: %1")
            .arg(QFile::decodeName(executable));
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QCoreApplication::translate("orvtimer", "cannot make the folder %1")
            .arg(QFileInfo(path).path());
    // Written whole or not at all: a session never reads half an entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size() || !file.commit())
        return QCoreApplication::translate("orvtimer", "cannot write %1: %2")
            .arg(path, file.errorString());
    return {};
}

QString TurnAutostartOff() {
    const QString path = AutostartEntryPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!file.remove())
        return QCoreApplication::translate("orvtimer", "cannot remove %1: %2")
            .arg(path, file.errorString());
    return {};
}

bool AutostartIsOn() {
    const QString path = AutostartEntryPath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

} // namespace orv
