#pragma once
// Loading and saving the clock state in OrvTimer.ini beside the executable.

#include "ClockState.h"

#include <QString>

#include <stdexcept>
#include <string>

namespace orv {

inline constexpr char SettingsSection[] = "Orvane Pro 1.00";
inline constexpr char SettingsFileName[] = "OrvTimer.ini";

// A refused write of the settings file. what() is UTF-8:
// "<full path> に書き込めません".
class SettingsWriteError : public std::runtime_error {
public:
    explicit SettingsWriteError(const QString& fullPath);
    QString Path() const { return path_; }

private:
    QString path_;
};

// Reads every stored item into `fields` (all but Moving and DragX) and
// `appearance`. Never raises on the file's content; a failure while applying
// leaves every item at its default.
void LoadSettings(const QString& path, ClockFields& fields, Appearance& appearance);

// Writes the fourteen keys in order. "TopSide" is written from whether
// windowTop is 0. Raises SettingsWriteError at the first refused write; the
// keys before it stay written.
void SaveSettings(const QString& path, const ClockFields& fields, const Appearance& appearance,
                  int windowTop);

} // namespace orv
