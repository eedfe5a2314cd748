// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Where the strip docks, where a drag takes it and where the dialogs stand,
// across the monitors.

#include "Docking.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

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

Rect FreeArea(const MonitorLayout& layout, int index) {
    if (!ValidIndex(layout, index))
        return {};
    if (index < static_cast<int>(layout.Free.size())) {
        const Rect& free = layout.Free[std::size_t(index)];
        if (free.Width > 0 && free.Height > 0)
            return free;
    }
    return layout.Monitors[std::size_t(index)];
}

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
    const Rect free = FreeArea(layout, place.Monitor);
    place.Left = HeldInside(free, left, stripWidth);
    // A strip wider than the monitor, beyond its right edge: its start shows.
    if (place.Left >= free.X + free.Width)
        place.Left = free.X;
    place.Top = TopOn(free, stripHeight, topSide);
    if (place.Fitted == Fit::None && place.Left != left)
        place.Fitted =
            HeldInside(layout.Monitors[std::size_t(place.Monitor)], left, stripWidth) == left
                ? Fit::BesidePanel
                : Fit::PastRightEdge;
    return place;
}

DragPlace DraggedPlace(const MonitorLayout& layout, int wantedLeft, int stripWidth, int stripHeight,
                       Point pointer) {
    const int i = MonitorNearest(layout, pointer);
    if (i < 0)
        return {wantedLeft, 0, true};
    const Rect free = FreeArea(layout, i);
    DragPlace place;
    place.Left = HeldInside(free, wantedLeft, stripWidth);
    place.TopSide = pointer.Y < free.Y + free.Height / 2;
    place.Top = TopOn(free, stripHeight, place.TopSide);
    return place;
}

