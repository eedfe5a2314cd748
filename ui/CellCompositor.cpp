// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The line composed from its cells, row by row.

#include "CellCompositor.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace orv {

// Builds a line of text in a 32-bit image, row by row and left to right, from ready-made glyph
// cells. ComposeOnto checks that the painter's image and transform suit the cells, then passes
// Compose the region's rectangles; Compose clips each one, has PlaceAround fill placed_ with the
// cells in reach, and merges their row spans. Cells and target are in device pixels of the label,
// which `at` shifts into the image. The image's old pixels are never read, so composing an area
// twice gives the same result.
std::span<const PlacedCell> CellCompositor::PlaceAround(const LineChange& change,
                                                        const QRect& target) {
    placed_.clear();
    const Line& line = line_.Current();
    if (placed_.capacity() < line.Slots.size())
        placed_.reserve(line.Slots.size());
    const auto place = [&](const Slot& slot, int index) {
        const GlyphCell& cell = cells_[slot.Cell];
        const int left = slot.X + cell.Box.left();
        const int top = line.BaselineY + cell.Box.top();
        const int width = cell.Box.width();
        const int height = static_cast<int>(cell.Rows.size());
        // QRect's right() and bottom() are the last pixels inside, while left + width is one past
        // the cell. So for target columns 10 to 19, a cell starting at 20 is out, and so is one
        // covering 4 to 9 (4 + 6 <= 10).
        if (height == 0 || left > target.right() || left + width <= target.left() ||
            top > target.bottom() || top + height <= target.top())
            return;
        placed_.push_back({.Rows = cell.Rows.data(),
                           .Opaque = cell.Opaque.data(),
                           .Cover = cell.Cover.data(),
                           .Left = left,
                           .Top = top,
                           .Width = width,
                           .Height = height,
                           .Slot = index});
    };
    const int count = static_cast<int>(line.Slots.size());
    if (change.Slot < 0) {
        for (int k = 0; k < count; ++k)
            place(line.Slots[static_cast<std::size_t>(k)], k);
        return placed_;
    }
    int first = change.Slot;
    // Stopping at the first slot out of reach relies on X not falling along the line and on
    // Right() bounding the reach of the cells. With Right() 12 and the target starting at 100, a
    // slot at 90 is taken (102) and one at 88 ends the walk (100).
    while (first > 0 &&
           line.Slots[static_cast<std::size_t>(first - 1)].X + cells_.Right() > target.left())
        --first;
    for (int k = first; k < count; ++k) {
        const Slot& slot = line.Slots[static_cast<std::size_t>(k)];
        if (k > change.Slot && slot.X + cells_.Left() > target.right())
            break;
        place(slot, k);
    }
    return placed_;
}

