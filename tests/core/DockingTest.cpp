// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The docking, drag and dialog rules over tables of monitor layouts.

#include "Docking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace orv;

namespace {

// Checks where the strip stands, where a drag takes it, where dialogs open and what space docks
// reserve at the screen's edges, all as arithmetic on rectangles. The layouts are shared constants
// that give the monitors, the index of the primary and, optionally, the part of each monitor that
// panels leave free. Three parameterized suites run tables through ShownPlace, DraggedPlace and
// DialogPlace, and plain tests repeat the rules with panels. The strut tests go from raw property
// values through ReadStrut to FreeOfStruts, and back out through BandStrut and StrutValues.
// Rectangles exclude their right and bottom edges, while strut spans include their last column or
// row.
constexpr int StripW = 200;
constexpr int StripH = 20;

// The members are the monitors, the index of the primary and the free parts. With no free parts
// listed, a monitor counts as free whole.
const MonitorLayout Single{{{0, 0, 1024, 768}}, 0, {}};
// The primary on the right, taller than the monitor on its left.
const MonitorLayout PrimaryRight{{{0, 0, 1920, 1080}, {1920, 0, 1920, 1200}}, 1, {}};
// The second monitor covers columns 1920 to 3199 and is 56 rows shorter than the primary, so a
// bottom edge taken from the wrong monitor shows in Top.
const MonitorLayout PrimaryLeft{{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, 0, {}};
// A second monitor below the primary, moved a little to the right.
const MonitorLayout Stacked{{{0, 0, 1920, 1080}, {300, 1080, 1280, 1024}}, 0, {}};

// GoogleTest accepts letters, digits and underscores in the name of a case, so "single top"
// becomes "single_top". Two names in one suite that differ in punctuation alone would become
// equal, and GoogleTest refuses duplicates.
template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.Name;
    // The cast is needed because isalnum is undefined for a negative char.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Layout points at one of the constant layouts in this file, which outlive the registered cases.
struct ShownCase {
    const char* Name;
    const MonitorLayout* Layout;
    int Left;
    int Width;
    bool TopSide;
    StripPlace Expected;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.Name << ": Left " << c.Left << ", width " << c.Width
        << (c.TopSide ? ", top" : ", bottom");
}

class ShownPlaceTest : public testing::TestWithParam<ShownCase> {};

// ShownPlace gets no row, so Left alone picks the monitor by its columns, and TopSide then picks
// the edge. Left 900 on the 1024 wide monitor would end at column 1100, so the strip moves back to
// 1024 - 200 = 824 and reports PastRightEdge.
TEST_P(ShownPlaceTest, WhollyOnTheMonitorHoldingLeftOrTheNearest) {
    const ShownCase& c = GetParam();
    const StripPlace got = ShownPlace(*c.Layout, c.Left, c.Width, StripH, c.TopSide);
    EXPECT_EQ(got.Left, c.Expected.Left);
    EXPECT_EQ(got.Top, c.Expected.Top);
    EXPECT_EQ(got.Monitor, c.Expected.Monitor);
    EXPECT_EQ(got.Fitted, c.Expected.Fitted);
}

// Two monitors of one size, one above the other; the lower one is primary.
const MonitorLayout StackedEven{{{0, 0, 1280, 1024}, {0, 1024, 1280, 1024}}, 1, {}};

constexpr Fit AsIs = Fit::None;
// Left lies on a monitor but the strip's right end does not, so the strip is pulled back to be
// flush with that monitor's edge.
constexpr Fit PastRight = Fit::PastRightEdge;
// Decided by Left alone: at -50 a strip of 200 would still show 150 columns, yet no monitor holds
// column -50, so this value is reported and not a mere shift.
constexpr Fit Off = Fit::OffEveryMonitor;
constexpr int SingleFlush = 1024 - StripW; // the strip's Left flush with the right edge

// A strip exactly as wide as its monitor is still fitted, from 300 back to 0, but one of 1100 on
// 1024 columns cannot fit and keeps Left 300. When no monitor holds Left, the distance in columns
// decides: -500 on Stacked is 500 from the primary and 800 from the lower monitor. On StackedEven
// both monitors end at column 1280, so Left 2000 is a tie and goes to the primary, which is the
// lower one, hence Top 1024. Where two monitors hold the same column, as 500 on Stacked, the
// primary wins too.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ShownPlaceTest,
    testing::Values(
        ShownCase{.Name = "single top",
                  .Layout = &Single,
                  .Left = 100,
                  .Width = StripW,
                  .TopSide = true,
                  .Expected = {.Left = 100, .Top = 0, .Monitor = 0, .Fitted = AsIs}},
        ShownCase{.Name = "single bottom",
                  .Layout = &Single,
                  .Left = 100,
                  .Width = StripW,
                  .TopSide = false,
                  .Expected = {.Left = 100, .Top = 768 - StripH, .Monitor = 0, .Fitted = AsIs}},
        ShownCase{.Name = "single flush with the right edge",
                  .Layout = &Single,
                  .Left = SingleFlush,
                  .Width = StripW,
                  .TopSide = true,
                  .Expected = {.Left = SingleFlush, .Top = 0, .Monitor = 0, .Fitted = AsIs}},
        ShownCase{.Name = "single past the right edge",
                  .Layout = &Single,
                  .Left = 900,
                  .Width = StripW,
                  .TopSide = true,
                  .Expected = {.Left = SingleFlush, .Top = 0, .Monitor = 0, .Fitted = PastRight}},
        ShownCase{.Name = "single negative Left",
                  .Layout = &Single,
                  .Left = -50,
                  .Width = StripW,
                  .TopSide = false,
                  .Expected = {.Left = 0, .Top = 768 - StripH, .Monitor = 0, .Fitted = Off}},
        ShownCase{.Name = "single far beyond the right edge",
                  .Layout = &Single,
                  .Left = 3000,
                  .Width = StripW,
                  .TopSide = true,
                  .Expected = {.Left = SingleFlush, .Top = 0, .Monitor = 0, .Fitted = Off}},
        ShownCase{.Name = "strip as wide as the monitor, flush",
                  .Layout = &Single,
                  .Left = 0,
                  .Width = 1024,
                  .TopSide = true,
                  .Expected = {.Left = 0, .Top = 0, .Monitor = 0, .Fitted = AsIs}},
        ShownCase{.Name = "strip as wide as the monitor, past the right edge",
                  .Layout = &Single,
                  .Left = 300,
                  .Width = 1024,
                  .TopSide = false,
                  .Expected = {.Left = 0, .Top = 768 - StripH, .Monitor = 0, .Fitted = PastRight}},
        ShownCase{.Name = "strip as wide as the second monitor, past its right edge",
                  .Layout = &PrimaryLeft,
                  .Left = 2000,
                  .Width = 1280,
                  .TopSide = true,
                  .Expected = {.Left = 1920, .Top = 0, .Monitor = 1, .Fitted = PastRight}},
        ShownCase{.Name = "wide strip on the monitor as it is",
                  .Layout = &Single,
                  .Left = 300,
                  .Width = 1100,
                  .TopSide = true,
                  .Expected = {.Left = 300, .Top = 0, .Monitor = 0, .Fitted = AsIs}},
        ShownCase{.Name = "wide strip beyond the right edge starts at the left",
                  .Layout = &Single,
                  .Left = 2000,
                  .Width = 1100,
                  .TopSide = true,
                  .Expected = {.Left = 0, .Top = 0, .Monitor = 0, .Fitted = Off}},
        ShownCase{.Name = "left monitor holds Left",
                  .Layout = &PrimaryRight,
                  .Left = 100,
                  .Width = StripW,
                  .TopSide = false,
                  .Expected = {.Left = 100, .Top = 1080 - StripH, .Monitor = 0, .Fitted = AsIs}},
        ShownCase{.Name = "primary holds Left",
                  .Layout = &PrimaryRight,
                  .Left = 2000,
                  .Width = StripW,
                  .TopSide = false,
                  .Expected = {.Left = 2000, .Top = 1200 - StripH, .Monitor = 1, .Fitted = AsIs}},
        ShownCase{
            .Name = "beyond every monitor: the nearest is the primary",
            .Layout = &PrimaryRight,
            .Left = 5000,
            .Width = StripW,
            .TopSide = false,
            .Expected = {.Left = 3840 - StripW, .Top = 1200 - StripH, .Monitor = 1, .Fitted = Off}},
        ShownCase{.Name = "left of every monitor: the nearest is not the primary",
                  .Layout = &PrimaryRight,
                  .Left = -300,
                  .Width = StripW,
                  .TopSide = false,
                  .Expected = {.Left = 0, .Top = 1080 - StripH, .Monitor = 0, .Fitted = Off}},
        ShownCase{.Name = "last column of the left monitor",
                  .Layout = &PrimaryRight,
                  .Left = 1919,
                  .Width = StripW,
                  .TopSide = true,
                  .Expected = {.Left = 1920 - StripW, .Top = 0, .Monitor = 0, .Fitted = PastRight}},
        ShownCase{.Name = "second monitor past its right edge",
                  .Layout = &PrimaryLeft,
                  .Left = 3100,
                  .Width = StripW,
                  .TopSide = false,
                  .Expected = {.Left = 3200 - StripW,
                               .Top = 1024 - StripH,
                               .Monitor = 1,
                               .Fitted = PastRight}},
        ShownCase{.Name = "across two monitors: onto the one holding Left",
                  .Layout = &PrimaryLeft,
                  .Left = 1850,
                  .Width = StripW,
                  .TopSide = true,
                  .Expected = {.Left = 1920 - StripW, .Top = 0, .Monitor = 0, .Fitted = PastRight}},
        ShownCase{.Name = "stacked: the primary holds Left first",
                  .Layout = &Stacked,
                  .Left = 500,
                  .Width = StripW,
                  .TopSide = false,
                  .Expected = {.Left = 500, .Top = 1080 - StripH, .Monitor = 0, .Fitted = AsIs}},
        ShownCase{.Name = "stacked: left of both, the nearer columns",
                  .Layout = &Stacked,
                  .Left = -500,
                  .Width = StripW,
                  .TopSide = true,
                  .Expected = {.Left = 0, .Top = 0, .Monitor = 0, .Fitted = Off}},
        ShownCase{.Name = "even columns: the primary on a tie",
                  .Layout = &StackedEven,
                  .Left = 2000,
                  .Width = StripW,
                  .TopSide = true,
                  .Expected = {.Left = 1280 - StripW, .Top = 1024, .Monitor = 1, .Fitted = Off}}),
    CaseName<ShownCase>);

// Pointer and WantedLeft are separate because they decide different things: the pointer picks the
// monitor and the side, and WantedLeft is then held within that monitor's columns.
struct DragCase {
    const char* Name;
    const MonitorLayout* Layout;
    int WantedLeft;
    int Width;
    Point Pointer;
    DragPlace Expected;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.Name << ": Left " << c.WantedLeft << ", width " << c.Width << ", pointer "
        << c.Pointer.X << "," << c.Pointer.Y;
}

class DraggedPlaceTest : public testing::TestWithParam<DragCase> {};

TEST_P(DraggedPlaceTest, FollowsThePointerAlongTheEdges) {
    const DragCase& c = GetParam();
    const DragPlace got = DraggedPlace(*c.Layout, c.WantedLeft, c.Width, StripH, c.Pointer);
    EXPECT_EQ(got.Left, c.Expected.Left);
    EXPECT_EQ(got.Top, c.Expected.Top);
    EXPECT_EQ(got.TopSide, c.Expected.TopSide);
}

// The half height itself belongs to the bottom: of 768 rows, 383 docks at the top and 384 at the
// bottom. Row 560 gives different sides on PrimaryRight, as the left monitor's middle is 540 and
// the primary's is 600. On Stacked the lower monitor's middle is 1080 + 512 = 1592, so 1500 is
// still its upper half. When crossing, the pointer at 1925 is on the second monitor, so a wanted
// 1900 becomes 1920; back at 1915 a wanted 1800 becomes 1920 - 200 = 1720. A pointer below the
// monitors docks at the bottom of the nearest one.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DraggedPlaceTest,
    testing::Values(DragCase{.Name = "single along the top",
                             .Layout = &Single,
                             .WantedLeft = 300,
                             .Width = StripW,
                             .Pointer = {330, 100},
                             .Expected = {.Left = 300, .Top = 0, .TopSide = true}},
                    DragCase{.Name = "single half height docks at the bottom",
                             .Layout = &Single,
                             .WantedLeft = 300,
                             .Width = StripW,
                             .Pointer = {330, 384},
                             .Expected = {.Left = 300, .Top = 768 - StripH, .TopSide = false}},
                    DragCase{.Name = "single one above half height",
                             .Layout = &Single,
                             .WantedLeft = 300,
                             .Width = StripW,
                             .Pointer = {330, 383},
                             .Expected = {.Left = 300, .Top = 0, .TopSide = true}},
                    DragCase{.Name = "single held at the left",
                             .Layout = &Single,
                             .WantedLeft = -20,
                             .Width = StripW,
                             .Pointer = {10, 100},
                             .Expected = {.Left = 0, .Top = 0, .TopSide = true}},
                    DragCase{.Name = "single held at the right",
                             .Layout = &Single,
                             .WantedLeft = 990,
                             .Width = StripW,
                             .Pointer = {1020, 100},
                             .Expected = {.Left = 1024 - StripW, .Top = 0, .TopSide = true}},
                    DragCase{.Name = "single strip as wide as the monitor held at the right",
                             .Layout = &Single,
                             .WantedLeft = 500,
                             .Width = 1024,
                             .Pointer = {530, 100},
                             .Expected = {.Left = 0, .Top = 0, .TopSide = true}},
                    DragCase{.Name = "single wide strip not held at the right",
                             .Layout = &Single,
                             .WantedLeft = 500,
                             .Width = 1100,
                             .Pointer = {530, 100},
                             .Expected = {.Left = 500, .Top = 0, .TopSide = true}},
                    DragCase{.Name = "single pointer below the screen",
                             .Layout = &Single,
                             .WantedLeft = 300,
                             .Width = StripW,
                             .Pointer = {330, 900},
                             .Expected = {.Left = 300, .Top = 768 - StripH, .TopSide = false}},
                    DragCase{.Name = "onto the second monitor's bottom",
                             .Layout = &PrimaryLeft,
                             .WantedLeft = 2490,
                             .Width = StripW,
                             .Pointer = {2500, 900},
                             .Expected = {.Left = 2490, .Top = 1024 - StripH, .TopSide = false}},
                    DragCase{.Name = "second monitor held at its right",
                             .Layout = &PrimaryLeft,
                             .WantedLeft = 3150,
                             .Width = StripW,
                             .Pointer = {3190, 100},
                             .Expected = {.Left = 3200 - StripW, .Top = 0, .TopSide = true}},
                    DragCase{.Name = "crossing into the second monitor",
                             .Layout = &PrimaryLeft,
                             .WantedLeft = 1900,
                             .Width = StripW,
                             .Pointer = {1925, 100},
                             .Expected = {.Left = 1920, .Top = 0, .TopSide = true}},
                    DragCase{.Name = "back onto the first monitor",
                             .Layout = &PrimaryLeft,
                             .WantedLeft = 1800,
                             .Width = StripW,
                             .Pointer = {1915, 100},
                             .Expected = {.Left = 1920 - StripW, .Top = 0, .TopSide = true}},
                    DragCase{.Name = "taller primary: its own middle",
                             .Layout = &PrimaryRight,
                             .WantedLeft = 2500,
                             .Width = StripW,
                             .Pointer = {2510, 560},
                             .Expected = {.Left = 2500, .Top = 0, .TopSide = true}},
                    DragCase{.Name = "shorter monitor: its own middle",
                             .Layout = &PrimaryRight,
                             .WantedLeft = 100,
                             .Width = StripW,
                             .Pointer = {110, 560},
                             .Expected = {.Left = 100, .Top = 1080 - StripH, .TopSide = false}},
                    DragCase{.Name = "pointer below the shorter monitor",
                             .Layout = &PrimaryRight,
                             .WantedLeft = 100,
                             .Width = StripW,
                             .Pointer = {110, 1150},
                             .Expected = {.Left = 100, .Top = 1080 - StripH, .TopSide = false}},
                    DragCase{.Name = "stacked: upper half of the lower monitor",
                             .Layout = &Stacked,
                             .WantedLeft = 500,
                             .Width = StripW,
                             .Pointer = {510, 1500},
                             .Expected = {.Left = 500, .Top = 1080, .TopSide = true}},
                    DragCase{.Name = "stacked: lower monitor held at its left",
                             .Layout = &Stacked,
                             .WantedLeft = 100,
                             .Width = StripW,
                             .Pointer = {350, 2000},
                             .Expected = {.Left = 300, .Top = 2104 - StripH, .TopSide = false}}),
    CaseName<DragCase>);

