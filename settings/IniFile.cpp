// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// One settings file read once and saved whole, atomically.

#include "IniFile.h"

#include "PathBytes.h"
#include "ProfileInt.h"
#include "SettingsErrors.h"
#include "SettingsLog.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr char UnreadableReason[] =
    "(not a regular file, larger than any settings file, or unreadable)";

constexpr char TempMark[] = ".tmp-";
constexpr std::size_t TempRandom = 6; // the XXXXXX of mkstemp
// A save takes well under a second; a new file older than this is a leftover.
constexpr std::chrono::seconds LeftoverAge{10 * 60};

void PushNames(std::vector<std::string>& todo, std::string_view path) {
    // Kept in reverse, so that the next name is at the back.
    std::vector<std::string> names;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at)
            names.emplace_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    todo.insert(todo.end(), names.rbegin(), names.rend());
}

// `path` with every link followed, or empty when a link loops or may not be
// followed. A missing part ends the following; the rest stays as it is.
std::optional<std::string> FollowLinks(const std::string& path) {
    std::vector<std::string> todo;
    std::string done; // no trailing '/'; empty for the root
    if (path.empty() || path.front() != '/') {
        char* cwd = ::getcwd(nullptr, 0);
        if (!cwd)
            return std::nullopt;
        PushNames(todo, path);
        PushNames(todo, cwd);
        std::free(cwd);
    } else {
        PushNames(todo, path);
    }
    int links = 0;
    while (!todo.empty()) {
        const std::string name = std::move(todo.back());
        todo.pop_back();
        if (name == ".")
            continue;
        if (name == "..") {
            done.erase(std::min(done.rfind('/'), done.size()));
            continue;
        }
        const std::string next = done + "/" + name;
        struct stat link;
        if (::lstat(next.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            done = next;
            continue;
        }
        struct stat folder;
        if (++links > 40 || ::stat(done.empty() ? "/" : done.c_str(), &folder) != 0)
            return std::nullopt;
        // The kernel's protected_symlinks rule, whatever the kernel is set to.
        if ((folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) &&
            link.st_uid != ::geteuid() && link.st_uid != folder.st_uid)
            return std::nullopt;
        std::string target(static_cast<std::size_t>(link.st_size) + 1, '\0');
        const ssize_t n = ::readlink(next.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return std::nullopt; // gone or changed meanwhile
        target.resize(static_cast<std::size_t>(n));
        if (target.front() == '/')
            done.clear();
        PushNames(todo, target);
    }
    return done.empty() ? "/" : done;
}

// The whole of `fd`, or false when it holds more than `limit` bytes.
bool ReadAll(int fd, std::string& bytes, std::size_t limit) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > limit)
            return false;
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool Synced(int fd) {
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// A close cut short by a signal has let go of the file all the same, and
// what it held was synced before: retrying would close another file.
bool Closed(int fd) {
    return ::close(fd) == 0 || errno == EINTR;
}

bool IsTempOf(std::string_view entry, std::string_view name) {
    const std::size_t stem = name.size() + sizeof TempMark - 1;
    if (entry.size() != stem + TempRandom || entry.substr(0, name.size()) != name ||
        entry.substr(name.size(), stem - name.size()) != TempMark)
        return false;
    for (const char c : entry.substr(stem))
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z'))
            return false;
    return true;
}

// A save killed between creating its new file and the rename leaves that
// file behind; only our own regular files of that name pattern go, and only
// when they were last written long before `now`, the time of the file system
// (our own new file's), so that a save of another copy that runs meanwhile
// keeps its file. A pid in the name would not do: another copy may run in
// another pid namespace or on another machine sharing the folder. The
// OrvTimer.ini.XXXXXX files of earlier versions stay, since such a name may
// as well be the user's own (OrvTimer.ini.backup).
void RemoveLeftovers(const std::string& folder, std::string_view name, const timespec& now) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st;
        if (IsTempOf(entry->d_name, name) &&
            ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && st.st_mtim.tv_sec < now.tv_sec - LeftoverAge.count())
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0); // the only way to read it; set back at once
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the new file `fd` the owner, group and mode of the file `old` that it
// is to replace. Only root may give a file away, so another user's file is
// never replaced by one of ours. Our own file whose group we are not in gets
// our group instead, without the rights the old group had: they would go to
// other people.
bool TakeOver(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return false;
    mode_t mode = old.st_mode & 07777;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (now.st_uid != old.st_uid)
            return false;
        mode &= ~(S_IRWXG | S_ISGID);
    }
    // After the chown, which may clear the set-id bits.
    return ::fchmod(fd, mode) == 0;
}

