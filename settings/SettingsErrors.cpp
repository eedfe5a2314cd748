// The message of a refused write.

#include "SettingsErrors.h"

namespace orv {

SettingsWriteError::SettingsWriteError(const QString& fullPath)
    : std::runtime_error((fullPath + QStringLiteral(" に書き込めません")).toStdString()),
      path_(fullPath) {}

} // namespace orv
