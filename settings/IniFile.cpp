// One settings file read once and saved whole, atomically.

#include "IniFile.h"

#include "Profile.h"
#include "ProfileInt.h"
#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace orv {
namespace {

// Makes a rename in `dir` survive a power loss, not only a crash.
void SyncDirectory(const QString& dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

void IniFile::Load() const {
    if (source_ != Source::NotRead)
        return;
    QFile file(path_);
    if (!file.exists()) {
        source_ = Source::Missing;
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        source_ = Source::Unreadable;
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        source_ = Source::Unreadable;
        return;
    }
    text_.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    source_ = Source::Read;
}

void IniFile::Refuse() const {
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
        Refuse();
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
    const QFileInfo info(path_);
    // Root may write anything, so the owner's write bit decides; and a rename
    // must never put a new file in place of a read-only one.
    if (source_ == Source::Unreadable ||
        (info.exists() && (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable())))
        Refuse();
    if (!changed_)
        return;
    QSaveFile file(path_);
    file.setDirectWriteFallback(true);
    const auto size = static_cast<qint64>(text_.size());
    // The explicit flush matters: commit() does not see an error of the final
    // flush (a full disk) and would put the cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly) || file.write(text_.data(), size) != size ||
        !file.flush() || !file.commit())
        Refuse();
    SyncDirectory(info.absolutePath());
    changed_ = false;
}

} // namespace orv