// Strip is a whole rectangle here, since both its monitor and the rows it covers matter. The
// height is the same in each case, so the table varies the width alone.
struct DialogCase {
    const char* Name;
    const MonitorLayout* Layout;
    Rect Strip;
    int Width;
    Point Expected;
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.Name << ": strip " << c.Strip.Width << "x" << c.Strip.Height << " at " << c.Strip.X
        << "," << c.Strip.Y << ", dialog width " << c.Width;
}

class DialogPlaceTest : public testing::TestWithParam<DialogCase> {};

// A dialog's frame: 433 x 251 inside, a title bar and thin borders.
constexpr int DlgW = 437;
constexpr int DlgH = 275;

// The column is centred on the whole monitor, the row in the space the strip leaves. With the
// strip along the top of Single, 768 - 20 - 275 leaves 473 rows, half of that is 236, and the
// dialog stands at row 256.
TEST_P(DialogPlaceTest, CentredOnTheStripsMonitorClearOfTheStrip) {
    const DialogCase& c = GetParam();
    const Point got = DialogPlace(*c.Layout, c.Strip, c.Width, DlgH);
    EXPECT_EQ(got.X, c.Expected.X);
    EXPECT_EQ(got.Y, c.Expected.Y);
}

// Integer division drops the half: 587 / 2 gives 293. DialogPlace has to round the same way for
// the expected values to match.
constexpr int SingleMiddle = (1024 - DlgW) / 2;
constexpr int RightMiddle = 1920 + (1280 - DlgW) / 2; // of PrimaryLeft's second monitor

