// Where OrvTimer.ini lives, worked out from the bytes of the executable's path.

#include "SettingsPath.h"

#include "PathBytes.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr char ExeLink[] = "/proc/self/exe";

[[noreturn]] void NotFound(const std::string& what) {
    throw SettingsPathError("The folder for " + std::string(SettingsFileName) +
                            " cannot be found: " + what);
}

bool MayCreateIn(const std::string& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The user's configuration folder of this program, by the XDG rules: a
// relative XDG_CONFIG_HOME is to be ignored.
std::string ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::string(config) + "/orvtimer";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = ::getpwuid(::geteuid());
        home = user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : nullptr;
    }
    if (!home)
        NotFound("the home folder (HOME is not set, and the user has none)");
    return std::string(home) + "/.config/orvtimer";
}

// Makes every missing folder of `path` private to the user. Failures show at
// the save, which then names the file.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return;
        if (slash == std::string::npos)
            return;
    }
}

} // namespace

std::string ExecutableFolder() {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(ExeLink, target.data(), target.size());
        if (n < 0)
            NotFound(std::string(ExeLink) + " (" + std::strerror(errno) + ")");
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            break;
        }
        target.resize(target.size() * 2);
    }
    if (target.empty() || target.front() != '/')
        NotFound(std::string(ExeLink) + " (no absolute path)");
    return target.substr(0, target.rfind('/') + 1);
}

QString SettingsFilePath() {
    const std::string folder = ExecutableFolder();
    const std::string beside = folder + SettingsFileName;
    struct stat st;
    if (::lstat(beside.c_str(), &st) == 0 || MayCreateIn(folder))
        return PathFromBytes(beside);
    const std::string config = ConfigFolder();
    MakeFolders(config);
    return PathFromBytes(config + "/" + SettingsFileName);
}

} // namespace orv
