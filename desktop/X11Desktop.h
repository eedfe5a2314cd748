// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The desktop on X11: the plain Qt one, plus the window hints that X11
// window managers and panels read (EWMH and Motif, over xcb), the panels'
// free areas, the strip's strut and the focus a press hands to the strip.

#include "QtDesktop.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace orv {

class X11Desktop final : public QtDesktop {
public:
    // Call after the toolkit has started: it watches the X connections of
    // the libraries the toolkit loaded too (see X11Desktop.cpp).
    X11Desktop();
    ~X11Desktop() override;

    // The monitors, each with what the desktop's panels leave free of it.
    MonitorLayout Monitors() const override;
    // Also when a panel comes, goes or changes the work area.
    void WatchMonitors(QObject* context, std::function<void()> onChange) override;
    void MakeStrip(QWidget& strip) override;
    void PlaceStrip(QWidget& strip, QPoint topLeft, bool topSide) override;
    // With Always on Top, the strip's band is also reserved as a dock's.
    StripFrame FrameStrip(QWidget& strip, QRect shown, bool topSide) override;
    void SetStayOnTop(QWidget& strip, bool on) override;
    void MakeStripDialog(QWidget& dialog) override;
    void GiveFocus(QWidget& window) override;
    void DialogClosing(QWidget& dialog) override;
    int LatinKey(const QKeyEvent& event) const override; // X11Keys.cpp
    // A RENDER glyph set, drawn on the window's picture (X11GlyphSurface.cpp).
    std::unique_ptr<GlyphSurface> MakeGlyphSurface(QWindow& window) override;

    class Watch;

private:
    void Reserve(QWidget& strip, QRect shown, bool topSide);
    bool BandDocked(const QWidget& strip) const;
    Rect BandMonitor(QRect shown, bool topSide) const;

    // The strut last set on the strip's window, and its band in X pixels.
    struct Band {
        std::uint32_t Window = 0;
        Rect Rows;
        bool TopSide = true;
        std::array<std::uint32_t, 12> Values{};
    };
    std::optional<Band> band_;
    std::unique_ptr<Watch> watch_;
    // Whether the window manager lays docks along whole edges, and the edge
    // the strip's band was last mapped at.
    bool sizesDocks_ = false;
    std::optional<bool> bandTop_;
};

} // namespace orv
