#pragma once
// The choice of window system, made once at start: the toolkit's platform
// before the application object exists, the desktop implementation after.

#include "Desktop.h"

#include <memory>

class QString;

namespace orv {

// Before QApplication: steers Qt's choice of platform and its X11 painting.
// Settings the user made in the environment stand.
void PrepareDesktopPlatform();

// After QApplication: the desktop for the platform Qt opened.
std::unique_ptr<Desktop> MakeDesktop();

// True for the toolkit's word that the connection to the display broke; it
// ends the process right after saying so.
bool SaysDisplayLost(const QString& toolkitMessage);

} // namespace orv
