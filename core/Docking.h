#pragma once
// Where the strip goes on a desktop of one or more monitors. The strip lies
// along the top or bottom edge of one monitor; the rules for a single monitor
// at the origin are those of a single screen.

#include <vector>

namespace orv {

struct Rect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

struct Point {
    int X = 0;
    int Y = 0;
};

// The monitors in screen pixels, panels included, and which one is primary.
struct MonitorLayout {
    std::vector<Rect> Monitors;
    int Primary = 0;
};

// The monitor whose columns hold `left` (the primary first when several
// do); the primary when none does. -1 only for a layout without monitors.
int MonitorHoldingLeft(const MonitorLayout& layout, int left);

// Docking at creation and on a change of side: `left` is kept as it is, even
// beyond every monitor, and the strip lies on the edge of the monitor that
// holds it. Returns the strip's top.
int DockedTop(const MonitorLayout& layout, int left, int stripHeight, bool topSide);

// After monitors were added, removed or resized: the strip's left moved just
// far enough that the monitor holding it (or the primary) shows the strip.
int LeftKeptOnMonitor(const MonitorLayout& layout, int left, int stripWidth);

struct DragPlace {
    int Left = 0;
    int Top = 0;
    bool TopSide = false;
};

// One step of a drag in move mode: `wantedLeft` is where the pressed point
// would put the strip, `pointer` the pointer on the screen. The strip is held
// inside the monitor under the pointer (the nearest one when the pointer is
// on none) and docks to its top edge while the pointer is above the middle
// of that monitor's height.
DragPlace DraggedPlace(const MonitorLayout& layout, int wantedLeft, int stripWidth, int stripHeight,
                       Point pointer);

} // namespace orv