// A 700 row strip leaves 68 rows, too few for 275, so staying on the monitor comes before keeping
// clear of the strip: the dialog ends at the bottom edge or starts at the top. A dialog wider than
// its monitor starts at the left edge instead of at a negative column. The strip at column 1900
// shows 20 columns on the first monitor and 180 on the second, so the second is used. An empty
// strip rectangle selects the primary and takes no rows away.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DialogPlaceTest,
    testing::Values(DialogCase{.Name = "strip at the top: centred below it",
                               .Layout = &Single,
                               .Strip = {100, 0, StripW, StripH},
                               .Width = DlgW,
                               .Expected = {SingleMiddle, StripH + (768 - StripH - DlgH) / 2}},
                    DialogCase{.Name = "strip at the bottom: centred above it",
                               .Layout = &Single,
                               .Strip = {100, 768 - StripH, StripW, StripH},
                               .Width = DlgW,
                               .Expected = {SingleMiddle, (768 - StripH - DlgH) / 2}},
                    DialogCase{.Name = "tall strip at the top: on the monitor over the strip",
                               .Layout = &Single,
                               .Strip = {0, 0, StripW, 700},
                               .Width = DlgW,
                               .Expected = {SingleMiddle, 768 - DlgH}},
                    DialogCase{.Name = "tall strip at the bottom: from the monitor's top",
                               .Layout = &Single,
                               .Strip = {0, 68, StripW, 700},
                               .Width = DlgW,
                               .Expected = {SingleMiddle, 0}},
                    DialogCase{.Name = "wider than the monitor: from its left edge",
                               .Layout = &Single,
                               .Strip = {100, 0, StripW, StripH},
                               .Width = 1200,
                               .Expected = {0, StripH + (768 - StripH - DlgH) / 2}},
                    DialogCase{.Name = "strip on the second monitor",
                               .Layout = &PrimaryLeft,
                               .Strip = {2000, 0, StripW, StripH},
                               .Width = DlgW,
                               .Expected = {RightMiddle, StripH + (1024 - StripH - DlgH) / 2}},
                    DialogCase{.Name = "strip across two monitors: the one showing more",
                               .Layout = &PrimaryLeft,
                               .Strip = {1900, 1004, StripW, StripH},
                               .Width = DlgW,
                               .Expected = {RightMiddle, (1004 - DlgH) / 2}},
                    DialogCase{.Name = "strip on the lower of stacked monitors",
                               .Layout = &Stacked,
                               .Strip = {400, 1080, StripW, StripH},
                               .Width = DlgW,
                               .Expected = {300 + (1280 - DlgW) / 2,
                                            1080 + StripH + (1024 - StripH - DlgH) / 2}},
                    DialogCase{.Name = "no strip: the primary, whole",
                               .Layout = &PrimaryRight,
                               .Strip = {},
                               .Width = DlgW,
                               .Expected = {1920 + (1920 - DlgW) / 2, (1200 - DlgH) / 2}}),
    CaseName<DialogCase>);

