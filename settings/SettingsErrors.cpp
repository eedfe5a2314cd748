// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The message of a refused write.

#include "SettingsErrors.h"

#include <QCoreApplication>

namespace orv {

SettingsWriteError::SettingsWriteError(const QString& fullPath)
    : std::runtime_error(QCoreApplication::translate("orv::Settings", "Cannot write to %1")
                             .arg(fullPath)
                             .toStdString()),
      path_(fullPath) {}

} // namespace orv
