// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Starting with the session: an XDG autostart entry for this executable in
// the user's autostart folder.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace orv {

// autostart/orvtimer.desktop in the configuration folder (ConfigHome() in
// SettingsPath.h), as bytes. Empty without a home to put it in.
std::string AutostartEntryPath();

// The entry that starts `executable` (an absolute path, the kernel's bytes).
// Empty when no Exec line can name it (a control character in the path).
QByteArray AutostartEntry(const QByteArray& executable);

// The entry is written and removed by the rules of the settings file
// (FileWalk.h): links followed only as the kernel's protected_symlinks rule
// would, and only to a regular file, or into a folder, of the user's own;
// never in place of a folder, device, FIFO or another user's file. Each
// returns why it failed, in one line, its paths as RawBytesForMessage.
std::optional<QString> TurnAutostartOn(const std::string& executable);
// Removes the entry; a link to the user's own entry is removed, not the
// file it leads to. Something else in the entry's place is left alone and
// named.
std::optional<QString> TurnAutostartOff();

// Whether there is an entry that On and Off would write and remove: never a
// folder, device, FIFO, a link that leads nowhere or to another user's file.
bool AutostartIsOn();

} // namespace orv
