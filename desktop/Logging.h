// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What the desktop refused, chose or fitted, and why: silent below warnings
// unless QT_LOGGING_RULES="orv.desktop.info=true" (or .debug) asks for it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
