// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What the single-instance rule refused, took over or dropped, and why:
// warnings by default, the rest with QT_LOGGING_RULES="orv.instance.info=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcInstance)
