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

constexpr int StripW = 200;
constexpr int StripH = 20;

const MonitorLayout Single{{{0, 0, 1024, 768}}, 0, {}};
// The primary on the right, taller than the monitor on its left.
const MonitorLayout PrimaryRight{{{0, 0, 1920, 1080}, {1920, 0, 1920, 1200}}, 1, {}};
const MonitorLayout PrimaryLeft{{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, 0, {}};
// A second monitor below the primary, moved a little to the right.
const MonitorLayout Stacked{{{0, 0, 1920, 1080}, {300, 1080, 1280, 1024}}, 0, {}};

template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.Name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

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
constexpr Fit PastRight = Fit::PastRightEdge;
constexpr Fit Off = Fit::OffEveryMonitor;
constexpr int SingleFlush = 1024 - StripW; // the strip's Left flush with the right edge

INSTANTIATE_TEST_SUITE_P(
    Layouts, ShownPlaceTest,
    testing::Values(
        ShownCase{"single top", &Single, 100, StripW, true, {100, 0, 0, AsIs}},
        ShownCase{"single bottom", &Single, 100, StripW, false, {100, 768 - StripH, 0, AsIs}},
        ShownCase{"single flush with the right edge",
                  &Single,
                  SingleFlush,
                  StripW,
                  true,
                  {SingleFlush, 0, 0, AsIs}},
        ShownCase{"single past the right edge",
                  &Single,
                  900,
                  StripW,
                  true,
                  {SingleFlush, 0, 0, PastRight}},
        ShownCase{"single negative Left", &Single, -50, StripW, false, {0, 768 - StripH, 0, Off}},
        ShownCase{"single far beyond the right edge",
                  &Single,
                  3000,
                  StripW,
                  true,
                  {SingleFlush, 0, 0, Off}},
        ShownCase{"strip as wide as the monitor, flush", &Single, 0, 1024, true, {0, 0, 0, AsIs}},
        ShownCase{"strip as wide as the monitor, past the right edge",
                  &Single,
                  300,
                  1024,
                  false,
                  {0, 768 - StripH, 0, PastRight}},
        ShownCase{"strip as wide as the second monitor, past its right edge",
                  &PrimaryLeft,
                  2000,
                  1280,
                  true,
                  {1920, 0, 1, PastRight}},
        ShownCase{
            "wide strip on the monitor as it is", &Single, 300, 1100, true, {300, 0, 0, AsIs}},
        ShownCase{"wide strip beyond the right edge starts at the left",
                  &Single,
                  2000,
                  1100,
                  true,
                  {0, 0, 0, Off}},
        ShownCase{"left monitor holds Left",
                  &PrimaryRight,
                  100,
                  StripW,
                  false,
                  {100, 1080 - StripH, 0, AsIs}},
        ShownCase{"primary holds Left",
                  &PrimaryRight,
                  2000,
                  StripW,
                  false,
                  {2000, 1200 - StripH, 1, AsIs}},
        ShownCase{"beyond every monitor: the nearest is the primary",
                  &PrimaryRight,
                  5000,
                  StripW,
                  false,
                  {3840 - StripW, 1200 - StripH, 1, Off}},
        ShownCase{"left of every monitor: the nearest is not the primary",
                  &PrimaryRight,
                  -300,
                  StripW,
                  false,
                  {0, 1080 - StripH, 0, Off}},
        ShownCase{"last column of the left monitor",
                  &PrimaryRight,
                  1919,
                  StripW,
                  true,
                  {1920 - StripW, 0, 0, PastRight}},
        ShownCase{"second monitor past its right edge",
                  &PrimaryLeft,
                  3100,
                  StripW,
                  false,
                  {3200 - StripW, 1024 - StripH, 1, PastRight}},
        ShownCase{"across two monitors: onto the one holding Left",
                  &PrimaryLeft,
                  1850,
                  StripW,
                  true,
                  {1920 - StripW, 0, 0, PastRight}},
        ShownCase{"stacked: the primary holds Left first",
                  &Stacked,
                  500,
                  StripW,
                  false,
                  {500, 1080 - StripH, 0, AsIs}},
        ShownCase{"stacked: left of both, the nearer columns",
                  &Stacked,
                  -500,
                  StripW,
                  true,
                  {0, 0, 0, Off}},
        ShownCase{"even columns: the primary on a tie",
                  &StackedEven,
                  2000,
                  StripW,
                  true,
                  {1280 - StripW, 1024, 1, Off}}),
    CaseName<ShownCase>);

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

INSTANTIATE_TEST_SUITE_P(
    Layouts, DraggedPlaceTest,
    testing::Values(
        DragCase{"single along the top", &Single, 300, StripW, {330, 100}, {300, 0, true}},
        DragCase{"single half height docks at the bottom",
                 &Single,
                 300,
                 StripW,
                 {330, 384},
                 {300, 768 - StripH, false}},
        DragCase{"single one above half height", &Single, 300, StripW, {330, 383}, {300, 0, true}},
        DragCase{"single held at the left", &Single, -20, StripW, {10, 100}, {0, 0, true}},
        DragCase{"single held at the right",
                 &Single,
                 990,
                 StripW,
                 {1020, 100},
                 {1024 - StripW, 0, true}},
        DragCase{"single strip as wide as the monitor held at the right",
                 &Single,
                 500,
                 1024,
                 {530, 100},
                 {0, 0, true}},
        DragCase{"single wide strip not held at the right",
                 &Single,
                 500,
                 1100,
                 {530, 100},
                 {500, 0, true}},
        DragCase{"single pointer below the screen",
                 &Single,
                 300,
                 StripW,
                 {330, 900},
                 {300, 768 - StripH, false}},
        DragCase{"onto the second monitor's bottom",
                 &PrimaryLeft,
                 2490,
                 StripW,
                 {2500, 900},
                 {2490, 1024 - StripH, false}},
        DragCase{"second monitor held at its right",
                 &PrimaryLeft,
                 3150,
                 StripW,
                 {3190, 100},
                 {3200 - StripW, 0, true}},
        DragCase{"crossing into the second monitor",
                 &PrimaryLeft,
                 1900,
                 StripW,
                 {1925, 100},
                 {1920, 0, true}},
        DragCase{"back onto the first monitor",
                 &PrimaryLeft,
                 1800,
                 StripW,
                 {1915, 100},
                 {1920 - StripW, 0, true}},
        DragCase{"taller primary: its own middle",
                 &PrimaryRight,
                 2500,
                 StripW,
                 {2510, 560},
                 {2500, 0, true}},
        DragCase{"shorter monitor: its own middle",
                 &PrimaryRight,
                 100,
                 StripW,
                 {110, 560},
                 {100, 1080 - StripH, false}},
        DragCase{"pointer below the shorter monitor",
                 &PrimaryRight,
                 100,
                 StripW,
                 {110, 1150},
                 {100, 1080 - StripH, false}},
        DragCase{"stacked: upper half of the lower monitor",
                 &Stacked,
                 500,
                 StripW,
                 {510, 1500},
                 {500, 1080, true}},
        DragCase{"stacked: lower monitor held at its left",
                 &Stacked,
                 100,
                 StripW,
                 {350, 2000},
                 {300, 2104 - StripH, false}}),
    CaseName<DragCase>);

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

TEST_P(DialogPlaceTest, CentredOnTheStripsMonitorClearOfTheStrip) {
    const DialogCase& c = GetParam();
    const Point got = DialogPlace(*c.Layout, c.Strip, c.Width, DlgH);
    EXPECT_EQ(got.X, c.Expected.X);
    EXPECT_EQ(got.Y, c.Expected.Y);
}

constexpr int SingleMiddle = (1024 - DlgW) / 2;
constexpr int RightMiddle = 1920 + (1280 - DlgW) / 2; // of PrimaryLeft's second monitor

INSTANTIATE_TEST_SUITE_P(
    Layouts, DialogPlaceTest,
    testing::Values(DialogCase{"strip at the top: centred below it",
                               &Single,
                               {100, 0, StripW, StripH},
                               DlgW,
                               {SingleMiddle, StripH + (768 - StripH - DlgH) / 2}},
                    DialogCase{"strip at the bottom: centred above it",
                               &Single,
                               {100, 768 - StripH, StripW, StripH},
                               DlgW,
                               {SingleMiddle, (768 - StripH - DlgH) / 2}},
                    DialogCase{"tall strip at the top: on the monitor over the strip",
                               &Single,
                               {0, 0, StripW, 700},
                               DlgW,
                               {SingleMiddle, 768 - DlgH}},
                    DialogCase{"tall strip at the bottom: from the monitor's top",
                               &Single,
                               {0, 68, StripW, 700},
                               DlgW,
                               {SingleMiddle, 0}},
                    DialogCase{"wider than the monitor: from its left edge",
                               &Single,
                               {100, 0, StripW, StripH},
                               1200,
                               {0, StripH + (768 - StripH - DlgH) / 2}},
                    DialogCase{"strip on the second monitor",
                               &PrimaryLeft,
                               {2000, 0, StripW, StripH},
                               DlgW,
                               {RightMiddle, StripH + (1024 - StripH - DlgH) / 2}},
                    DialogCase{"strip across two monitors: the one showing more",
                               &PrimaryLeft,
                               {1900, 1004, StripW, StripH},
                               DlgW,
                               {RightMiddle, (1004 - DlgH) / 2}},
                    DialogCase{
                        "strip on the lower of stacked monitors",
                        &Stacked,
                        {400, 1080, StripW, StripH},
                        DlgW,
                        {300 + (1280 - DlgW) / 2, 1080 + StripH + (1024 - StripH - DlgH) / 2}},
                    DialogCase{"no strip: the primary, whole",
                               &PrimaryRight,
                               {},
                               DlgW,
                               {1920 + (1920 - DlgW) / 2, (1200 - DlgH) / 2}}),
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
    const DragPlace bottom = DraggedPlace(Panels, 2000, StripW, StripH, {1000, 385});
    EXPECT_EQ(bottom.Left, 1024 - StripW);
    EXPECT_EQ(bottom.Top, 768 - 30 - StripH);
    EXPECT_FALSE(bottom.TopSide);
    const DragPlace lower = DraggedPlace(StackedPanel, 500, StripW, StripH, {510, 1500});
    EXPECT_EQ(lower.Top, 1110);
    EXPECT_TRUE(lower.TopSide);

    const Point dialog = DialogPlace(Panels, {100, 32, StripW, StripH}, DlgW, DlgH);
    EXPECT_EQ(dialog.X, 48 + (1024 - 48 - DlgW) / 2);
    EXPECT_EQ(dialog.Y, 32 + StripH + (768 - 32 - 30 - StripH - DlgH) / 2);
}

constexpr ScreenSize Screen1{1024, 768};
constexpr ScreenSize StackedScreen{1920, 2104};

TEST(Struts, ReadFromEitherPropertyAndHeldOnTheScreen) {
    const std::uint32_t legacy[] = {0, 0, 32, 0};
    const std::optional<Strut> old = ReadStrut(legacy, Screen1);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Top, 32);
    EXPECT_EQ(old->TopStartX, 0);
    EXPECT_EQ(old->TopEndX, 1023);
    EXPECT_EQ(old->LeftEndY, 767);

    const std::uint32_t huge[] = {0, 0, 0xFFFFFFFF, 0, 0, 0, 0, 0, 100, 0xFFFFFFF0, 0, 0};
    const std::optional<Strut> held = ReadStrut(huge, Screen1);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Top, 768);
    EXPECT_EQ(held->TopStartX, 100);
    EXPECT_EQ(held->TopEndX, 1023);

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
    EXPECT_EQ(bar->BottomEndX, 0);
    const std::uint32_t firstColumn[] = {0, 0, 21, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(ReadStrut(firstColumn, Screen1)->TopEndX, 1);

    const std::uint32_t odd[] = {1, 2, 3};
    EXPECT_FALSE(ReadStrut(odd, Screen1));
    EXPECT_FALSE(ReadStrut({}, Screen1));
}

