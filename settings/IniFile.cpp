// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// One settings file read once and saved whole, atomically.

#include "IniFile.h"

#include "FileWalk.h"
#include "FileWalkText.h"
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

// For the log alone: the user hears that the file cannot be written.
constexpr char UnreadableReason[] =
    "(not a regular file, larger than any settings file, or unreadable)";

// A save takes well under a second; a new file older than this is a leftover.
constexpr std::chrono::seconds LeftoverAge{10 * 60};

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

// A save killed between creating its new file and the rename leaves that
// file behind; only our own regular files of that name pattern go, and only
// when they were last written long before `now`, the time of the file system
// (our own new file's), so that a save of another copy that runs meanwhile
// keeps its file. A pid in the name would not do: another copy may run in
// another pid namespace or on another machine sharing the folder. The
// OrvTimer.ini.XXXXXX files of earlier versions stay, since such a name may
// as well be the user's own (OrvTimer.ini.backup).
void RemoveLeftovers(int folder, std::string_view name, const timespec& now) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st;
        if (IsNewFileOf(entry->d_name, name) &&
            ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && st.st_mtim.tv_sec < now.tv_sec - LeftoverAge.count())
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace

IniFile::IniFile(QString path, QString startingPoint)
    : path_(std::move(path)), startingPoint_(std::move(startingPoint)) {}

IniFile::Source IniFile::Fetch(const std::string& path, std::string& bytes) {
    const WalkedPath walked = WalkPath(path);
    if (walked.Stopped)
        return Source::Unreadable;
    if (walked.FolderMissing || !walked.Node)
        return Source::Missing;
    // Looked at before opening, so that a FIFO or a device is never opened.
    struct stat st = *walked.Node;
    if (!S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > MaxSettingsFileSize)
        return Source::Unreadable;
    const int fd = ::openat(walked.Folder.Get(), walked.Name.c_str(),
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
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
    source_ = Fetch(PathToBytes(path_), bytes);
    if (source_ == Source::Read) {
        text_ = DecodeProfileFile(bytes, form_);
        return;
    }
    if (source_ == Source::Unreadable)
        qCInfo(lcSettings) << path_ << UnreadableReason << ": defaults are used";
    // A starting point that cannot be read is as good as none: it is never written.
    bytes.clear();
    if (source_ == Source::Missing && !startingPoint_.isEmpty() &&
        Fetch(PathToBytes(startingPoint_), bytes) == Source::Read) {
        text_ = DecodeProfileFile(bytes, form_);
        started_ = true;
        qCInfo(lcSettings) << "no" << path_ << "yet: starting from" << startingPoint_
                           << "which is read, never written";
    }
}

void IniFile::Refuse(const QString& why) const {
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
        Refuse(QLatin1String(UnreadableReason));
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
        Refuse(QLatin1String(UnreadableReason));
    const WalkedPath walked = WalkPath(PathToBytes(path_));
    // A file that may not be replaced is refused even when nothing changed,
    // so that the user hears of it at once.
    if (const std::optional<PathRefusal> why = WhyNotReplaceable(walked);
        why && (walked.Node || walked.LastIsLink || changed_ || started_))
        Refuse(RefusalLogText(*why));
    if (!changed_ && !started_)
        return;

    // What the next load would refuse is never written: the settings would be lost.
    const std::string bytes = EncodeProfileFile(text_, form_);
    if (bytes.size() > MaxSettingsFileSize)
        Refuse(QStringLiteral("it would grow past what a load reads"));
    timespec written{};
    if (const std::optional<PathRefusal> failed = ReplaceFile(walked, bytes, &written))
        Refuse(RefusalLogText(*failed));
    changed_ = started_ = false;
    RemoveLeftovers(walked.Folder.Get(), walked.Name, written);
}

} // namespace orv
