// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// What runs for each compositor, DISPLAY and QT_QPA_PLATFORM, and which
// display names the strip for one strip per display.

#include "PlatformChoice.h"

#include <gtest/gtest.h>

#include <ostream>

namespace orv {
namespace {

// Feeds made-up situations to the platform decisions and compares the answers, so no row depends
// on the compositor the tests run under. Table rows go through ChoosePlatform for the strip and
// the platform list, and through DisplayNameFor for the display's name. Plain assertions cover
// AskXDisplay, the SharedMemoryOnly flag and the text of NoStripMessage. Each parameterized table
// has a row struct, a PrintTo, a fixture and one TEST_P that runs once per row.
struct ChoiceCase {
    // Also the suffix of the generated test's name, so GoogleTest needs it unique within the table
    // and made of letters, digits and underscores.
    const char* Name;
    DisplaySituation Situation;
    Strip Kind;
    const char* Platform;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ChoiceCase. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.Name;
}

class PlatformChoiceTest : public testing::TestWithParam<ChoiceCase> {};

// Strip and platform list are checked together because one strip can come with different lists:
// layer_shell_alone expects "wayland", and the same situation with an X display expects
// "wayland;xcb", both as Strip::LayerShell.
TEST_P(PlatformChoiceTest, PicksThePlatformAndTheStrip) {
    const ChoiceCase& c = GetParam();
    const PlatformChoice choice = ChoosePlatform(c.Situation);
    // A platform named by the user outranks what was found: user_xcb_on_layer_shell has a
    // reachable compositor with layer shell, yet expects AsUserChose and an empty list.
    EXPECT_EQ(choice.Kind, c.Kind);
    EXPECT_EQ(choice.Platform, QByteArray(c.Platform));
}

// Unnamed parts of a situation are false: no session, no display.
INSTANTIATE_TEST_SUITE_P(
    Table, PlatformChoiceTest,
    testing::Values(
        ChoiceCase{
            .Name = "layer_shell_alone",
            .Situation = {.WaylandSession = true, .WaylandReachable = true, .LayerShell = true},
            .Kind = Strip::LayerShell,
            .Platform = "wayland"},
        ChoiceCase{.Name = "layer_shell_with_xwayland",
                   .Situation = {.WaylandSession = true,
                                 .WaylandReachable = true,
                                 .LayerShell = true,
                                 .XDisplay = true},
                   .Kind = Strip::LayerShell,
                   .Platform = "wayland;xcb"},
        ChoiceCase{
            .Name = "no_layer_shell_xwayland",
            .Situation = {.WaylandSession = true, .WaylandReachable = true, .XDisplay = true},
            .Kind = Strip::XWayland,
            .Platform = "xcb"},
        ChoiceCase{.Name = "no_layer_shell_xwayland_refused",
                   .Situation = {.WaylandSession = true,
                                 .WaylandReachable = true,
                                 .XDisplay = true,
                                 .XRefused = true},
                   .Kind = Strip::XRefused,
                   .Platform = ""},
        ChoiceCase{.Name = "no_layer_shell_no_x",
                   .Situation = {.WaylandSession = true, .WaylandReachable = true},
                   .Kind = Strip::None,
                   .Platform = ""},
        ChoiceCase{.Name = "wayland_session_unreachable_x",
                   .Situation = {.WaylandSession = true, .XDisplay = true},
                   .Kind = Strip::XWayland,
                   .Platform = "xcb"},
        ChoiceCase{.Name = "wayland_session_unreachable_no_x",
                   .Situation = {.WaylandSession = true},
                   .Kind = Strip::AsToday,
                   .Platform = ""},
        ChoiceCase{.Name = "x11_session",
                   .Situation = {.XDisplay = true},
                   .Kind = Strip::AsToday,
                   .Platform = ""},
        ChoiceCase{.Name = "default_socket_without_x",
                   .Situation = {.WaylandReachable = true, .LayerShell = true},
                   .Kind = Strip::LayerShell,
                   .Platform = "wayland"},
        ChoiceCase{
            .Name = "nothing_at_all", .Situation = {}, .Kind = Strip::AsToday, .Platform = ""},
        ChoiceCase{.Name = "mute_compositor_x_alone",
                   .Situation = {.WaylandSession = true, .XDisplay = true, .WaylandMute = true},
                   .Kind = Strip::XWayland,
                   .Platform = "xcb"},
        ChoiceCase{.Name = "mute_compositor_no_x",
                   .Situation = {.WaylandSession = true, .WaylandMute = true},
                   .Kind = Strip::None,
                   .Platform = ""},
        ChoiceCase{.Name = "mute_default_socket_no_x",
                   .Situation = {.WaylandMute = true},
                   .Kind = Strip::None,
                   .Platform = ""},
        ChoiceCase{.Name = "user_xcb_on_layer_shell",
                   .Situation = {.UserPlatform = "xcb",
                                 .WaylandSession = true,
                                 .WaylandReachable = true,
                                 .LayerShell = true,
                                 .XDisplay = true},
                   .Kind = Strip::AsUserChose,
                   .Platform = ""},
        ChoiceCase{.Name = "user_wayland_without_layer_shell",
                   .Situation = {.UserPlatform = "wayland",
                                 .WaylandSession = true,
                                 .WaylandReachable = true},
                   .Kind = Strip::AsUserChose,
                   .Platform = ""},
        ChoiceCase{.Name = "user_offscreen",
                   .Situation = {.UserPlatform = "offscreen"},
                   .Kind = Strip::AsUserChose,
                   .Platform = ""}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.Name); });

// The X display is asked before the toolkit only where XWayland is the one
// way to a strip: elsewhere the toolkit's own failure says enough.
TEST(AskXDisplay, OnlyOnAWaylandDisplayWithoutLayerShell) {
    // The one situation here that answers yes: Wayland reachable, no layer shell, an X display and
    // no platform from the user. Each refusal below adds to it or takes from it, so a failure
    // points at the condition that was lost.
    EXPECT_TRUE(AskXDisplay({.WaylandSession = true, .WaylandReachable = true, .XDisplay = true}));
    EXPECT_FALSE(AskXDisplay({.WaylandSession = true,
                              .WaylandReachable = true,
                              .LayerShell = true,
                              .XDisplay = true}));                         // layer shell
    // ChoosePlatform still expects Strip::XWayland for this same situation (row
    // wayland_session_unreachable_x), so the answer can't be derived from the chosen strip alone.
    EXPECT_FALSE(AskXDisplay({.WaylandSession = true, .XDisplay = true})); // no Wayland answered
    EXPECT_FALSE(AskXDisplay({.XDisplay = true}));                         // plain X11
    EXPECT_FALSE(AskXDisplay({.WaylandSession = true, .WaylandReachable = true})); // no DISPLAY
    // The flags are those of the first case; the user's platform alone turns the answer.
    EXPECT_FALSE(AskXDisplay({.UserPlatform = "xcb",
                              .WaylandSession = true,
                              .WaylandReachable = true,
                              .XDisplay = true})); // the user's choice
}

// Shared-memory buffers alone (no GL stack) only where Qt opens Wayland and
// the compositor frames the dialogs, whoever chose the platform.
TEST(SharedMemoryOnly, OnlyWhereQtOpensAFramingWaylandDisplay) {
    // Fills a situation by position: user platform, layer shell, X display, framing, reachable.
    // The session flag is true throughout, and fields not set here, such as WaylandMute and
    // XRefused, keep their defaults.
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
    // The flag follows the platform Qt will open, not the strip. user_wayland_framing has no layer
    // shell and still wants it; user_xcb_framing has layer shell and framing but opens X11;
    // xwayland_framing falls to XWayland; the unreachable row names Wayland but no compositor can
    // be reached.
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

// QString::contains is case-sensitive by default, so "XWayland" and "xwayland" are two separate
// demands and a message with just one spelling fails. The rest of the wording may change as long
// as all five words stay and no line break comes in.
TEST(NoStripMessage, NamesWhatIsMissingAndHowToGetIt) {
    const QString message = QString::fromUtf8(NoStripMessage());
    EXPECT_FALSE(message.contains(QLatin1Char('\n')));
    for (const char* word : {"X11", "XWayland", "layer-shell", "xwayland", "DISPLAY"})
        EXPECT_TRUE(message.contains(QLatin1String(word))) << word;
}

// One row for DisplayNameFor: the platform list, the X display, the Wayland socket and the name
// wanted. The runtime folder isn't part of a row, as the test passes the same one for all.
struct NameCase {
    const char* Name;
    const char* Platform;
    const char* Display;
    const char* WaylandDisplay;
    const char* Want;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.Name;
}

class DisplayNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(DisplayNameTest, NamesTheDisplayThePlatformUses) {
    const NameCase& c = GetParam();
    EXPECT_EQ(DisplayNameFor(c.Platform, c.Display, c.WaylandDisplay, "/run/user/1000"),
              QString::fromUtf8(c.Want));
}

// The first entry of the list decides: "xcb;wayland" gives the X display as it stands,
// "wayland;xcb" gives "wayland:" and the socket's full path. A relative socket name is joined to
// the runtime folder, an empty one counts as wayland-0, and an absolute one is kept, so
// /tmp/w/sock becomes wayland:/tmp/w/sock. An empty list means X11 even with a Wayland socket
// named, and offscreen gives an empty name.
INSTANTIATE_TEST_SUITE_P(Table, DisplayNameTest,
                         testing::Values(NameCase{.Name = "default_is_x11",
                                                  .Platform = "",
                                                  .Display = ":1",
                                                  .WaylandDisplay = "wayland-1",
                                                  .Want = ":1"},
                                         NameCase{.Name = "xcb_first",
                                                  .Platform = "xcb;wayland",
                                                  .Display = ":0",
                                                  .WaylandDisplay = "wayland-0",
                                                  .Want = ":0"},
                                         NameCase{.Name = "wayland_first",
                                                  .Platform = "wayland;xcb",
                                                  .Display = ":0",
                                                  .WaylandDisplay = "wayland-1",
                                                  .Want = "wayland:/run/user/1000/wayland-1"},
                                         NameCase{.Name = "wayland_default_socket",
                                                  .Platform = "wayland",
                                                  .Display = "",
                                                  .WaylandDisplay = "",
                                                  .Want = "wayland:/run/user/1000/wayland-0"},
                                         NameCase{.Name = "wayland_absolute_socket",
                                                  .Platform = "wayland-egl",
                                                  .Display = "",
                                                  .WaylandDisplay = "/tmp/w/sock",
                                                  .Want = "wayland:/tmp/w/sock"},
                                         NameCase{.Name = "no_display_platform",
                                                  .Platform = "offscreen",
                                                  .Display = ":0",
                                                  .WaylandDisplay = "wayland-0",
                                                  .Want = ""}),
                         [](const testing::TestParamInfo<NameCase>& info) {
                             // Gives names such as
                             // Table/DisplayNameTest.NamesTheDisplayThePlatformUses/xcb_first;
                             // GoogleTest aborts on two rows of one name.
                             return std::string(info.param.Name);
                         });

} // namespace
} // namespace orv
