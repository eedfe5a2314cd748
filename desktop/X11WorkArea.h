// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What the desktop's panels leave free of each monitor, read from the window
// manager and the docks on X11.

#include "Docking.h"

#include <xcb/xcb.h>

#include <optional>
#include <vector>

namespace orv::x11 {

// The band the strip's own strut reserves, in X pixels.
struct OwnBand {
    Rect Rows;
    bool TopSide = true;
};

ScreenSize RootSize(xcb_connection_t* c);

// For each of `monitors` (X pixels), the part the panels leave free, as the
// window manager tells it per monitor (_GTK_WORKAREAS_D<n>), else from the
// struts of the other docks, else from _NET_WORKAREA; never less the
// strip's own band.
std::vector<Rect> FreeAreas(xcb_connection_t* c, const std::vector<Rect>& monitors,
                            const std::optional<OwnBand>& own);

// Whether a change of this root property may change the free areas.
bool ChangesFreeAreas(xcb_connection_t* c, xcb_atom_t property);

} // namespace orv::x11
