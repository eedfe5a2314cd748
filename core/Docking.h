// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Where the strip goes on a desktop of one or more monitors, and where the
// dialogs stand beside it. The strip lies along the top or bottom edge of one
// monitor; the rules for a single monitor at the origin are those of a single
// screen.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orv {

struct Rect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int X = 0;
    int Y = 0;
};

// The monitors in screen pixels, panels included, and which one is primary.
// `Free` holds, in the same order, what the desktop's panels leave free of
// each monitor; a monitor without an entry there, or with an empty one, is
// free whole.
struct MonitorLayout {
    std::vector<Rect> Monitors;
    int Primary = 0;
    std::vector<Rect> Free;
};

// What the desktop's panels leave free of monitor `index`.
Rect FreeArea(const MonitorLayout& layout, int index);

// Why the strip is not shown where its Left says.
enum class Fit {
    None,            // shown where Left puts it
    PastRightEdge,   // the monitor holding Left would cut the strip off at its right edge
    BesidePanel,     // a panel along the monitor's left or right edge holds Left
    OffEveryMonitor, // no monitor holds Left
};

struct StripPlace {
    int Left = 0;
    int Top = 0;
    int Monitor = -1; // -1 only for a layout without monitors
    Fit Fitted = Fit::None;
};

// Where the strip is shown for the Left the user chose: on the top or bottom
// edge of what the panels leave free of the monitor whose columns hold Left
// (the primary first when several do) or, when none does, of the monitor
// nearest to the strip's columns (the primary first on a tie); moved just
// far enough sideways that this free part shows all of it, as a drag would
// hold it. The chosen Left stays the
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
// inside the free part of the monitor under the pointer (the nearest one
// when the pointer is on none) and docks to its top edge while the pointer
// is above the middle of that part's height.
DragPlace DraggedPlace(const MonitorLayout& layout, int wantedLeft, int stripWidth, int stripHeight,
                       Point pointer);

// Where the top left corner of a dialog's frame goes, `outer` being its size
// frame included: centred on the free part of the strip's monitor (the one
// showing most of `strip`) less the rows the strip takes, and held wholly on that part. A
// dialog taller than that part starts at its top, as far as the monitor
// allows. With no strip (an empty `strip`), centred on the primary monitor.
Point DialogPlace(const MonitorLayout& layout, const Rect& strip, int outerWidth, int outerHeight);

// A band a dock reserves along the edges of the whole screen (the X root
// window), as _NET_WM_STRUT_PARTIAL gives it: how far it reaches in from each
// edge, and the span of that edge it covers (first and last pixel).
struct Strut {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    int LeftStartY = 0;
    int LeftEndY = 0;
    int RightStartY = 0;
    int RightEndY = 0;
    int TopStartX = 0;
    int TopEndX = 0;
    int BottomStartX = 0;
    int BottomEndX = 0;
};

struct ScreenSize {
    int Width = 0;
    int Height = 0;
};

// A strut from the values of _NET_WM_STRUT_PARTIAL (12) or _NET_WM_STRUT (4,
// each band the whole length of its edge), held inside the screen; none for
// any other count. A band whose span is 0 to 0 holds its whole edge.
std::optional<Strut> ReadStrut(std::span<const std::uint32_t> values, ScreenSize screen);

// The 12 values of _NET_WM_STRUT_PARTIAL for `strut`; the first four are
// those of _NET_WM_STRUT.
std::array<std::uint32_t, 12> StrutValues(const Strut& strut);

// What the docks' struts leave free of `monitor`. A strut counts on a
// monitor it reaches into, and only as far as it leaves some of it free: a
// panel of another monitor reaches across this one only where it lies
// between that monitor and the screen's edge.
Rect FreeOfStruts(const Rect& monitor, ScreenSize screen, const std::vector<Strut>& struts);

// The part of `monitor` inside the window manager's work area; the whole
// monitor where the two do not meet.
Rect ClippedToMonitor(const Rect& monitor, const Rect& workArea);

// A work area that the window manager worked out with the strip's own strut
// in force, given back the strip's band: where its edge is the inner edge of
// `band` (docked on the side `topSide` says), the band's rows are free again.
Rect WithoutOwnBand(const Rect& area, const Rect& band, bool topSide);

// The strut that reserves the strip's band `band`, docked on the top or the
// bottom edge of its monitor. None where another monitor lies between the
// band and the screen's edge in the band's columns: a strut there would take
// that whole monitor's rows too.
std::optional<Strut> BandStrut(const MonitorLayout& layout, const Rect& band, bool topSide,
                               ScreenSize screen);

} // namespace orv
