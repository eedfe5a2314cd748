// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// A look at the Wayland display before the toolkit connects to it: plain
// libwayland, one round trip, nothing kept.

namespace orv {

struct WaylandOffer {
    bool Reachable = false;         // a compositor answered on the display the environment names
    bool LayerShell = false;        // it offers zwlr_layer_shell_v1
    bool ServerDecorations = false; // and zxdg_decoration_manager_v1: it frames windows itself
};

WaylandOffer ProbeWaylandDisplay();

} // namespace orv
