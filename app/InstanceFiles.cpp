// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// What the three parts of the single instance share.

#include "InstanceFiles.h"

#include "PathBytes.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace orv::instance {

QString Errno() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray Bytes(const QString& path) {
    return QByteArray::fromStdString(PathToBytes(path));
}

QString FromBytes(const QByteArray& path) {
    return PathFromBytes(std::string_view(path.constData(), std::size_t(path.size())));
}

QString InstanceFileName(const QString& key, const char* suffix) {
    return (key.isEmpty() ? QStringLiteral("orvtimer.") : QStringLiteral("orvtimer.%1.").arg(key)) +
           QLatin1String(suffix);
}

void CloseFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace orv::instance