// The single monitor with a 32 pixel panel along its top, a 48 pixel one
// along its left and a 30 pixel one along its bottom.
const MonitorLayout Panels{{{0, 0, 1024, 768}}, 0, {{48, 32, 1024 - 48, 768 - 32 - 30}}};
// The lower of the stacked monitors with a panel along its top; the upper
// one with an empty entry in Free, so free whole.
const MonitorLayout StackedPanel{
    {{0, 0, 1920, 1080}, {300, 1080, 1280, 1024}}, 0, {{}, {300, 1110, 1280, 994}}};

TEST(Docking, StripStandsInWhatThePanelsLeaveFree) {
    struct Case {
        const char* Name;
        const MonitorLayout* Layout;
        int Left;
        bool TopSide;
        StripPlace Expected;
    };
    // Panels leaves columns 48 to 1023 and rows 32 to 737 free. The monitor is still chosen by its
    // whole rectangle and the strip is then fitted to the free part. So Left 10 is on the monitor
    // but under the left panel and gives BesidePanel, while -10 is on no monitor and gives
    // OffEveryMonitor, though both end at 48. At the bottom the strip's Top is 738 - 20 = 718. In
    // the last case both stacked monitors hold column 400; the primary wins and its empty entry
    // leaves Top at 0.
    const Case cases[] = {
        {"below the top panel", &Panels, 100, true, {100, 32, 0, Fit::None}},
        {"above the bottom panel", &Panels, 100, false, {100, 768 - 30 - StripH, 0, Fit::None}},
        {"beside the left panel", &Panels, 10, true, {48, 32, 0, Fit::BesidePanel}},
        {"past the right edge as before",
         &Panels,
         900,
         true,
         {1024 - StripW, 32, 0, Fit::PastRightEdge}},
        {"off every monitor as before",
         &Panels,
         -10,
         false,
         {48, 768 - 30 - StripH, 0, Fit::OffEveryMonitor}},
        {"an empty entry: free whole", &StackedPanel, 400, true, {400, 0, 0, Fit::None}},
    };
    for (const Case& c : cases) {
        // This table is local to the test, so the trace supplies the name that the parameterized
        // suites get from CaseName.
        SCOPED_TRACE(c.Name);
        const StripPlace got = ShownPlace(*c.Layout, c.Left, StripW, StripH, c.TopSide);
        EXPECT_EQ(got.Left, c.Expected.Left);
        EXPECT_EQ(got.Top, c.Expected.Top);
        EXPECT_EQ(got.Monitor, c.Expected.Monitor);
        EXPECT_EQ(got.Fitted, c.Expected.Fitted);
    }
}

