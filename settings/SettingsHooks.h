// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// For tests only: LoadSettings and SaveSettings with a hook that runs before
// each key is applied or written, in key order. A hook that raises stands for
// a failure at that key.

#include "ClockState.h"

#include <QString>

#include <functional>
#include <string_view>

namespace orv {

using SettingsKeyHook = std::function<void(std::string_view key)>;

ClockState LoadSettings(const QString& path, const SettingsKeyHook& beforeApply);
void SaveSettings(const QString& path, const ClockState& state, const SettingsKeyHook& beforeWrite);

} // namespace orv
