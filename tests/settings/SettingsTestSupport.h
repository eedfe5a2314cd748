#pragma once
// Files and clock states shared by the settings tests and their child process.

#include "ClockState.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace orv::test {

inline std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The state a first run starts with: every default.
struct SavedState {
    ClockFields Fields{.TopSide = true, .TimeFormat = 1, .DateFormat = 1};
    Appearance Look{};
    int WindowTop = 0;
};

// A state that differs from the defaults in every key.
inline SavedState OtherState() {
    SavedState s;
    s.Fields = {.TopSide = false, .TimeFormat = 4, .DateFormat = 3, .DisplayResource = true};
    s.Look.BackgroundColor = 0x112233;
    s.Look.Font = {"Courier New", 14, 0xFFFFFFFF, false, false, true, true};
    s.Look.Left = -20;
    s.Look.StayOnTop = false;
    s.WindowTop = 700;
    return s;
}

} // namespace orv::test
