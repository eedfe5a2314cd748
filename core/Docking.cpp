// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Where the strip docks, where a drag takes it and where the dialogs stand,
// across the monitors.

#include "Docking.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orv {
namespace {

bool ValidIndex(const MonitorLayout& layout, int index) {
    return index >= 0 && index < static_cast<int>(layout.Monitors.size());
}

int PrimaryIndex(const MonitorLayout& layout) {
    if (layout.Monitors.empty())
        return -1;
    return ValidIndex(layout, layout.Primary) ? layout.Primary : 0;
}

bool HoldsColumn(const Rect& m, int x) {
    return x >= m.X && x - m.X < m.Width;
}

// Pixels between the span [from, from + size) and v; 0 inside it.
std::int64_t Gap(int v, int from, int size) {
    if (v < from)
        return std::int64_t(from) - v;
    if (v - from >= size)
        return std::int64_t(v) - from - size + 1;
    return 0;
}

// Pixels between two spans of columns or rows; 0 where they overlap.
std::int64_t SpanGap(int from1, int size1, int from2, int size2) {
    const std::int64_t end1 = std::int64_t(from1) + size1;
    const std::int64_t end2 = std::int64_t(from2) + size2;
    return std::max<std::int64_t>({0, from2 - end1, from1 - end2});
}

// Pixels of the overlap of two spans; 0 where they do not overlap.
std::int64_t SpanOverlap(int from1, int size1, int from2, int size2) {
    const std::int64_t end = std::min(std::int64_t(from1) + size1, std::int64_t(from2) + size2);
    return std::max<std::int64_t>(0, end - std::max(from1, from2));
}

// The monitor of the least distance, the primary first and then the
// earliest on a tie.
template <class Distance> int MonitorLeast(const MonitorLayout& layout, Distance distance) {
    int best = PrimaryIndex(layout);
    if (best < 0)
        return best;
    std::int64_t bestDistance = distance(layout.Monitors[best]);
    for (int i = 0; i < static_cast<int>(layout.Monitors.size()); ++i) {
        const std::int64_t d = distance(layout.Monitors[i]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int MonitorNearest(const MonitorLayout& layout, Point p) {
    return MonitorLeast(layout, [p](const Rect& m) {
        const std::int64_t dx = Gap(p.X, m.X, m.Width);
        const std::int64_t dy = Gap(p.Y, m.Y, m.Height);
        return dx * dx + dy * dy;
    });
}

// The monitor whose columns hold `left`, the primary first; -1 for none.
int MonitorHoldingLeft(const MonitorLayout& layout, int left) {
    const int primary = PrimaryIndex(layout);
    if (primary < 0 || HoldsColumn(layout.Monitors[primary], left))
        return primary;
    for (int i = 0; i < static_cast<int>(layout.Monitors.size()); ++i)
        if (HoldsColumn(layout.Monitors[i], left))
            return i;
    return -1;
}

// The monitor showing most of the strip; the nearest to its middle when
// none shows any of it.
int MonitorShowing(const MonitorLayout& layout, const Rect& strip) {
    const int most = MonitorLeast(layout, [&strip](const Rect& m) {
        return -SpanOverlap(strip.X, strip.Width, m.X, m.Width) *
               SpanOverlap(strip.Y, strip.Height, m.Y, m.Height);
    });
    if (most < 0)
        return most;
    const Rect& m = layout.Monitors[most];
    if (SpanOverlap(strip.X, strip.Width, m.X, m.Width) > 0 &&
        SpanOverlap(strip.Y, strip.Height, m.Y, m.Height) > 0)
        return most;
    return MonitorNearest(layout, {strip.X + strip.Width / 2, strip.Y + strip.Height / 2});
}

int TopOn(const Rect& m, int stripHeight, bool topSide) {
    return topSide ? m.Y : m.Y + m.Height - stripHeight;
}

// Past the left edge the strip stops at it; past the right edge only while
// the monitor can show all of it.
int HeldInside(const Rect& m, int left, int stripWidth) {
    if (left < m.X)
        left = m.X;
    if (stripWidth <= m.Width && left + stripWidth > m.X + m.Width)
        left = m.X + m.Width - stripWidth;
    return left;
}

// `from` for a span of `size` centred in [lo, lo + room), held inside it; a
// span larger than the room starts at its beginning.
int CentredIn(int lo, int room, int size) {
    if (size >= room)
        return lo;
    return lo + (room - size) / 2;
}

} // namespace

StripPlace ShownPlace(const MonitorLayout& layout, int left, int stripWidth, int stripHeight,
                      bool topSide) {
    StripPlace place;
    place.Left = left;
    place.Monitor = MonitorHoldingLeft(layout, left);
    if (place.Monitor < 0 && !layout.Monitors.empty()) {
        place.Monitor = MonitorLeast(layout, [left, stripWidth](const Rect& m) {
            return SpanGap(left, std::max(stripWidth, 1), m.X, m.Width);
        });
        place.Fitted = Fit::OffEveryMonitor;
    }
    if (place.Monitor < 0)
        return place;
    const Rect& m = layout.Monitors[place.Monitor];
    place.Left = HeldInside(m, left, stripWidth);
    // A strip wider than the monitor, beyond its right edge: its start shows.
    if (place.Left >= m.X + m.Width)
        place.Left = m.X;
    place.Top = TopOn(m, stripHeight, topSide);
    if (place.Fitted == Fit::None && place.Left != left)
        place.Fitted = Fit::PastRightEdge;
    return place;
}

DragPlace DraggedPlace(const MonitorLayout& layout, int wantedLeft, int stripWidth, int stripHeight,
                       Point pointer) {
    const int i = MonitorNearest(layout, pointer);
    if (i < 0)
        return {wantedLeft, 0, true};
    const Rect& m = layout.Monitors[i];
    DragPlace place;
    place.Left = HeldInside(m, wantedLeft, stripWidth);
    place.TopSide = pointer.Y < m.Y + m.Height / 2;
    place.Top = TopOn(m, stripHeight, place.TopSide);
    return place;
}

Point DialogPlace(const MonitorLayout& layout, const Rect& strip, int outerWidth, int outerHeight) {
    const bool noStrip = strip.Width <= 0 || strip.Height <= 0;
    const int i = noStrip ? PrimaryIndex(layout) : MonitorShowing(layout, strip);
    if (i < 0)
        return {};
    const Rect& m = layout.Monitors[i];
    // The rows above the strip and those below it; the dialog takes the larger.
    int top = m.Y;
    int rows = m.Height;
    if (!noStrip && SpanOverlap(strip.Y, strip.Height, m.Y, m.Height) > 0) {
        const int above = std::clamp(strip.Y - m.Y, 0, m.Height);
        const int stripEnd = std::clamp(strip.Y + strip.Height - m.Y, 0, m.Height);
        const int below = m.Height - stripEnd;
        if (below >= above) {
            top = m.Y + stripEnd;
            rows = below;
        } else {
            rows = above;
        }
    }
    // Too tall for those rows: still wholly on the monitor where it fits it,
    // over the strip if need be.
    const int y = CentredIn(top, rows, outerHeight);
    return {CentredIn(m.X, m.Width, outerWidth),
            std::max(m.Y, std::min(y, m.Y + m.Height - outerHeight))};
}

} // namespace orv
