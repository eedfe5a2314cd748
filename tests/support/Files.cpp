// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Whole-file helpers for the tests.

#include "Files.h"

#include "Settings.h"

#include <QFile>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orv::test {

// Reads and writes whole files as raw bytes and builds settings text. The QString overloads encode
// the path as a file name and hand it to the std::string ones, so the stream code exists once.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<unreadable>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string ReadBytes(const QString& path) {
    return ReadBytes(QFile::encodeName(path).toStdString());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing first brings out write errors still hidden by the buffer; a failed open ends here
    // too.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

void WriteBytes(const QString& path, const std::string& bytes) {
    WriteBytes(QFile::encodeName(path).toStdString(), bytes);
}

// For the lines A=1 and B=2 the text is the header, A=1 and B=2, each ended by a newline.
QString IniText(const QStringList& lines) {
    return QLatin1Char('[') + QString::fromLatin1(SettingsSection) + QStringLiteral("]\n") +
           lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace orv::test