TEST(Docking, DragAndDialogsKeepClearOfThePanels) {
    // The free part's middle is at 32 + 706 / 2 = 385 rows.
    const DragPlace top = DraggedPlace(Panels, 20, StripW, StripH, {30, 384});
    EXPECT_EQ(top.Left, 48);
    EXPECT_EQ(top.Top, 32);
    EXPECT_TRUE(top.TopSide);
    // Row 385 is the first that counts as the lower half. The whole monitor's middle, 384, would
    // have sent the drag above to the bottom as well.
    const DragPlace bottom = DraggedPlace(Panels, 2000, StripW, StripH, {1000, 385});
    EXPECT_EQ(bottom.Left, 1024 - StripW);
    EXPECT_EQ(bottom.Top, 768 - 30 - StripH);
    EXPECT_FALSE(bottom.TopSide);
    const DragPlace lower = DraggedPlace(StackedPanel, 500, StripW, StripH, {510, 1500});
    // The free rows of the lower monitor start at 1110, so the strip docks against the panel's
    // edge and not at the monitor's own top, 1080.
    EXPECT_EQ(lower.Top, 1110);
    EXPECT_TRUE(lower.TopSide);

    const Point dialog = DialogPlace(Panels, {100, 32, StripW, StripH}, DlgW, DlgH);
    EXPECT_EQ(dialog.X, 48 + (1024 - 48 - DlgW) / 2);
    // Below the strip 706 - 20 = 686 rows are free. Half of 686 - 275 is 205, which puts the
    // dialog at row 257, clear of both the top panel and the strip.
    EXPECT_EQ(dialog.Y, 32 + StripH + (768 - 32 - 30 - StripH - DlgH) / 2);
}

