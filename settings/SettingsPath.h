#pragma once
// Where OrvTimer.ini lives.

#include "SettingsErrors.h"

#include <QString>

#include <string>

namespace orv {

inline constexpr char SettingsFileName[] = "OrvTimer.ini";

// The folder of the running executable, with its trailing '/', from the raw
// bytes of /proc/self/exe. Raises SettingsPathError when the link cannot be
// read; there is no guess from the current directory.
std::string ExecutableFolder();

// "OrvTimer.ini" beside the executable when that file exists (whatever it
// is) or the folder takes new files from this user; otherwise in the user's
// configuration folder, $XDG_CONFIG_HOME/orvtimer (~/.config/orvtimer when
// the variable is unset or not absolute), which is made, mode 0700, when
// missing. Worked out anew on every call; raises SettingsPathError.
QString SettingsFilePath();

} // namespace orv
