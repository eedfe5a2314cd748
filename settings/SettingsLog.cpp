// The settings' logging category.

#include "SettingsLog.h"

Q_LOGGING_CATEGORY(lcSettings, "orv.settings", QtWarningMsg)
