// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The platform and the strip for the display the program finds at start.

#include "PlatformChoice.h"

#include <QList>

#include <cstdlib>
#include <memory>

namespace orv {
namespace {

// "." and ".." taken out by the letter, for a path the kernel cannot resolve.
QByteArray CleanPath(const QByteArray& path) {
    QList<QByteArray> kept;
    for (const QByteArray& part : path.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept.append(part);
    }
    return '/' + kept.join('/');
}

// The socket as the kernel finds it: "./wayland-1", "../run/wayland-1", a
// runtime folder spelt with a trailing slash or through a link all name
// the one display.
QByteArray ResolvedPath(const QByteArray& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr),
                                                           &std::free);
    return real ? QByteArray(real.get()) : CleanPath(path);
}

} // namespace

PlatformChoice ChoosePlatform(const DisplaySituation& s) {
    const bool framed = s.WaylandReachable && s.ServerDecorations;
    if (!s.UserPlatform.isEmpty())
        return {Strip::AsUserChose, {}, framed && s.UserPlatform.startsWith("wayland")};
    // As if it offered no layer shell; nor may the toolkit fall back on it.
    if (s.WaylandMute)
        return s.XDisplay ? PlatformChoice{Strip::XWayland, "xcb"}
                          : PlatformChoice{Strip::None, {}};
    if (s.WaylandReachable && s.LayerShell) {
        // X11 stands by should the toolkit have no Wayland plugin.
        return {Strip::LayerShell, s.XDisplay ? "wayland;xcb" : "wayland", framed};
    }
    if (s.WaylandReachable && !s.XDisplay)
        return {Strip::None, {}};
    if (s.WaylandReachable && s.XRefused)
        return {Strip::XRefused, {}};
    // No Wayland to fall back on: there it would be a plain window, no strip.
    if ((s.WaylandReachable || s.WaylandSession) && s.XDisplay)
        return {Strip::XWayland, "xcb"};
    return {Strip::AsToday, {}};
}

bool AskXDisplay(const DisplaySituation& s) {
    return s.UserPlatform.isEmpty() && s.WaylandReachable && !s.LayerShell && s.XDisplay;
}

const char* NoStripMessage() {
    return QT_TRANSLATE_NOOP(
        "orvtimer",
        "the strip needs X11 or XWayland, or a Wayland compositor with the wlr layer-shell "
        "protocol, and this Wayland display offers neither: turn on XWayland in the "
        "compositor (Debian: apt install xwayland) so that DISPLAY is set, or use a "
        "compositor with layer shell (sway, KDE Plasma, Hyprland, river, labwc, Wayfire)");
}

QString DisplayNameFor(const QByteArray& platform, const QByteArray& display,
                       const QByteArray& waylandDisplay, const QByteArray& runtimeDir) {
    // The first of a list is the platform chosen; Qt's default is X11.
    const QByteArray first = platform.split(';').constFirst().trimmed();
    if (first.isEmpty() || first.startsWith("xcb"))
        return QString::fromLocal8Bit(display);
    if (!first.startsWith("wayland"))
        return {};
    const QByteArray name = waylandDisplay.isEmpty() ? QByteArray("wayland-0") : waylandDisplay;
    return QString::fromLocal8Bit(
        WaylandDisplayPrefix + ResolvedPath(name.startsWith('/') ? name : runtimeDir + '/' + name));
}

} // namespace orv
