// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Glyph cells kept by the X server: a RENDER glyph set, drawn on the window's
// picture over a filled background.

#include "GlyphSurface.h"

namespace orv {

// None when the X server has no RENDER or refuses the window's picture.
std::unique_ptr<GlyphSurface> MakeX11GlyphSurface(QWindow& window);

} // namespace orv
