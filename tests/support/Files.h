#pragma once
// Whole files as bytes, and the text of a settings file.

#include <QString>
#include <QStringList>

#include <string>

namespace orv::test {

// "<unreadable>" when the file cannot be read.
std::string ReadBytes(const QString& path);
// Raises std::runtime_error when the file cannot be written.
void WriteBytes(const QString& path, const std::string& bytes);

// The settings section's header followed by `lines`, one per line.
QString IniText(const QStringList& lines);

} // namespace orv::test
