// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// A look at the Wayland display before the toolkit connects to it: plain
// libwayland, one round trip, nothing kept.

#include <chrono>

namespace orv {

struct WaylandOffer {
    bool Reachable = false;         // a compositor answered on the display the environment names
    bool LayerShell = false;        // it offers zwlr_layer_shell_v1
    bool ServerDecorations = false; // and zxdg_decoration_manager_v1: it frames windows itself
    bool Mute = false; // a socket there took the connection, and nothing answered in time
};

// Far beyond what a compositor that runs takes to answer; a stopped or hung
// one would keep every start waiting for ever.
inline constexpr std::chrono::milliseconds WaylandPatience{2000};

// Asks the display WAYLAND_DISPLAY names ("wayland-0" when unset; in
// XDG_RUNTIME_DIR unless an absolute path). A compositor that does not answer
// within `patience` is given up on, with a warning that says so.
WaylandOffer ProbeWaylandDisplay(std::chrono::milliseconds patience = WaylandPatience);

} // namespace orv