// Makes a rename in `dir` survive a power loss, not only a crash.
void SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

IniFile::IniFile(QString path, QString startingPoint)
    : path_(std::move(path)), startingPoint_(std::move(startingPoint)) {}

IniFile::Source IniFile::Fetch(const std::string& path, std::string& target, std::string& bytes) {
    const std::optional<std::string> followed = FollowLinks(path);
    if (!followed)
        return Source::Unreadable;
    target = *followed;
    // Looked at before opening, so that a FIFO or a device is never opened.
    struct stat st;
    if (::stat(target.c_str(), &st) != 0)
        return errno == ENOENT ? Source::Missing : Source::Unreadable;
    if (!S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > MaxSettingsFileSize)
        return Source::Unreadable;
    const int fd =
        ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Source::Unreadable;
    const bool read =
        ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, bytes, MaxSettingsFileSize);
    ::close(fd);
    return read ? Source::Read : Source::Unreadable;
}

void IniFile::Load() const {
    if (source_ != Source::NotRead)
        return;
    std::string bytes;
    source_ = Fetch(PathToBytes(path_), target_, bytes);
    if (source_ == Source::Read) {
        text_ = DecodeProfileFile(bytes, form_);
        return;
    }
    if (source_ == Source::Unreadable)
        qCInfo(lcSettings) << path_ << UnreadableReason << ": defaults are used";
    // A starting point that cannot be read is as good as none: it is never written.
    std::string start;
    bytes.clear();
    if (source_ == Source::Missing && !startingPoint_.isEmpty() &&
        Fetch(PathToBytes(startingPoint_), start, bytes) == Source::Read) {
        text_ = DecodeProfileFile(bytes, form_);
        started_ = true;
        qCInfo(lcSettings) << "no" << path_ << "yet: starting from" << startingPoint_
                           << "which is read, never written";
    }
}

void IniFile::Refuse(const char* why) const {
    qCInfo(lcSettings) << "save refused:" << path_ << why;
    throw SettingsWriteError(QFileInfo(path_).absoluteFilePath());
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view def) const {
    Load();
    return FindProfileValue(text_, section, key).value_or(std::string(def));
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t def) const {
    Load();
    const std::optional<std::string> value = FindProfileValue(text_, section, key);
    return value ? ParseProfileInt(*value).value_or(def) : def;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Load();
    if (source_ == Source::Unreadable)
        Refuse(UnreadableReason);
    std::string edited = SetProfileValue(text_, section, key, value);
    if (edited != text_) {
        text_ = std::move(edited);
        changed_ = true;
    }
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, FormatProfileInt(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::Commit() {
    Load();
    if (source_ == Source::Unreadable)
        Refuse(UnreadableReason);
    struct stat st;
    const bool exists = source_ == Source::Read && ::stat(target_.c_str(), &st) == 0;
    // Root may write anything, so the owner's write bit decides; and a rename
    // must never put a new file in place of a read-only one.
    if (exists &&
        (!(st.st_mode & S_IWUSR) || ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0))
        Refuse("(the file is read-only)");
    const std::size_t slash = target_.rfind('/');
    const std::string folder = slash == 0 ? "/" : target_.substr(0, slash);
    if (!changed_ && !started_)
        return;

    // What the next load would refuse is never written: the settings would be lost.
    const std::string bytes = EncodeProfileFile(text_, form_);
    if (bytes.size() > MaxSettingsFileSize)
        Refuse("(it would grow past what a load reads)");
    // Never written in place: a folder that takes no new file refuses the save.
    std::string temp = target_ + TempMark + std::string(TempRandom, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        Refuse("(the folder takes no new file)");
    struct stat mine;
    const bool written = (exists ? TakeOver(fd, st) : ::fchmod(fd, NewFileMode()) == 0) &&
                         WriteAll(fd, bytes) && Synced(fd) && ::fstat(fd, &mine) == 0;
    if (!Closed(fd) || !written || ::rename(temp.c_str(), target_.c_str()) != 0) {
        ::unlink(temp.c_str());
        Refuse("(writing the new file failed)");
    }
    SyncDirectory(folder);
    changed_ = started_ = false;
    RemoveLeftovers(folder, target_.substr(slash + 1), mine.st_mtim);
}

} // namespace orv
