#pragma once
// Where OrvTimer.ini lives, and paths as the bytes the kernel uses.

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

namespace orv {

// The settings file has no place: what could not be found is named in what().
class SettingsPathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A path's bytes as a QString and back, losslessly: well-formed UTF-8 is
// decoded, any other byte b becomes the lone surrogate U+DC00 + b. Qt alone
// would turn a folder name that is not UTF-8 into U+FFFD and lose it.
QString PathFromBytes(std::string_view bytes);
std::string PathToBytes(const QString& path);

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
