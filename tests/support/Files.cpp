// Whole-file helpers for the tests.

#include "Files.h"

#include "Settings.h"

#include <QFile>

#include <stdexcept>

namespace orv::test {

std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString IniText(const QStringList& lines) {
    return QLatin1Char('[') + QString::fromLatin1(SettingsSection) + QStringLiteral("]\n") +
           lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace orv::test
