#pragma once
// The settings object: the profile functions (read and write text, integers
// and yes/no) over one INI file.

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

class IniFile {
public:
    explicit IniFile(QString path); // keeps the path; touches nothing
    const QString& Path() const { return path_; }

    // Reads see the file as it was when first read, with this object's
    // writes applied. They never raise: a missing or unreadable file reads
    // as empty, a malformed number as `def`.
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

    // Replaces the file by the edited text, or writes it in place where the
    // folder refuses a new file. Raises SettingsWriteError, leaving the file
    // as it was, when the file or its folder refuses the write; a file whose
    // owner has no write permission is refused even to root.
    void Commit();

private:
    enum class Source { NotRead, Missing, Read, Unreadable };
    void Load() const;
    [[noreturn]] void Refuse() const;

    QString path_;
    mutable Source source_ = Source::NotRead;
    mutable std::string text_;
    bool changed_ = false;
};

} // namespace orv