void CellCompositor::Compose(QImage& image, QPoint at, const QRect& label, const LineChange& change,
                             bool onlyChanged) {
    // The image's rectangle is moved into label coordinates, so the unchecked pixel writes below
    // stay inside the image.
    const QRect target = change.Area & label & image.rect().translated(-at);
    if (target.isEmpty())
        return;
    PlaceAround(change, target);
    const Line& line = line_.Current();
    // The old and new cells of a swapped digit, placed.
    std::array<PlacedCell, 2> swapped{};
    const bool limited = onlyChanged && change.Slot >= 0;
    if (limited) {
        const Slot& slot = line.Slots[static_cast<std::size_t>(change.Slot)];
        for (std::size_t k = 0; k < 2; ++k) {
            const GlyphCell& cell = cells_[k == 0 ? change.Was : change.Now];
            swapped[k] = {.Rows = cell.Rows.data(),
                          .Left = slot.X + cell.Box.left(),
                          .Top = line.BaselineY + cell.Box.top(),
                          .Height = static_cast<int>(cell.Rows.size()),
                          .Slot = change.Slot};
        }
    }
    const quint32 back = cells_.Look().Back;
    const quint32 fore = cells_.Look().Fore;
    // The painter's own pixels, or the backing store's: no copy to detach.
    uchar* const bits = const_cast<uchar*>(image.constBits());
    const qsizetype stride = image.bytesPerLine();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        int left = target.left();
        int right = target.right() + 1;
        if (limited) {
            // The bounds start crossed, so a row that neither cell covers is skipped. The old cell
            // counts too, as its ink has to be erased: old 3 to 5 and new 8 to 10 give 3 to 10,
            // gap included.
            int first = right;
            int last = left;
            for (const PlacedCell& p : swapped) {
                const int cy = y - p.Top;
                // A negative cy turns into a huge unsigned number, so one comparison rejects rows
                // above and below the cell.
                if (static_cast<unsigned>(cy) >= static_cast<unsigned>(p.Height))
                    continue;
                const auto [from, to] = p.Rows[cy];
                if (from < to) {
                    first = std::min(first, p.Left + from);
                    last = std::max(last, p.Left + to);
                }
            }
            left = std::max(left, first);
            right = std::min(right, last);
            if (left >= right)
                continue;
        }
        quint32* const row = reinterpret_cast<quint32*>(bits + (y + at.y()) * stride) + at.x();
        // With spans 2 to 10 and 8 to 15 (ends excluded), 0 and 1 become background, 2 to 9 are
        // copied, 8 and 9 blended, and 10 to 14 copied.
        int x = left; // what lies left of it is done
        for (const PlacedCell& p : placed_) {
            const int cy = y - p.Top;
            if (static_cast<unsigned>(cy) >= static_cast<unsigned>(p.Height))
                continue;
            const auto [from, to] = p.Rows[cy];
            const int begin = std::max(p.Left + from, left);
            const int end = std::min(p.Left + to, right);
            if (begin >= end)
                continue;
            // Index of device column c in this row of the cell: base + c.
            const qsizetype base = qsizetype(cy) * p.Width - p.Left;
            if (begin > x) {
                std::fill(row + x, row + begin, back);
                x = begin;
            }
            // These columns were written earlier in this row, so the glyph is laid over them;
            // copying would wipe out its neighbour's ink.
            for (int c = begin; c < std::min(x, end); ++c) {
                const quint32 cover = p.Cover[base + c];
                if (cover != 0)
                    row[c] = Over(ByteMul(fore, cover), row[c]);
            }
            if (end > x) {
                std::copy(p.Opaque + base + x, p.Opaque + base + end, row + x);
                x = end;
            }
        }
        if (x < right)
            std::fill(row + x, row + right, back);
    }
}

bool CellCompositor::ComposeOnto(QPainter& painter, const QRegion& area, const QRect& label) {
    const QPaintEngine* engine = painter.paintEngine();
    QImage* image = Image32(engine ? engine->paintDevice() : nullptr);
    if (!image)
        return false;
    const qreal ratio = cells_.Look().Ratio;
    const QTransform toSurface = painter.deviceTransform();
    // Anything but the exact scale and a whole-pixel offset is refused before a pixel is touched.
    // At ratio 1.5, a label at logical (10, 3) lands at (15, 4.5) and gets false.
    if (toSurface.type() > QTransform::TxScale || toSurface.m11() != ratio ||
        toSurface.m22() != ratio || toSurface.dx() != std::round(toSurface.dx()) ||
        toSurface.dy() != std::round(toSurface.dy()))
        return false;
    const QPoint at(static_cast<int>(toSurface.dx()), static_cast<int>(toSurface.dy()));
    // The pixels bypass the painter, so its clip and opacity have no effect and `area` alone
    // limits what changes. toAlignedRect rounds outwards: at ratio 1.5, logical column 1 spans 1.5
    // to 3 and takes device columns 1 and 2.
    for (const QRect& r : area)
        Compose(*image, at, label,
                {.Area = Aligned(Scaled(QRectF(r), ratio).toAlignedRect(), ratio, label)}, false);
    return true;
}

} // namespace orv
