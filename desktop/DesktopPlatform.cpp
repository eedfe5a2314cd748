// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Which window system the strip runs on, and the desktop made for it.

#include "DesktopPlatform.h"

#include "LayerShellDesktop.h"
#include "Logging.h"
#include "PlatformChoice.h"
#include "QtDesktop.h"
#include "WaylandProbe.h"
#include "X11Desktop.h"

#include <QGuiApplication>
#include <QString>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcDesktop, "orv.desktop", QtWarningMsg)

namespace orv {
namespace {

// Whether the X server of DISPLAY refuses a connection, and its reason,
// which libxcb writes to stderr: caught there, it goes to the log and
// leaves our one line alone.
bool XDisplayRefuses(QByteArray& reason) {
    int pipeEnds[2];
    const bool caught = ::pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) == 0;
    const int savedStderr = caught ? ::dup(STDERR_FILENO) : -1;
    if (savedStderr >= 0)
        ::dup2(pipeEnds[1], STDERR_FILENO);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    const bool refused = xcb_connection_has_error(x) != 0;
    xcb_disconnect(x);
    if (savedStderr >= 0) {
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
    }
    if (caught) {
        ::close(pipeEnds[1]);
        char text[512];
        const ssize_t got = ::read(pipeEnds[0], text, sizeof text);
        ::close(pipeEnds[0]);
        if (got > 0)
            reason = QByteArray(text, got).trimmed().split('\n').constFirst().trimmed();
    }
    return refused;
}

// A session bus named, or the one libdbus finds of itself in the runtime
// folder; only with neither would it start one.
bool HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    struct stat bus {};
    return stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}

DisplaySituation LookAtDisplays(QByteArray& xRefusal) {
    DisplaySituation s;
    s.UserPlatform = qgetenv("QT_QPA_PLATFORM");
    s.WaylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                       qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    s.XDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    // Without DISPLAY the default Wayland socket is worth a look too, and so
    // is the display of a Wayland platform the user chose, for how Qt's
    // windows get their buffers. A socket handed over in WAYLAND_SOCKET can
    // be opened once only: the toolkit's.
    const bool looked = s.UserPlatform.isEmpty() ? s.WaylandSession || !s.XDisplay
                                                 : s.UserPlatform.startsWith("wayland");
    if (looked && !qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        const WaylandOffer offer = ProbeWaylandDisplay();
        s.WaylandReachable = offer.Reachable;
        s.LayerShell = offer.LayerShell;
        s.ServerDecorations = offer.ServerDecorations;
        s.WaylandMute = offer.Mute;
    }
    // Asked before the toolkit, which would fall back on a plain Wayland window.
    if (AskXDisplay(s))
        s.XRefused = XDisplayRefuses(xRefusal);
    return s;
}

} // namespace

std::optional<const char*> PrepareDesktopPlatform(const QByteArray& platform,
                                                  const QByteArray& display) {
    // Qt takes its options before the environment; the choice below and the
    // single-instance rule then see what Qt will open.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    // The strip repaints a few digits a tick. Sent inside the X request they
    // cost less than a shared-memory image, whose every flush waits for a
    // reply that also wakes Qt's X reader thread.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    // The Wayland strip and its menu give their surfaces their roles
    // themselves; Qt leaves a surface without one for a window that bypasses
    // the window manager only when asked to.
    setenv("QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT", "1", 0);
    // With no session bus libdbus would start one for the X display, which
    // outlives the clock (dbus-launch and its daemon). The clock has no
    // business of its own on the bus: it does without.
    if (!HasSessionBus())
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    QByteArray xRefusal;
    const DisplaySituation situation = LookAtDisplays(xRefusal);
    const PlatformChoice choice = ChoosePlatform(situation);
    switch (choice.Kind) {
    case Strip::AsUserChose:
        qCInfo(lcDesktop) << "platform chosen by the user:" << situation.UserPlatform;
        break;
    case Strip::LayerShell:
        qCInfo(lcDesktop) << "Wayland compositor with layer shell: a Wayland strip docked by it";
        // Qt would keep every window at its screen's corner: the band's
        // pointer positions, which the strip places itself by in move mode,
        // would be taken for positions from the top edge even once the band
        // lies at the bottom.
        setenv("QT_WAYLAND_DISABLE_FIXED_POSITIONS", "1", 0);
        break;
    case Strip::XWayland:
        qCInfo(lcDesktop) << "Wayland session"
                          << (situation.WaylandMute        ? "not answering"
                              : situation.WaylandReachable ? "without layer shell"
                                                           : "not reachable")
                          << ": XWayland, where the window hints dock the strip";
        break;
    case Strip::AsToday:
        qCInfo(lcDesktop) << "no Wayland display: the toolkit's default platform";
        break;
    case Strip::None:
        qCInfo(lcDesktop) << "Wayland display with neither layer shell nor XWayland";
        return NoStripMessage();
    case Strip::XRefused:
        // Then as without XWayland; what the X server said is for the log.
        qCInfo(lcDesktop) << "Wayland display without layer shell whose XWayland refused us:"
                          << xRefusal;
        return NoStripMessage();
    }
    if (!choice.Platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.Platform);
    if (choice.SharedMemoryOnly) {
        // A clock draws no GL: Qt's EGL buffers would load Mesa and its
        // compiler (10 MB of our own) for nothing. Qt warns of a buffer kind
        // it cannot load whenever it asks whether to frame a window, unless
        // told to frame none, which the compositor does.
        if (qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") ||
            qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION")) {
            qCInfo(lcDesktop) << "Wayland buffers and frames as the user set them";
        } else {
            setenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none", 0);
            setenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1", 0);
            qCInfo(lcDesktop) << "Wayland windows in shared memory, framed by the compositor";
        }
    }
    return std::nullopt;
}

std::unique_ptr<Desktop> MakeDesktop() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        qCInfo(lcDesktop) << "X11 desktop: window hints for window managers and panels";
        return std::make_unique<X11Desktop>();
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        if (std::unique_ptr<Desktop> layerShell = LayerShellDesktop::Make()) {
            qCInfo(lcDesktop) << "layer-shell desktop: the compositor docks the strip";
            return layerShell;
        }
    }
    qCInfo(lcDesktop) << "plain desktop on platform" << platform
                      << ": no hints, the strip may be placed and stacked as the platform likes";
    return std::make_unique<QtDesktop>();
}

QString DisplayName() {
    return DisplayNameFor(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                          qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR"));
}

bool SaysDisplayLost(const QString& toolkitMessage) {
    return toolkitMessage.contains(QLatin1String("X11 connection broke")) ||
           toolkitMessage.contains(QLatin1String("Wayland connection broke")) ||
           toolkitMessage.contains(QLatin1String("Wayland connection experienced a fatal error"));
}

} // namespace orv
