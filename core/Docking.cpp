// Where the strip docks and where a drag takes it, across the monitors.

#include "Docking.h"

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

// Squared distance from the point to the nearest pixel of the monitor.
std::int64_t DistanceSquared(const Rect& m, Point p) {
    auto gap = [](int v, int from, int size) -> std::int64_t {
        if (v < from)
            return std::int64_t(from) - v;
        if (v - from >= size)
            return std::int64_t(v) - from - size + 1;
        return 0;
    };
    const std::int64_t dx = gap(p.X, m.X, m.Width);
    const std::int64_t dy = gap(p.Y, m.Y, m.Height);
    return dx * dx + dy * dy;
}

int MonitorNearest(const MonitorLayout& layout, Point p) {
    int best = PrimaryIndex(layout);
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < static_cast<int>(layout.Monitors.size()); ++i) {
        const std::int64_t d = DistanceSquared(layout.Monitors[i], p);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int TopOn(const Rect& m, int stripHeight, bool topSide) {
    return topSide ? m.Y : m.Y + m.Height - stripHeight;
}

// Past the left edge the strip stops at it; past the right edge only while
// it is narrower than the monitor.
int HeldInside(const Rect& m, int left, int stripWidth) {
    if (left < m.X)
        left = m.X;
    if (stripWidth < m.Width && left + stripWidth > m.X + m.Width)
        left = m.X + m.Width - stripWidth;
    return left;
}

} // namespace

int MonitorHoldingLeft(const MonitorLayout& layout, int left) {
    const int primary = PrimaryIndex(layout);
    if (primary < 0 || HoldsColumn(layout.Monitors[primary], left))
        return primary;
    for (int i = 0; i < static_cast<int>(layout.Monitors.size()); ++i)
        if (HoldsColumn(layout.Monitors[i], left))
            return i;
    return primary;
}

int DockedTop(const MonitorLayout& layout, int left, int stripHeight, bool topSide) {
    const int i = MonitorHoldingLeft(layout, left);
    return i < 0 ? 0 : TopOn(layout.Monitors[i], stripHeight, topSide);
}

int LeftKeptOnMonitor(const MonitorLayout& layout, int left, int stripWidth) {
    const int i = MonitorHoldingLeft(layout, left);
    return i < 0 ? left : HeldInside(layout.Monitors[i], left, stripWidth);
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

} // namespace orv
