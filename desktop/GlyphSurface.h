// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Glyph cells that the window system keeps and draws itself, as the X11
// clocks draw their text: each cell's coverage goes to it once, and a change
// of a few glyphs is then a few small requests, whatever the font's size.

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <span>

namespace orv {

class GlyphSurface {
public:
    struct Glyph {
        int Cell = -1; // as AddCell numbered it
        QPoint At;     // device pixel of the cell's top left corner in the window
    };

    virtual ~GlyphSurface() = default;

    // Hands over a cell's coverage, one byte a pixel, its rows `stride` bytes
    // apart. The cell's number, or -1 when the window system refuses it.
    virtual int AddCell(const quint8* cover, QSize size, int stride) = 0;

    // Lets go of every cell handed over; their numbers mean nothing after.
    virtual void ForgetCells() = 0;

    // Fills `areas` (device pixels of the window) with `back`, then blends each
    // glyph over them in `fore`, one after the other, and sends it all at
    // once. False when nothing could be drawn.
    virtual bool Paint(std::span<const QRect> areas, QRgb back, QRgb fore,
                       std::span<const Glyph> glyphs) = 0;

    // True while what Paint drew lies over the window rather than in it, so
    // that the window's own picture does not show there.
    virtual bool DrawsOverWindow() const { return false; }

    // Call as the window's own picture is painted anew, whole where Paint
    // drew: what lies over it goes with the window's next frame.
    virtual void Withdraw() {}
};

} // namespace orv