// Struts are measured from the edges of the whole screen, not of a monitor, so these sizes go with
// the layouts in the tests below.
constexpr ScreenSize Screen1{1024, 768};
// The box around both monitors of Stacked: 1920 columns, and 1080 + 1024 = 2104 rows.
constexpr ScreenSize StackedScreen{1920, 2104};

TEST(Struts, ReadFromEitherPropertyAndHeldOnTheScreen) {
    // Four values give left, right, top and bottom and no spans, so each edge is taken over its
    // full length. The last column is 1023 and the last row 767, because a span includes its end.
    const std::uint32_t legacy[] = {0, 0, 32, 0};
    const std::optional<Strut> old = ReadStrut(legacy, Screen1);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Top, 32);
    EXPECT_EQ(old->TopStartX, 0);
    EXPECT_EQ(old->TopEndX, 1023);
    EXPECT_EQ(old->LeftEndY, 767);

    // Values come from other programs' properties as unsigned 32-bit numbers. They have to be
    // limited before they become int: the depth is held to the screen's 768 rows and the end of
    // the span to column 1023, where a plain conversion would turn both into negative numbers.
    const std::uint32_t huge[] = {0, 0, 0xFFFFFFFF, 0, 0, 0, 0, 0, 100, 0xFFFFFFF0, 0, 0};
    const std::optional<Strut> held = ReadStrut(huge, Screen1);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Top, 768);
    EXPECT_EQ(held->TopStartX, 100);
    EXPECT_EQ(held->TopEndX, 1023);

    // The twelve values all differ and lie within the screen, so none is limited and two members
    // swapped in either direction would show in the comparison.
    const std::uint32_t partial[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::optional<Strut> full = ReadStrut(partial, Screen1);
    ASSERT_TRUE(full);
    const std::array<std::uint32_t, 12> back = StrutValues(*full);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), std::begin(partial)));

    // A bar that names no span holds its whole edge; one from column 0 to 1
    // keeps its span.
    const std::uint32_t noSpan[] = {0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::optional<Strut> bar = ReadStrut(noSpan, Screen1);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->TopStartX, 0);
    EXPECT_EQ(bar->TopEndX, 1023);
    // The bottom edge reserves nothing, so its empty span is left at 0 and not widened. In the
    // four-value form above the unused left edge does get a full span.
    EXPECT_EQ(bar->BottomEndX, 0);
    const std::uint32_t firstColumn[] = {0, 0, 21, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(ReadStrut(firstColumn, Screen1)->TopEndX, 1);

    // Three values fit neither form, and an empty property holds none, so no strut comes back.
    // Callers have to test the result before using it.
    const std::uint32_t odd[] = {1, 2, 3};
    EXPECT_FALSE(ReadStrut(odd, Screen1));
    EXPECT_FALSE(ReadStrut({}, Screen1));
}

