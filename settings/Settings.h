// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Loading and saving the clock state in OrvTimer.ini (SettingsPath.h finds it).

#include "ClockState.h"
#include "SettingsErrors.h"
#include "SettingsPath.h"

#include <QString>

namespace orv {

// Not the program's version: the files already written carry this name, and
// a later version must still read them.
inline constexpr char SettingsSection[] = "Orvane Pro 1.00";

// The stored state: every item the file holds, each missing or malformed
// value at its default (Moving and DragX are never stored: false and 0).
// Never raises on the file's content; a failure while applying gives
// DefaultClockState() as a whole.
ClockState LoadSettings(const QString& path);
// The same from the place's file, or from its starting point while the file
// does not exist.
ClockState LoadSettings(const SettingsPlace& place);

// Writes the fourteen keys in order, "TopSide" from the side the strip docks
// to. Raises SettingsWriteError at the first refused write; the keys before
// it stay written.
void SaveSettings(const QString& path, const ClockState& state);
// The same to the place's file, made from its starting point while it does
// not exist, in its folder made when the place asks for it.
void SaveSettings(const SettingsPlace& place, const ClockState& state);

// True while a save runs on any thread. Safe to ask from a signal handler:
// an ending program waits for the save rather than cut it.
bool SaveRunning() noexcept;

} // namespace orv
