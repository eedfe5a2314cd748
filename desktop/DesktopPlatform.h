// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The choice of window system, made once at start: the toolkit's platform
// before the application object exists, the desktop implementation after.

#include "Desktop.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace orv {

// Before QApplication: steers Qt's choice of platform and its X11 painting.
// A Wayland compositor with the layer shell gets a Wayland strip, one
// without it XWayland. Settings the user made in the environment stand.
// Returns why the strip cannot run at all, when a Wayland display offers
// neither the layer shell nor XWayland; the program then says so and ends.
// The text is in English, marked for translation in the context "orvtimer".
// `platform` and `display` are the command line's -platform and -display,
// empty when not given: they stand for the environment's, as they do in Qt.
std::optional<const char*> PrepareDesktopPlatform(const QByteArray& platform,
                                                  const QByteArray& display);

// After QApplication: the desktop for the platform Qt opened.
std::unique_ptr<Desktop> MakeDesktop();

// After PrepareDesktopPlatform: the display the strip will run on, as the
// choice made it (DisplayNameFor in PlatformChoice.h), so that one strip runs
// per display.
QString DisplayName();

// True for the toolkit's word that the connection to the display broke; it
// ends the process right after saying so.
bool SaysDisplayLost(const QString& toolkitMessage);

} // namespace orv
