// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Where OrvTimer.ini lives.

#include "SettingsErrors.h"

#include <QString>

#include <optional>
#include <string>

namespace orv {

inline constexpr char SettingsFileName[] = "OrvTimer.ini";

// Where a copy of the program keeps its settings.
struct SettingsPlace {
    QString File;               // read at start and written by every save
    QString StartingPoint = {}; // an earlier file, read while File does not exist; never written
    bool MakeFolder = false;    // the first save makes File's folder, mode 0700, when missing
};

// The home the password database gives the effective user, whatever HOME
// says; empty when there is no entry or its home is no absolute path.
std::string AccountHome();

// The user's configuration folder: $XDG_CONFIG_HOME, or ~/.config when the
// variable is unset or not absolute, the home being $HOME, or the user's
// home in the password database when HOME is unset or not absolute. Empty
// when there is no home. The settings and the autostart entry both live there.
std::string ConfigHome();

// The running executable's path, the raw bytes of /proc/self/exe; there is
// no guess from the current directory. When the link cannot be read, nothing,
// and `why` says why, in the user's language.
std::optional<std::string> ExecutablePath(QString& why);
// Whether `path` (from ExecutablePath) still names the running executable:
// not when it was deleted, or replaced by another file, since the start.
bool IsRunningExecutable(const std::string& path);
// The folder of the running executable, with its trailing '/'. Raises
// SettingsPathError when ExecutablePath has none.
std::string ExecutableFolder();

// An installed copy (its folder a bin/ whose prefix holds share/orvtimer or
// share/applications/orvtimer.desktop) and a copy in a folder that the user
// does not own, root as anyone, keep their settings in the user's
// configuration folder, $XDG_CONFIG_HOME/orvtimer (~/.config/orvtimer when
// the variable is unset or not absolute); an OrvTimer.ini beside the
// executable is then the starting point. A copy in a folder of the user's own
// keeps "OrvTimer.ini" beside it when that file exists (whatever it is) or the
// folder takes new files from this user, and otherwise uses the configuration
// folder too. Touches nothing; worked out anew on every call; raises
// SettingsPathError.
SettingsPlace FindSettingsPlace();

// FindSettingsPlace().File: the file a start would read and write.
QString SettingsFilePath();
// The same for a message, as the kernel's bytes (RawBytesForMessage); when
// there is none, why not.
QString PrintableSettingsFilePath();

// Makes the place's folder with every missing folder above it, private to the
// user, when the place asks for it. Failures show at the save, which then
// names the file.
void MakeSettingsFolder(const SettingsPlace& place);

} // namespace orv
