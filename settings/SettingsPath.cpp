// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Where OrvTimer.ini lives, worked out from the bytes of the executable's path.

#include "SettingsPath.h"

#include "FileWalk.h"
#include "PathBytes.h"
#include "SettingsLog.h"
#include "Version.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <vector>

namespace orv {
namespace {

// Works out from the executable's path and the environment where a copy of the program keeps its
// settings. FindSettingsPlace takes the folder from ExecutableFolder, looks at its install signs,
// its owner and a file beside the binary, and turns to ConfigHome when the settings do not belong
// there. No result is cached, so a changed environment shows at the next call. MakeSettingsFolder
// is a separate step, which a save runs before it opens the file.
constexpr char ExeLink[] = "/proc/self/exe";

[[noreturn]] void NotFound(const QString& what) {
    throw SettingsPathError(
        QCoreApplication::translate("orv::Settings", "The folder for %1 cannot be found: %2")
            .arg(QLatin1String(SettingsFileName), what));
}

// Creating a file takes both write and search permission on the folder. AT_EACCESS asks for the
// effective user, the one IsOwnedByUser compares with; the default would be the real user.
bool MayCreateIn(const std::string& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// lstat does not follow links, so a dangling link counts as existing. A failed look counts as
// absent.
bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Installed by a package or `cmake --install`: the prefix of a bin/ holds
// what the install puts beside the binary.
bool IsInstalled(const std::string& folder) {
    constexpr std::string_view bin = "/bin/";
    if (!folder.ends_with(bin))
        return false;
    // The + 1 keeps the slash: "/usr/bin/" has 9 characters, 9 - 5 + 1 = 5, which gives "/usr/".
    const std::string prefix = folder.substr(0, folder.size() - bin.size() + 1);
    return Exists(prefix + "share/orvtimer") ||
           Exists(prefix + "share/applications/" + DesktopEntryId + ".desktop");
}

bool IsOwnedByUser(const std::string& folder) {
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 && st.st_uid == ::geteuid();
}

} // namespace

std::string AccountHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(suggested > 0 ? suggested : 4096));
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the buffer is too small for the entry. It doubles until it reaches 1 MiB; if
    // that fails too, found stays null and the result is empty.
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (std::size_t(1) << 20))
        buffer.resize(buffer.size() * 2);
    // pw_dir points into buffer, so it must be copied into the returned string before the buffer
    // goes.
    return found && entry.pw_dir && entry.pw_dir[0] == '/' ? entry.pw_dir : std::string();
}

std::string ConfigHome() {
    // A relative XDG_CONFIG_HOME is to be ignored, by the XDG rules.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return config;
    const char* home = std::getenv("HOME");
    const std::string base = home && home[0] == '/' ? std::string(home) : AccountHome();
    return base.empty() ? std::string() : base + "/.config";
}

std::optional<std::string> ExecutablePath(QString& why) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(ExeLink, target.data(), target.size());
        if (n < 0) {
            why = QStringLiteral("%1 (%2)").arg(QLatin1String(ExeLink),
                                                QString::fromLocal8Bit(std::strerror(errno)));
            return std::nullopt;
        }
        // readlink neither ends the text with a zero nor reports a cut, so a completely filled
        // buffer may hold half a path. A path of 256 bytes is therefore read again with 512.
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            break;
        }
        target.resize(target.size() * 2);
    }
    // ExecutableFolder relies on this check: with a leading '/', its rfind finds a slash.
    if (target.empty() || target.front() != '/') {
        why = QCoreApplication::translate("orv::Settings", "%1 (no absolute path)")
                  .arg(QLatin1String(ExeLink));
        return std::nullopt;
    }
    return target;
}

bool IsRunningExecutable(const std::string& path) {
    // Device and inode together identify a file. Following the /proc link reaches the running file
    // even after its name is gone, while the path may lead to a newer one.
    struct stat named, running;
    return ::stat(path.c_str(), &named) == 0 && ::stat(ExeLink, &running) == 0 &&
           named.st_dev == running.st_dev && named.st_ino == running.st_ino;
}

std::string ExecutableFolder() {
    QString why;
    const std::optional<std::string> path = ExecutablePath(why);
    if (!path)
        NotFound(why);
    return path->substr(0, path->rfind('/') + 1);
}

SettingsPlace FindSettingsPlace() {
    const std::string folder = ExecutableFolder();
    const std::string beside = folder + SettingsFileName;
    const bool besideExists = Exists(beside);
    const bool installed = IsInstalled(folder);
    const bool owned = IsOwnedByUser(folder);
    // A file already beside the executable is enough here, even when the folder takes no new ones.
    if (!installed && owned && (besideExists || MayCreateIn(folder)))
        return {PathFromBytes(beside), {}, false};
    qCDebug(lcSettings) << "settings in the config folder:"
                        << (installed ? "an installed copy"
                            : owned   ? "its folder takes no new file"
                                      : "its folder is not the user's");
    const std::string config = ConfigHome();
    if (config.empty())
        NotFound(QCoreApplication::translate(
            "orv::Settings", "the home folder (HOME is not set, and the user has none)"));
    // With HOME=/home/u and no XDG_CONFIG_HOME this is /home/u/.config/orvtimer/OrvTimer.ini.
    return {PathFromBytes(config + "/orvtimer/" + SettingsFileName),
            besideExists ? PathFromBytes(beside) : QString(), true};
}

QString SettingsFilePath() {
    return FindSettingsPlace().File;
}

QString PrintableSettingsFilePath() {
    try {
        return RawBytesForMessage(PathToBytes(SettingsFilePath()));
    } catch (const SettingsPathError& e) {
        return QString::fromUtf8(e.what());
    }
}

void MakeSettingsFolder(const SettingsPlace& place) {
    if (place.MakeFolder)
        WalkPath(PathToBytes(place.File), MakeFolders::Yes);
}

} // namespace orv
