// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Where the strip goes on a desktop of one or more monitors, and where the
// dialogs stand beside it. The strip lies along the top or bottom edge of one
// monitor; the rules for a single monitor at the origin are those of a single
// screen.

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

// Why the strip is not shown where its Left says.
enum class Fit {
    None,            // shown where Left puts it
    PastRightEdge,   // the monitor holding Left would cut the strip off at its right edge
    OffEveryMonitor, // no monitor holds Left
};

struct StripPlace {
    int Left = 0;
    int Top = 0;
    int Monitor = -1; // -1 only for a layout without monitors
    Fit Fitted = Fit::None;
};

// Where the strip is shown for the Left the user chose: on the top or bottom
// edge of the monitor whose columns hold Left (the primary first when several
// do) or, when none does, of the monitor nearest to the strip's columns (the
// primary first on a tie); moved just far enough sideways that the monitor
// shows all of it, as a drag would hold it. The chosen Left stays the
// caller's: when the monitors change back, so does the place shown.
StripPlace ShownPlace(const MonitorLayout& layout, int left, int stripWidth, int stripHeight,
                      bool topSide);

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

// Where the top left corner of a dialog's frame goes, `outer` being its size
// frame included: centred on the strip's monitor (the one showing most of
// `strip`) less the rows the strip takes, and held wholly on that part. A
// dialog taller than that part starts at its top, as far as the monitor
// allows. With no strip (an empty `strip`), centred on the primary monitor.
Point DialogPlace(const MonitorLayout& layout, const Rect& strip, int outerWidth, int outerHeight);

} // namespace orv
