// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The window system's glyph surface for a window, where it has one.

#include "GlyphSurface.h"

#include "WaylandGlyphSurface.h"
#include "X11GlyphSurface.h"

#include <QGuiApplication>
#include <QString>

namespace orv {

std::unique_ptr<GlyphSurface> MakeGlyphSurface(QWindow& window) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return MakeX11GlyphSurface(window);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return MakeWaylandGlyphSurface(window);
    return nullptr;
}

} // namespace orv
