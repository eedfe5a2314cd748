// Which window system the strip runs on, and the desktop made for it.

#include "DesktopPlatform.h"

#include "Logging.h"
#include "QtDesktop.h"
#include "X11Desktop.h"

#include <QGuiApplication>
#include <QString>

#include <cstdlib>

Q_LOGGING_CATEGORY(lcDesktop, "orv.desktop", QtWarningMsg)

namespace orv {

void PrepareDesktopPlatform() {
    // The strip repaints a few digits a tick. Sent inside the X request they
    // cost less than a shared-memory image, whose every flush waits for a
    // reply that also wakes Qt's X reader thread.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    // A Wayland client can neither place itself nor stay on top, so the
    // strip runs through XWayland unless the user chose a platform.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qCInfo(lcDesktop) << "platform chosen by the user:" << qgetenv("QT_QPA_PLATFORM");
        return;
    }
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
        qCInfo(lcDesktop) << "Wayland session: XWayland first, since a Wayland window can "
                             "neither place itself nor stay on top";
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

std::unique_ptr<Desktop> MakeDesktop() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        qCInfo(lcDesktop) << "X11 desktop: window hints for window managers and panels";
        return std::make_unique<X11Desktop>();
    }
    qCInfo(lcDesktop) << "plain desktop on platform" << platform
                      << ": no hints, the strip may be placed and stacked as the platform likes";
    return std::make_unique<QtDesktop>();
}

bool SaysDisplayLost(const QString& toolkitMessage) {
    return toolkitMessage.contains(QLatin1String("X11 connection broke"));
}

} // namespace orv
