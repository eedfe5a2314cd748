#pragma once
// Loading and saving the clock state in OrvTimer.ini (SettingsPath.h finds it).

#include "ClockState.h"

#include <QString>

#include <stdexcept>
#include <string>

namespace orv {

// Not the program's version: the files already written carry this name, and
// a later version must still read them.
inline constexpr char SettingsSection[] = "Orvane Pro 1.00";
inline constexpr char SettingsFileName[] = "OrvTimer.ini";

// A refused write of the settings file. what() is UTF-8, in the user's
// language: "Cannot write to <full path>", in Japanese "<full path> に書き込めません".
class SettingsWriteError : public std::runtime_error {
public:
    explicit SettingsWriteError(const QString& fullPath);
    QString Path() const { return path_; }

private:
    QString path_;
};

// The stored state: every item the file holds, each missing or malformed
// value at its default (Moving and DragX are never stored: false and 0).
// Never raises on the file's content; a failure while applying gives
// DefaultClockState() as a whole.
ClockState LoadSettings(const QString& path);

// Writes the fourteen keys in order, "TopSide" from the side the strip docks
// to. Raises SettingsWriteError at the first refused write; the keys before
// it stay written.
void SaveSettings(const QString& path, const ClockState& state);

// True while a save runs on any thread. Safe to ask from a signal handler:
// an ending program waits for the save rather than cut it.
bool SaveRunning() noexcept;

} // namespace orv