// Sets one edge and leaves the others at their defaults. The columns are inclusive: 0 to 99 is a
// panel 100 columns wide.
Strut TopStrut(int top, int fromX, int toX) {
    return {.Top = top, .TopStartX = fromX, .TopEndX = toX};
}

// The depth counts upwards from the bottom of the screen, which on stacked monitors can lie far
// below the monitor that holds the panel.
Strut BottomStrut(int bottom, int fromX, int toX) {
    return {.Bottom = bottom, .BottomStartX = fromX, .BottomEndX = toX};
}

// A side panel's span is given in rows, not columns.
Strut LeftStrut(int left, int fromY, int toY) {
    return {.Left = left, .LeftStartY = fromY, .LeftEndY = toY};
}

TEST(Struts, LeaveEachMonitorWhatTheyDoNotReserve) {
    const Rect upper{0, 0, 1920, 1080};
    const Rect lower{300, 1080, 1280, 1024};
    struct Case {
        const char* Name;
        Rect Monitor;
        ScreenSize Screen;
        std::vector<Strut> Struts;
        Rect Expected;
    };
    // The free part stays one rectangle, so a panel over columns 0 to 99 takes its 32 rows from
    // the whole width. Panels on one edge do not add up: 32 and 40 leave 728 rows. A depth of 1110
    // from the screen's top covers the upper monitor completely and is ignored there, while on the
    // lower one it takes 1110 - 1080 = 30 rows. A bottom depth of 2104 - 1050 = 1054 ends at row
    // 1050 and so takes the upper monitor's last 30 rows; its columns 0 to 299 stop just short of
    // the lower monitor, which starts at 300.
    const Case cases[] = {
        {"no docks", {0, 0, 1024, 768}, Screen1, {}, {0, 0, 1024, 768}},
        {"top and bottom panels of a part of the edge",
         {0, 0, 1024, 768},
         Screen1,
         {TopStrut(32, 0, 99), BottomStrut(30, 500, 600)},
         {0, 32, 1024, 768 - 62}},
        {"the larger of two top panels",
         {0, 0, 1024, 768},
         Screen1,
         {TopStrut(32, 0, 1023), TopStrut(40, 0, 10)},
         {0, 40, 1024, 728}},
        {"left panel", {0, 0, 1024, 768}, Screen1, {LeftStrut(48, 0, 767)}, {48, 0, 976, 768}},
        {"a panel over the whole monitor counts for nothing",
         {0, 0, 1024, 768},
         Screen1,
         {TopStrut(768, 0, 1023)},
         {0, 0, 1024, 768}},
        {"top panel of the lower monitor: not on the upper one",
         upper,
         StackedScreen,
         {TopStrut(1080 + 30, 300, 1579)},
         upper},
        {"top panel of the lower monitor",
         lower,
         StackedScreen,
         {TopStrut(1110, 300, 1579)},
         {300, 1110, 1280, 994}},
        {"top panel of the upper monitor: not on the lower one",
         lower,
         StackedScreen,
         {TopStrut(30, 0, 1919)},
         lower},
        {"bottom panel of the upper monitor, beside the lower one",
         upper,
         StackedScreen,
         {BottomStrut(2104 - 1050, 0, 299)},
         {0, 0, 1920, 1050}},
        {"a panel in other columns", lower, StackedScreen, {BottomStrut(30, 0, 299)}, lower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Rect got = FreeOfStruts(c.Monitor, c.Screen, c.Struts);
        EXPECT_EQ(got.X, c.Expected.X);
        EXPECT_EQ(got.Y, c.Expected.Y);
        EXPECT_EQ(got.Width, c.Expected.Width);
        EXPECT_EQ(got.Height, c.Expected.Height);
    }
}

// Compares the members one by one, so a failure shows which of them is wrong. It is reported at
// the lines in here, so a call from a loop would need a SCOPED_TRACE to name its case.
void ExpectRect(const Rect& got, const Rect& expected) {
    EXPECT_EQ(got.X, expected.X);
    EXPECT_EQ(got.Y, expected.Y);
    EXPECT_EQ(got.Width, expected.Width);
    EXPECT_EQ(got.Height, expected.Height);
}

TEST(Struts, WorkAreaClippedToTheMonitorAndGivenBackTheStripsBand) {
    // _NET_WORKAREA spans both monitors side by side.
    ExpectRect(ClippedToMonitor({1920, 0, 1280, 1024}, {0, 32, 3200, 992}), {1920, 32, 1280, 992});
    // An area that does not meet the monitor at all gives the whole monitor, not an empty
    // rectangle that would leave nowhere to stand.
    ExpectRect(ClippedToMonitor({0, 0, 1024, 768}, {2000, 0, 10, 10}), {0, 0, 1024, 768});

    const Rect band{100, 32, StripW, StripH}; // docked below a 32 pixel bar
    // The area starts at 52, exactly where the strip's band ends, so the 20 rows missing above it
    // are the strip's own and are given back. Placed from the area as it was, the strip would
    // stand at 52 instead of 32, one band lower than before.
    ExpectRect(WithoutOwnBand({0, 32 + StripH, 1024, 768 - 32 - StripH}, band, true),
               {0, 32, 1024, 768 - 32});
    // A panel now taller than the strip's band: its own edge.
    ExpectRect(WithoutOwnBand({0, 60, 1024, 708}, band, true), {0, 60, 1024, 708});
    // At the bottom the test is on the other end: the area stops at row 748, where the band
    // begins, so it grows back to 768.
    const Rect low{100, 768 - StripH, StripW, StripH};
    ExpectRect(WithoutOwnBand({0, 0, 1024, 768 - StripH}, low, false), {0, 0, 1024, 768});
    // The same area with the side given as top stays as it is, because its upper edge, 0, does not
    // meet the end of the band.
    ExpectRect(WithoutOwnBand({0, 0, 1024, 768 - StripH}, low, true), {0, 0, 1024, 768 - StripH});
}

TEST(Struts, TheStripReservesItsBandWhereAStrutCanSayIt) {
    const std::optional<Strut> top = BandStrut(Panels, {100, 32, StripW, StripH}, true, Screen1);
    ASSERT_TRUE(top);
    // The depth runs from the screen's edge and so includes the panel: 32 + 20 = 52. The span is
    // 100 to 299, since the last of 200 columns starting at 100 is 100 + 200 - 1. The other edges
    // reserve nothing and keep empty spans.
    EXPECT_EQ(StrutValues(*top),
              (std::array<std::uint32_t, 12>{0, 0, 32 + StripH, 0, 0, 0, 0, 0, 100, 299, 0, 0}));
    const std::optional<Strut> bottom =
        BandStrut(Single, {100, 768 - StripH, StripW, StripH}, false, Screen1);
    ASSERT_TRUE(bottom);
    // On the bottom edge the depth is the strip's height alone, as nothing lies between it and the
    // screen's last row. The span moves to the last pair of values.
    EXPECT_EQ(StrutValues(*bottom),
              (std::array<std::uint32_t, 12>{0, 0, 0, StripH, 0, 0, 0, 0, 0, 0, 100, 299}));
    // Read back as another dock's, it leaves the monitor less the band.
    ExpectRect(FreeOfStruts(Single.Monitors[0], Screen1, {*bottom}), {0, 0, 1024, 768 - StripH});

    // Between the band and the screen's edge lies the other monitor.
    EXPECT_FALSE(BandStrut(Stacked, {400, 1080, StripW, StripH}, true, StackedScreen));
    // A strut reaching up from the screen's bottom to this band would also reserve the whole
    // height of the lower monitor in columns 400 to 599, so the strip gets none.
    EXPECT_FALSE(BandStrut(Stacked, {400, 1080 - StripH, StripW, StripH}, false, StackedScreen));
    // Beside the lower monitor the upper one's bottom edge is the screen's.
    const std::optional<Strut> beside =
        BandStrut(Stacked, {0, 1080 - StripH, StripW, StripH}, false, StackedScreen);
    ASSERT_TRUE(beside);
    // The strip's columns 0 to 199 lie left of the lower monitor, which starts at 300. The depth
    // therefore counts the 1024 rows below the upper monitor although no monitor shows them there,
    // plus the strip's own 20, which makes 1044.
    EXPECT_EQ(beside->Bottom, 2104 - 1080 + StripH);
    // An empty rectangle is no band, so there is nothing to reserve.
    EXPECT_FALSE(BandStrut(Single, {}, true, Screen1));
}

TEST(Docking, NoMonitorsLeavesTheStripAlone) {
    // A default layout has no monitors, so there is no primary to fall back on either.
    const MonitorLayout none;
    const StripPlace shown = ShownPlace(none, 10, StripW, StripH, false);
    EXPECT_EQ(shown.Left, 10);
    // Left comes back unchanged and the monitor index is -1, so a caller has to check it before
    // using it as an index. A dialog then opens at the origin.
    EXPECT_EQ(shown.Monitor, -1);
    EXPECT_EQ(DraggedPlace(none, 10, StripW, StripH, {5, 5}).Left, 10);
    const Point dialog = DialogPlace(none, {10, 0, StripW, StripH}, DlgW, DlgH);
    EXPECT_EQ(dialog.X, 0);
    EXPECT_EQ(dialog.Y, 0);
}

} // namespace