Strut TopStrut(int top, int fromX, int toX) {
    return {.Top = top, .TopStartX = fromX, .TopEndX = toX};
}

Strut BottomStrut(int bottom, int fromX, int toX) {
    return {.Bottom = bottom, .BottomStartX = fromX, .BottomEndX = toX};
}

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

void ExpectRect(const Rect& got, const Rect& expected) {
    EXPECT_EQ(got.X, expected.X);
    EXPECT_EQ(got.Y, expected.Y);
    EXPECT_EQ(got.Width, expected.Width);
    EXPECT_EQ(got.Height, expected.Height);
}

TEST(Struts, WorkAreaClippedToTheMonitorAndGivenBackTheStripsBand) {
    // _NET_WORKAREA spans both monitors side by side.
    ExpectRect(ClippedToMonitor({1920, 0, 1280, 1024}, {0, 32, 3200, 992}), {1920, 32, 1280, 992});
    ExpectRect(ClippedToMonitor({0, 0, 1024, 768}, {2000, 0, 10, 10}), {0, 0, 1024, 768});

    const Rect band{100, 32, StripW, StripH}; // docked below a 32 pixel bar
    ExpectRect(WithoutOwnBand({0, 32 + StripH, 1024, 768 - 32 - StripH}, band, true),
               {0, 32, 1024, 768 - 32});
    // A panel now taller than the strip's band: its own edge.
    ExpectRect(WithoutOwnBand({0, 60, 1024, 708}, band, true), {0, 60, 1024, 708});
    const Rect low{100, 768 - StripH, StripW, StripH};
    ExpectRect(WithoutOwnBand({0, 0, 1024, 768 - StripH}, low, false), {0, 0, 1024, 768});
    ExpectRect(WithoutOwnBand({0, 0, 1024, 768 - StripH}, low, true), {0, 0, 1024, 768 - StripH});
}

