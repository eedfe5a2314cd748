// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The message of a refused write.

#include "SettingsErrors.h"

#include <QCoreApplication>

namespace orv {

SettingsWriteError::SettingsWriteError(const QString& fullPath)
    : SettingsWriteError(
          fullPath,
          QCoreApplication::translate("orv::Settings", "Cannot write to %1").arg(fullPath)) {}

SettingsWriteError::SettingsWriteError(const QString& fullPath, const QString& message)
    : std::runtime_error(message.toStdString()), path_(fullPath), message_(message) {}

std::u16string SettingsWriteError::Text() const {
    return message_.toStdU16String();
}

} // namespace orv
