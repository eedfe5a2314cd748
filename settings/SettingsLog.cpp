// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The settings' logging category.

#include "SettingsLog.h"

Q_LOGGING_CATEGORY(lcSettings, "orv.settings", QtWarningMsg)
