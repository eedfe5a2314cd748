// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The settings object: the profile functions (read and write text, integers
// and yes/no) over one INI file.

#include "Profile.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

class IniFile {
public:
    // Keeps the paths; touches nothing. While `path` does not exist, reads see
    // `startingPoint` instead, and the first Commit() writes its text, with
    // this object's writes, to `path`; the starting point itself is never
    // written, and one that cannot be read is as none.
    explicit IniFile(QString path, QString startingPoint = {});
    const QString& Path() const { return path_; }

    // Reads see the file as it was when first read, with this object's
    // writes applied. They never raise: a missing or unreadable file reads
    // as empty, a malformed number as `def`. Only a regular file of at most
    // MaxSettingsFileSize bytes is read; anything else (a FIFO, a device, a
    // folder, a larger file, a link that may not be followed) is unreadable.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t def) const;
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    // Writes edit the text in memory; Commit() puts all of them on disk in
    // one atomic step. They raise SettingsWriteError when the file exists but
    // cannot be read, since writing it would lose the rest of its content.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Replaces the file by the edited text through a new file in its folder
    // and a rename, in the file's own encoding (UTF-8 or UTF-16). Raises
    // SettingsWriteError, leaving the file byte for byte, when the file or
    // its folder refuses the write; a file whose owner has no write
    // permission is refused even to root. Links on the way are followed as
    // WalkPath (FileWalk.h) follows them; what they lead to must be the
    // user's own: a file, or the folder a new file is made in. A link that
    // leads nowhere is refused. The new file keeps the owner, group and mode of
    // the old one; a file of another user that only root could give back is
    // refused, and our own file whose group we are not in takes our group
    // without the old group's rights. A text longer than MaxSettingsFileSize
    // bytes is refused, since the next load could not read it. Each save
    // writes a new file of its own name, so that copies saving at once never
    // meet: the last rename wins, whole. New files that an earlier save left
    // when it was killed are removed once they are some minutes old.
    void Commit();

    static constexpr std::size_t MaxSettingsFileSize = 16 << 20;

private:
    enum class Source { NotRead, Missing, Read, Unreadable };
    // Reads the file at `path` into `bytes`.
    static Source Fetch(const std::string& path, std::string& bytes);
    void Load() const;
    [[noreturn]] void Refuse(const QString& why) const; // `why` only for the log

    QString path_;
    QString startingPoint_;
    mutable Source source_ = Source::NotRead;
    mutable bool started_ = false; // text_ comes from startingPoint_
    mutable std::string text_;
    mutable ProfileFileForm form_;
    bool changed_ = false;
};

} // namespace orv
