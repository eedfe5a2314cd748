#include "Settings.h"

#include <QCoreApplication>
#include <QDir>

namespace orv {

SettingsWriteError::SettingsWriteError(const QString& fullPath)
    : std::runtime_error((fullPath + QStringLiteral(" に書き込めません")).toStdString()),
      path_(fullPath) {}

QString SettingsFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(SettingsFileName));
}

void LoadSettings(const QString&, ClockFields&, Appearance&) {}
void SaveSettings(const QString&, const ClockFields&, const Appearance&, int) {}

} // namespace orv