TEST(Struts, TheStripReservesItsBandWhereAStrutCanSayIt) {
    const std::optional<Strut> top = BandStrut(Panels, {100, 32, StripW, StripH}, true, Screen1);
    ASSERT_TRUE(top);
    EXPECT_EQ(StrutValues(*top),
              (std::array<std::uint32_t, 12>{0, 0, 32 + StripH, 0, 0, 0, 0, 0, 100, 299, 0, 0}));
    const std::optional<Strut> bottom =
        BandStrut(Single, {100, 768 - StripH, StripW, StripH}, false, Screen1);
    ASSERT_TRUE(bottom);
    EXPECT_EQ(StrutValues(*bottom),
              (std::array<std::uint32_t, 12>{0, 0, 0, StripH, 0, 0, 0, 0, 0, 0, 100, 299}));
    // Read back as another dock's, it leaves the monitor less the band.
    ExpectRect(FreeOfStruts(Single.Monitors[0], Screen1, {*bottom}), {0, 0, 1024, 768 - StripH});

    // Between the band and the screen's edge lies the other monitor.
    EXPECT_FALSE(BandStrut(Stacked, {400, 1080, StripW, StripH}, true, StackedScreen));
    EXPECT_FALSE(BandStrut(Stacked, {400, 1080 - StripH, StripW, StripH}, false, StackedScreen));
    // Beside the lower monitor the upper one's bottom edge is the screen's.
    const std::optional<Strut> beside =
        BandStrut(Stacked, {0, 1080 - StripH, StripW, StripH}, false, StackedScreen);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->Bottom, 2104 - 1080 + StripH);
    EXPECT_FALSE(BandStrut(Single, {}, true, Screen1));
}

TEST(Docking, NoMonitorsLeavesTheStripAlone) {
    const MonitorLayout none;
    const StripPlace shown = ShownPlace(none, 10, StripW, StripH, false);
    EXPECT_EQ(shown.Left, 10);
    EXPECT_EQ(shown.Monitor, -1);
    EXPECT_EQ(DraggedPlace(none, 10, StripW, StripH, {5, 5}).Left, 10);
    const Point dialog = DialogPlace(none, {10, 0, StripW, StripH}, DlgW, DlgH);
    EXPECT_EQ(dialog.X, 0);
    EXPECT_EQ(dialog.Y, 0);
}

} // namespace
