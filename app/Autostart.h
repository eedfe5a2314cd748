// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Starting with the session: an XDG autostart entry for this executable in
// the user's autostart folder.

#include <QByteArray>
#include <QString>

namespace orv {

// $XDG_CONFIG_HOME/autostart/orvtimer.desktop; ~/.config/autostart/ when
// XDG_CONFIG_HOME is unset or relative. Empty without a home to put it in.
QString AutostartEntryPath();

// The entry that starts `executable` (an absolute path, the kernel's bytes).
// Empty when no Exec line can name it (a control character in the path).
QByteArray AutostartEntry(const QByteArray& executable);

// Each returns an empty string on success, else why it failed.
QString TurnAutostartOn(const QByteArray& executable);
QString TurnAutostartOff();

bool AutostartIsOn();

} // namespace orv
