// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What the place, the lock and the handover of the single instance share:
// paths as the kernel's bytes, errno in words, the names of a display's lock
// and socket files.

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace orv::instance {

QString Errno();

// A path's bytes, whatever they are: a folder name that is not UTF-8 is
// still the folder the kernel knows.
QByteArray Bytes(const QString& path);
QString FromBytes(const QByteArray& path);

void CloseFd(int& fd);

// "orvtimer.<key>.<suffix>", or "orvtimer.<suffix>" without a display.
QString InstanceFileName(const QString& key, const char* suffix);

bool SameFile(const struct stat& a, const struct stat& b);

} // namespace orv::instance
