// The docking and drag rules over tables of monitor layouts.

#include "Docking.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

using namespace orv;

namespace {

constexpr int StripW = 200;
constexpr int StripH = 20;

const MonitorLayout Single{{{0, 0, 1024, 768}}, 0};
// The primary on the right, taller than the monitor on its left.
const MonitorLayout PrimaryRight{{{0, 0, 1920, 1080}, {1920, 0, 1920, 1200}}, 1};
const MonitorLayout PrimaryLeft{{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, 0};
// A second monitor below the primary, moved a little to the right.
const MonitorLayout Stacked{{{0, 0, 1920, 1080}, {300, 1080, 1280, 1024}}, 0};

template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.Name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

struct DockCase {
    const char* Name;
    const MonitorLayout* Layout;
    int Left;
    bool TopSide;
    int Top;
};

void PrintTo(const DockCase& c, std::ostream* os) {
    *os << c.Name << ": Left " << c.Left << (c.TopSide ? ", top" : ", bottom");
}

class DockedTopTest : public testing::TestWithParam<DockCase> {};

TEST_P(DockedTopTest, LiesOnTheEdgeOfTheMonitorHoldingLeft) {
    const DockCase& c = GetParam();
    EXPECT_EQ(DockedTop(*c.Layout, c.Left, StripH, c.TopSide), c.Top);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DockedTopTest,
    testing::Values(DockCase{"single top", &Single, 100, true, 0},
                    DockCase{"single bottom", &Single, 100, false, 768 - StripH},
                    DockCase{"single negative Left on the primary", &Single, -50, false, 768 - StripH},
                    DockCase{"single Left beyond the right edge", &Single, 2000, false, 768 - StripH},
                    DockCase{"left monitor holds Left", &PrimaryRight, 100, false, 1080 - StripH},
                    DockCase{"primary holds Left", &PrimaryRight, 2000, false, 1200 - StripH},
                    DockCase{"beyond every monitor: the primary", &PrimaryRight, 5000, false,
                             1200 - StripH},
                    DockCase{"last column of the left monitor", &PrimaryRight, 1919, false,
                             1080 - StripH},
                    DockCase{"stacked: the primary holds Left first", &Stacked, 500, false,
                             1080 - StripH}),
    CaseName<DockCase>);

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
        DragCase{"single half height docks at the bottom", &Single, 300, StripW, {330, 384},
                 {300, 768 - StripH, false}},
        DragCase{"single one above half height", &Single, 300, StripW, {330, 383}, {300, 0, true}},
        DragCase{"single held at the left", &Single, -20, StripW, {10, 100}, {0, 0, true}},
        DragCase{"single held at the right", &Single, 990, StripW, {1020, 100},
                 {1024 - StripW, 0, true}},
        DragCase{"single wide strip not held at the right", &Single, 500, 1100, {530, 100},
                 {500, 0, true}},
        DragCase{"single pointer below the screen", &Single, 300, StripW, {330, 900},
                 {300, 768 - StripH, false}},
        DragCase{"onto the second monitor's bottom", &PrimaryLeft, 2490, StripW, {2500, 900},
                 {2490, 1024 - StripH, false}},
        DragCase{"second monitor held at its right", &PrimaryLeft, 3150, StripW, {3190, 100},
                 {3200 - StripW, 0, true}},
        DragCase{"crossing into the second monitor", &PrimaryLeft, 1900, StripW, {1925, 100},
                 {1920, 0, true}},
        DragCase{"back onto the first monitor", &PrimaryLeft, 1800, StripW, {1915, 100},
                 {1920 - StripW, 0, true}},
        DragCase{"taller primary: its own middle", &PrimaryRight, 2500, StripW, {2510, 560},
                 {2500, 0, true}},
        DragCase{"shorter monitor: its own middle", &PrimaryRight, 100, StripW, {110, 560},
                 {100, 1080 - StripH, false}},
        DragCase{"pointer below the shorter monitor", &PrimaryRight, 100, StripW, {110, 1150},
                 {100, 1080 - StripH, false}},
        DragCase{"stacked: upper half of the lower monitor", &Stacked, 500, StripW, {510, 1500},
                 {500, 1080, true}},
        DragCase{"stacked: lower monitor held at its left", &Stacked, 100, StripW, {350, 2000},
                 {300, 2104 - StripH, false}}),
    CaseName<DragCase>);

struct KeepCase {
    const char* Name;
    const MonitorLayout* Layout;
    int Left;
    int Width;
    int Expected;
};

void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.Name << ": Left " << c.Left << ", width " << c.Width;
}

class LeftKeptOnMonitorTest : public testing::TestWithParam<KeepCase> {};

TEST_P(LeftKeptOnMonitorTest, MovesOnlyAsFarAsNeeded) {
    const KeepCase& c = GetParam();
    EXPECT_EQ(LeftKeptOnMonitor(*c.Layout, c.Left, c.Width), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LeftKeptOnMonitorTest,
    testing::Values(KeepCase{"shown in full stays", &Single, 40, StripW, 40},
                    KeepCase{"screen became narrower", &Single, 900, StripW, 1024 - StripW},
                    KeepCase{"removed monitor: onto the primary", &Single, 2500, StripW,
                             1024 - StripW},
                    KeepCase{"left of every monitor", &Single, -50, StripW, 0},
                    KeepCase{"wide strip held at the left only", &Single, 0, 1100, 0},
                    KeepCase{"on the second monitor stays", &PrimaryLeft, 2500, StripW, 2500}),
    CaseName<KeepCase>);

TEST(Docking, NoMonitorsLeavesTheStripAlone) {
    const MonitorLayout none;
    EXPECT_EQ(MonitorHoldingLeft(none, 10), -1);
    EXPECT_EQ(DockedTop(none, 10, StripH, false), 0);
    EXPECT_EQ(LeftKeptOnMonitor(none, 10, StripW), 10);
    const DragPlace place = DraggedPlace(none, 10, StripW, StripH, {5, 5});
    EXPECT_EQ(place.Left, 10);
}

} // namespace
