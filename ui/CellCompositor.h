// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Puts the line's pixels together from its cells in any 32-bit image: the
// background, each glyph's cell copied where it alone has ink, and blended
// where glyphs share a pixel, as Qt draws one glyph after the other.

#include "GlyphCells.h"
#include "LineLayout.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <span>
#include <utility>
#include <vector>

class QImage;
class QPainter;

namespace orv {

// A cell where one composition puts it.
struct PlacedCell {
    const std::pair<qint16, qint16>* Rows = nullptr;
    const quint32* Opaque = nullptr;
    const quint8* Cover = nullptr;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Slot = -1;
};

class CellCompositor {
public:
    CellCompositor(const GlyphCells& cells, const LineLayout& line) : cells_(cells), line_(line) {}

    // The cells whose boxes reach into `target` (device pixels of the label),
    // in the line's order: for a swapped digit only its neighbours can, for
    // anything else any glyph. Valid until the next call.
    std::span<const PlacedCell> PlaceAround(const LineChange& change, const QRect& target);

    // Puts the change's area of the label together in `image`, where the
    // label's corner (of device rectangle `label`) lies at `at`. With
    // `onlyChanged`, each row only where the change's old or new cell covers
    // it: the rest of the area holds what it showed.
    void Compose(QImage& image, QPoint at, const QRect& label, const LineChange& change,
                 bool onlyChanged);

    // Composes `area` (logical pixels of the label) when the painter draws on
    // a plain 32-bit image at the cells' scale, on whole device pixels;
    // false otherwise.
    bool ComposeOnto(QPainter& painter, const QRegion& area, const QRect& label);

private:
    const GlyphCells& cells_;
    const LineLayout& line_;
    std::vector<PlacedCell> placed_; // kept: a tick allocates nothing
};

} // namespace orv
