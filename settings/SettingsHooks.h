#pragma once
// LoadSettings and SaveSettings with a hook that runs before each key is
// applied or written, in key order. A hook that raises stands for a failure
// at that key; tests use it to reach the failure rules.

#include "Settings.h"

#include <functional>
#include <string_view>

namespace orv {

using SettingsKeyHook = std::function<void(std::string_view key)>;

void LoadSettings(const QString& path, ClockFields& fields, Appearance& appearance,
                  const SettingsKeyHook& beforeApply);
void SaveSettings(const QString& path, const ClockFields& fields, const Appearance& appearance,
                  int windowTop, const SettingsKeyHook& beforeWrite);

// Every item of the key table at its default.
void ApplyDefaultSettings(ClockFields& fields, Appearance& appearance);

} // namespace orv
