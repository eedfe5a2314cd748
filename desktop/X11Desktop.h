// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The desktop on X11: the plain Qt one, plus the window hints that X11
// window managers and panels read (EWMH and Motif, over xcb) and the focus
// a press hands to the strip.

#include "QtDesktop.h"

namespace orv {

class X11Desktop final : public QtDesktop {
public:
    // Call after the toolkit has started: it watches the X connections of
    // the libraries the toolkit loaded too (see X11Desktop.cpp).
    X11Desktop();
    void MakeStrip(QWidget& strip) override;
    void MakeStripDialog(QWidget& dialog) override;
    int LatinKey(const QKeyEvent& event) const override; // X11Keys.cpp
    // A RENDER glyph set, drawn on the window's picture (X11GlyphSurface.cpp).
    std::unique_ptr<GlyphSurface> MakeGlyphSurface(QWindow& window) override;
};

} // namespace orv
