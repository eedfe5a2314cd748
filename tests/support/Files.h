// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Whole files as bytes, and the text of a settings file.

#include <QString>
#include <QStringList>

#include <string>

namespace orv::test {

// "<unreadable>" when the file cannot be read. A std::string path is the
// kernel's bytes, whatever their encoding.
std::string ReadBytes(const std::string& path);
std::string ReadBytes(const QString& path);
inline std::string ReadBytes(const char* path) {
    return ReadBytes(std::string(path));
}
// Raises std::runtime_error when the file cannot be written.
void WriteBytes(const std::string& path, const std::string& bytes);
void WriteBytes(const QString& path, const std::string& bytes);
inline void WriteBytes(const char* path, const std::string& bytes) {
    WriteBytes(std::string(path), bytes);
}

// The settings section's header followed by `lines`, one per line.
QString IniText(const QStringList& lines);

} // namespace orv::test
