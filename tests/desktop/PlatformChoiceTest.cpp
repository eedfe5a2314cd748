// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// What runs for each compositor, DISPLAY and QT_QPA_PLATFORM, and which
// display names the strip for one strip per display.

#include "PlatformChoice.h"

#include <gtest/gtest.h>

#include <ostream>

namespace orv {
namespace {

struct ChoiceCase {
    const char* Name;
    DisplaySituation Situation;
    Strip Kind;
    const char* Platform;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.Name;
}

class PlatformChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PlatformChoiceTest, PicksThePlatformAndTheStrip) {
    const ChoiceCase& c = GetParam();
    const PlatformChoice choice = ChoosePlatform(c.Situation);
    EXPECT_EQ(choice.Kind, c.Kind);
    EXPECT_EQ(choice.Platform, QByteArray(c.Platform));
}

// {user platform, Wayland session, reachable, layer shell, DISPLAY}
INSTANTIATE_TEST_SUITE_P(
    Table, PlatformChoiceTest,
    testing::Values(
        ChoiceCase{
            "layer_shell_alone", {{}, true, true, true, false}, Strip::LayerShell, "wayland"},
        ChoiceCase{"layer_shell_with_xwayland",
                   {{}, true, true, true, true},
                   Strip::LayerShell,
                   "wayland;xcb"},
        ChoiceCase{
            "no_layer_shell_xwayland", {{}, true, true, false, true}, Strip::XWayland, "xcb"},
        ChoiceCase{"no_layer_shell_xwayland_refused",
                   {{}, true, true, false, true, false, false, true},
                   Strip::XRefused,
                   ""},
        ChoiceCase{"no_layer_shell_no_x", {{}, true, true, false, false}, Strip::None, ""},
        ChoiceCase{"wayland_session_unreachable_x",
                   {{}, true, false, false, true},
                   Strip::XWayland,
                   "xcb"},
        ChoiceCase{"wayland_session_unreachable_no_x",
                   {{}, true, false, false, false},
                   Strip::AsToday,
                   ""},
        ChoiceCase{"x11_session", {{}, false, false, false, true}, Strip::AsToday, ""},
        ChoiceCase{"default_socket_without_x",
                   {{}, false, true, true, false},
                   Strip::LayerShell,
                   "wayland"},
        ChoiceCase{"nothing_at_all", {{}, false, false, false, false}, Strip::AsToday, ""},
        ChoiceCase{"mute_compositor_x_alone",
                   {{}, true, false, false, true, false, true},
                   Strip::XWayland,
                   "xcb"},
        ChoiceCase{
            "mute_compositor_no_x", {{}, true, false, false, false, false, true}, Strip::None, ""},
        ChoiceCase{"mute_default_socket_no_x",
                   {{}, false, false, false, false, false, true},
                   Strip::None,
                   ""},
        ChoiceCase{
            "user_xcb_on_layer_shell", {"xcb", true, true, true, true}, Strip::AsUserChose, ""},
        ChoiceCase{"user_wayland_without_layer_shell",
                   {"wayland", true, true, false, false},
                   Strip::AsUserChose,
                   ""},
        ChoiceCase{
            "user_offscreen", {"offscreen", false, false, false, false}, Strip::AsUserChose, ""}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.Name); });

// The X display is asked before the toolkit only where XWayland is the one
// way to a strip: elsewhere the toolkit's own failure says enough.
TEST(AskXDisplay, OnlyOnAWaylandDisplayWithoutLayerShell) {
    EXPECT_TRUE(AskXDisplay({{}, true, true, false, true}));
    EXPECT_FALSE(AskXDisplay({{}, true, true, true, true}));     // layer shell
    EXPECT_FALSE(AskXDisplay({{}, true, false, false, true}));   // no Wayland answered
    EXPECT_FALSE(AskXDisplay({{}, false, false, false, true}));  // plain X11
    EXPECT_FALSE(AskXDisplay({{}, true, true, false, false}));   // no DISPLAY
    EXPECT_FALSE(AskXDisplay({"xcb", true, true, false, true})); // the user's choice
}

// Shared-memory buffers alone (no GL stack) only where Qt opens Wayland and
// the compositor frames the dialogs, whoever chose the platform.
TEST(SharedMemoryOnly, OnlyWhereQtOpensAFramingWaylandDisplay) {
    const auto situation = [](const char* user, bool layerShell, bool x, bool framing,
                              bool reachable = true) {
        DisplaySituation s;
        s.UserPlatform = user;
        s.WaylandSession = true;
        s.WaylandReachable = reachable;
        s.LayerShell = layerShell;
        s.XDisplay = x;
        s.ServerDecorations = framing;
        return s;
    };
    const struct {
        const char* Name;
        DisplaySituation Situation;
        bool Wanted;
    } cases[] = {
        {"layer_shell_framing", situation("", true, false, true), true},
        {"layer_shell_framing_with_x", situation("", true, true, true), true},
        {"layer_shell_unframed", situation("", true, false, false), false},
        {"user_wayland_framing", situation("wayland", false, false, true), true},
        {"user_xcb_framing", situation("xcb", true, true, true), false},
        {"xwayland_framing", situation("", false, true, true), false},
        {"unreachable", situation("wayland", true, false, true, false), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoosePlatform(c.Situation).SharedMemoryOnly, c.Wanted) << c.Name;
}

TEST(NoStripMessage, NamesWhatIsMissingAndHowToGetIt) {
    const QString message = QString::fromUtf8(NoStripMessage());
    EXPECT_FALSE(message.contains(QLatin1Char('\n')));
    for (const char* word : {"X11", "XWayland", "layer-shell", "xwayland", "DISPLAY"})
        EXPECT_TRUE(message.contains(QLatin1String(word))) << word;
}

struct KeyCase {
    const char* Name;
    const char* Platform;
    const char* Display;
    const char* WaylandDisplay;
    const char* Key;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.Name;
}

class DisplayKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(DisplayKeyTest, NamesTheDisplayThePlatformUses) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(DisplayKeyFor(c.Platform, c.Display, c.WaylandDisplay, "/run/user/1000"),
              QString::fromUtf8(c.Key));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayKeyTest,
    testing::Values(
        KeyCase{"default_is_x11", "", ":1", "wayland-1", ":1"},
        KeyCase{"xcb_first", "xcb;wayland", ":0", "wayland-0", ":0"},
        KeyCase{"wayland_first", "wayland;xcb", ":0", "wayland-1",
                "wayland:/run/user/1000/wayland-1"},
        KeyCase{"wayland_default_socket", "wayland", "", "", "wayland:/run/user/1000/wayland-0"},
        KeyCase{"wayland_absolute_socket", "wayland-egl", "", "/tmp/w/sock", "wayland:/tmp/w/sock"},
        KeyCase{"no_display_platform", "offscreen", ":0", "wayland-0", ""}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace orv
