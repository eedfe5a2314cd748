// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Which settings file was chosen, read or refused, and why: silent below
// warnings unless QT_LOGGING_RULES="orv.settings.info=true" asks for it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)
