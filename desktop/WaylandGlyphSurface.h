// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The glyph surface on Wayland: a surface of our own over the window's,
// desynchronised from it and taking no input, whose shared-memory buffers
// get the changed cells' pixels, committed with the changed rectangles alone
// and no frame callback. Qt's surface below keeps the input and the rest.

#include "GlyphSurface.h"

#include <memory>

class QWindow;

namespace orv {

// Null unless the window has a Wayland surface and the compositor offers
// sub-surfaces and shared memory.
std::unique_ptr<GlyphSurface> MakeWaylandGlyphSurface(QWindow& window);

} // namespace orv
