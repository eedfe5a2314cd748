// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Which platform the toolkit opens and which strip it gets, from what the
// environment and the Wayland display tell before the toolkit starts.

#include <QByteArray>
#include <QString>

namespace orv {

struct DisplaySituation {
    QByteArray UserPlatform = {};   // QT_QPA_PLATFORM as the user set it; empty when unset
    bool WaylandSession = false;    // WAYLAND_DISPLAY or XDG_SESSION_TYPE names one
    bool WaylandReachable = false;  // a Wayland display answered
    bool LayerShell = false;        // and it offers zwlr_layer_shell_v1
    bool XDisplay = false;          // DISPLAY is set
    bool ServerDecorations = false; // the Wayland display frames windows itself
    bool WaylandMute = false;       // a Wayland display took the connection and never answered
    bool XRefused = false;          // asked only there: the X display of DISPLAY refused us
};

enum class Strip {
    AsUserChose, // the user's platform, the strip as it can be there
    LayerShell,  // Wayland, docked through the compositor's layer shell
    XWayland,    // X11 through XWayland, with the window hints
    AsToday,     // nothing to decide: the toolkit's default (X11)
    None,        // neither X11 nor a layer shell: the strip cannot run
    XRefused,    // no layer shell, and XWayland refused the connection: it cannot run either
};

struct PlatformChoice {
    Strip Kind = Strip::AsToday;
    QByteArray Platform; // for QT_QPA_PLATFORM; empty: left as it is
    // Qt's Wayland windows in shared memory alone, with no GL stack loaded.
    // Only where the compositor frames the dialogs: Qt 6.4 draws frames of
    // its own only with its GL buffers.
    bool SharedMemoryOnly = false;
};

PlatformChoice ChoosePlatform(const DisplaySituation& situation);

// The line that says why the strip cannot run here and how to get it to,
// untranslated (context "orvtimer"): it is said before the translators are up.
const char* NoStripMessage();

// Whether the X display DISPLAY names is worth asking: only where a Wayland
// compositor without layer shell leaves XWayland as the one way.
bool AskXDisplay(const DisplaySituation& situation);

// The display a strip runs on, for one strip per display: DISPLAY for X11,
// "wayland:" and the socket's resolved path for Wayland (WAYLAND_DISPLAY,
// relative to the runtime folder unless absolute, "wayland-0" when unset;
// links, "." and ".." resolved, so that every spelling names one socket);
// empty for a platform without a display (offscreen).
inline constexpr char WaylandDisplayPrefix[] = "wayland:";
QString DisplayNameFor(const QByteArray& platform, const QByteArray& display,
                       const QByteArray& waylandDisplay, const QByteArray& runtimeDir);

} // namespace orv