Point DialogPlace(const MonitorLayout& layout, const Rect& strip, int outerWidth, int outerHeight) {
    const bool noStrip = strip.Width <= 0 || strip.Height <= 0;
    const int i = noStrip ? PrimaryIndex(layout) : MonitorShowing(layout, strip);
    if (i < 0)
        return {};
    const Rect m = FreeArea(layout, i);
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

namespace {

int Clamped(std::uint32_t value, int high) {
    return int(std::min<std::uint32_t>(value, std::uint32_t(std::max(high, 0))));
}

// First and last pixel of a span of an edge `length` pixels long, held on it.
std::pair<int, int> EdgeSpan(std::uint32_t start, std::uint32_t end, int length) {
    return {Clamped(start, length - 1), Clamped(end, length - 1)};
}

// Whether the span of an edge from `first` to `last` meets [from, from + size).
bool SpanMeets(int first, int last, int from, int size) {
    return last >= first && SpanOverlap(first, last - first + 1, from, size) > 0;
}

} // namespace

std::optional<Strut> ReadStrut(std::span<const std::uint32_t> values, ScreenSize screen) {
    if (values.size() != 12 && values.size() != 4)
        return std::nullopt;
    Strut s;
    s.Left = Clamped(values[0], screen.Width);
    s.Right = Clamped(values[1], screen.Width);
    s.Top = Clamped(values[2], screen.Height);
    s.Bottom = Clamped(values[3], screen.Height);
    if (values.size() == 4) {
        s.LeftEndY = s.RightEndY = std::max(screen.Height - 1, 0);
        s.TopEndX = s.BottomEndX = std::max(screen.Width - 1, 0);
        return s;
    }
    std::tie(s.LeftStartY, s.LeftEndY) = EdgeSpan(values[4], values[5], screen.Height);
    std::tie(s.RightStartY, s.RightEndY) = EdgeSpan(values[6], values[7], screen.Height);
    std::tie(s.TopStartX, s.TopEndX) = EdgeSpan(values[8], values[9], screen.Width);
    std::tie(s.BottomStartX, s.BottomEndX) = EdgeSpan(values[10], values[11], screen.Width);
    // A band that gives no span (awesome's bars) holds its whole edge, as
    // with _NET_WM_STRUT.
    const auto whole = [](int size, int& start, int& end, int length) {
        if (size > 0 && start == 0 && end == 0)
            end = std::max(length - 1, 0);
    };
    whole(s.Left, s.LeftStartY, s.LeftEndY, screen.Height);
    whole(s.Right, s.RightStartY, s.RightEndY, screen.Height);
    whole(s.Top, s.TopStartX, s.TopEndX, screen.Width);
    whole(s.Bottom, s.BottomStartX, s.BottomEndX, screen.Width);
    return s;
}

std::array<std::uint32_t, 12> StrutValues(const Strut& s) {
    const auto u = [](int v) { return std::uint32_t(std::max(v, 0)); };
    return {u(s.Left),       u(s.Right),    u(s.Top),          u(s.Bottom),
            u(s.LeftStartY), u(s.LeftEndY), u(s.RightStartY),  u(s.RightEndY),
            u(s.TopStartX),  u(s.TopEndX),  u(s.BottomStartX), u(s.BottomEndX)};
}

Rect FreeOfStruts(const Rect& m, ScreenSize screen, const std::vector<Strut>& struts) {
    int left = m.X;
    int top = m.Y;
    int right = m.X + m.Width;
    int bottom = m.Y + m.Height;
    for (const Strut& s : struts) {
        const bool inColumns = SpanMeets(s.TopStartX, s.TopEndX, m.X, m.Width);
        if (s.Top > m.Y && s.Top < m.Y + m.Height && inColumns)
            top = std::max(top, s.Top);
        const int bottomEdge = screen.Height - s.Bottom;
        if (s.Bottom > 0 && bottomEdge > m.Y && bottomEdge < m.Y + m.Height &&
            SpanMeets(s.BottomStartX, s.BottomEndX, m.X, m.Width))
            bottom = std::min(bottom, bottomEdge);
        if (s.Left > m.X && s.Left < m.X + m.Width &&
            SpanMeets(s.LeftStartY, s.LeftEndY, m.Y, m.Height))
            left = std::max(left, s.Left);
        const int rightEdge = screen.Width - s.Right;
        if (s.Right > 0 && rightEdge > m.X && rightEdge < m.X + m.Width &&
            SpanMeets(s.RightStartY, s.RightEndY, m.Y, m.Height))
            right = std::min(right, rightEdge);
    }
    if (left >= right || top >= bottom)
        return m;
    return {left, top, right - left, bottom - top};
}

Rect ClippedToMonitor(const Rect& m, const Rect& area) {
    const int left = std::max(m.X, area.X);
    const int top = std::max(m.Y, area.Y);
    const int right = std::min(m.X + m.Width, area.X + area.Width);
    const int bottom = std::min(m.Y + m.Height, area.Y + area.Height);
    if (left >= right || top >= bottom)
        return m;
    return {left, top, right - left, bottom - top};
}

Rect WithoutOwnBand(const Rect& area, const Rect& band, bool topSide) {
    if (band.Width <= 0 || band.Height <= 0 ||
        SpanOverlap(area.X, area.Width, band.X, band.Width) == 0)
        return area;
    if (topSide && area.Y == band.Y + band.Height)
        return {area.X, band.Y, area.Width, area.Height + band.Height};
    if (!topSide && area.Y + area.Height == band.Y)
        return {area.X, area.Y, area.Width, area.Height + band.Height};
    return area;
}

std::optional<Strut> BandStrut(const MonitorLayout& layout, const Rect& band, bool topSide,
                               ScreenSize screen) {
    if (band.Width <= 0 || band.Height <= 0)
        return std::nullopt;
    for (const Rect& m : layout.Monitors) {
        if (SpanOverlap(m.X, m.Width, band.X, band.Width) == 0)
            continue;
        if (topSide ? m.Y + m.Height <= band.Y : m.Y >= band.Y + band.Height)
            return std::nullopt;
    }
    Strut s;
    if (topSide) {
        s.Top = std::max(band.Y + band.Height, 0);
        s.TopStartX = std::max(band.X, 0);
        s.TopEndX = std::max(band.X + band.Width - 1, 0);
    } else {
        s.Bottom = std::max(screen.Height - band.Y, 0);
        s.BottomStartX = std::max(band.X, 0);
        s.BottomEndX = std::max(band.X + band.Width - 1, 0);
    }
    return s;
}

} // namespace orv
