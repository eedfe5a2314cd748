// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The free part of each monitor from the window manager's work areas or the
// docks' struts.

#include "X11WorkArea.h"

#include "Logging.h"
#include "X11Props.h"

#include <QByteArray>
#include <QWidget>

#include <cstdlib>
#include <utility>

namespace orv::x11 {
namespace {

// The workspace whose work areas were read last: a root property's change
// is checked against it without a round trip.
std::uint32_t knownDesktop = 0;

// Also records the workspace for ChangesFreeAreas. A window manager that does not set the property
// counts as being on workspace 0.
std::uint32_t CurrentDesktop(xcb_connection_t* c) {
    const std::vector<std::uint32_t> current =
        Numbers(c, Root(c), "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL);
    knownDesktop = current.empty() ? 0 : current.front();
    return knownDesktop;
}

// One property per workspace: desktop 2 gives _GTK_WORKAREAS_D2.
QByteArray GtkWorkAreasName(std::uint32_t desktop) {
    return "_GTK_WORKAREAS_D" + QByteArray::number(desktop);
}

std::vector<Rect> Rects(const std::vector<std::uint32_t>& numbers) {
    std::vector<Rect> rects;
    // Takes x, y, width and height together and drops an incomplete group at the end: 10 numbers
    // give 2 rectangles. Clamping happens while the values are unsigned, so 0xFFFFFFFF becomes
    // 32767 and not -1, and later sums of position and size cannot overflow an int.
    for (std::size_t i = 0; i + 3 < numbers.size(); i += 4)
        rects.push_back({int(std::min<std::uint32_t>(numbers[i], 0x7FFF)),
                         int(std::min<std::uint32_t>(numbers[i + 1], 0x7FFF)),
                         int(std::min<std::uint32_t>(numbers[i + 2], 0x7FFF)),
                         int(std::min<std::uint32_t>(numbers[i + 3], 0x7FFF))});
    return rects;
}

long long Overlap(const Rect& a, const Rect& b) {
    // Spans of 0 to 1920 and 1900 to 2000 share 1920 - 1900 = 20. Apart, they give a negative
    // number; both sides are tested because two negatives would multiply to a positive area.
    const long long w = std::min(a.X + a.Width, b.X + b.Width) - std::max(a.X, b.X);
    const long long h = std::min(a.Y + a.Height, b.Y + b.Height) - std::max(a.Y, b.Y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The work area that covers most of the monitor, clipped to it.
Rect MostOf(const Rect& monitor, const std::vector<Rect>& areas) {
    const Rect* best = nullptr;
    for (const Rect& area : areas)
        if (Overlap(monitor, area) > (best ? Overlap(monitor, *best) : 0))
            best = &area;
    return best ? ClippedToMonitor(monitor, *best) : monitor;
}

// The shown windows the window manager does not manage (awesome's bars).
std::vector<std::uint32_t> Unmanaged(xcb_connection_t* c) {
    std::vector<std::uint32_t> shown;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, Root(c)), nullptr);
    if (!tree)
        return shown;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    std::vector<std::pair<xcb_window_t, xcb_get_window_attributes_cookie_t>> asked;
    // Attributes are requested for all the root's children before any reply is read, so the wait
    // is about one round trip and not one per window.
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        asked.emplace_back(children[i], xcb_get_window_attributes(c, children[i]));
    // The children array lies inside this reply; the ids needed later have been copied into the
    // list.
    std::free(tree);
    for (const auto& [w, cookie] : asked)
        if (xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(c, cookie, nullptr)) {
            // Override-redirect windows bypass the window manager and so are missing from its
            // client list. Hidden ones take no space. A window that closed meanwhile has no reply
            // and is passed over.
            if (a->override_redirect && a->map_state == XCB_MAP_STATE_VIEWABLE)
                shown.push_back(w);
            std::free(a);
        }
    return shown;
}

// The struts of every managed window and shown unmanaged one but ours, asked
// for in one go.
std::vector<Strut> OtherStruts(xcb_connection_t* c, ScreenSize screen) {
    std::vector<std::uint32_t> holders = Numbers(c, Root(c), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
    const std::vector<std::uint32_t> unmanaged = Unmanaged(c);
    holders.insert(holders.end(), unmanaged.begin(), unmanaged.end());
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> asked;
    for (std::uint32_t w : holders) {
        // Finds only widgets of this process, so the strip's own strut never shrinks the area it
        // is placed in.
        if (QWidget::find(WId(w)))
            continue;
        // Twelve and four are the lengths of the two properties: the partial strut adds a start
        // and an end along the edge to each of the four widths.
        asked.emplace_back(
            xcb_get_property(c, 0, w, Atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 0, 12),
            xcb_get_property(c, 0, w, Atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 0, 4));
    }
    const auto values = [c](xcb_get_property_cookie_t cookie) {
        std::vector<std::uint32_t> numbers;
        if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
            // A missing property comes back with format 0 and gives an empty list.
            if (reply->format == 32) {
                const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
                numbers.assign(data, data + xcb_get_property_value_length(reply) / 4);
            }
            std::free(reply);
        }
        return numbers;
    };
    std::vector<Strut> struts;
    for (const auto& [partial, plain] : asked) {
        std::optional<Strut> strut = ReadStrut(values(partial), screen);
        // Read even when the partial strut was enough: an uncollected reply would stay queued in
        // xcb.
        const std::vector<std::uint32_t> old = values(plain);
        if (!strut)
            strut = ReadStrut(old, screen);
        if (strut)
            struts.push_back(*strut);
    }
    return struts;
}

// The window manager's work areas may already leave out the strip's own band, so they are
// corrected for it when there is one.
Rect GivenBack(const Rect& area, const std::optional<OwnBand>& own) {
    return own ? WithoutOwnBand(area, own->Rows, own->TopSide) : area;
}

} // namespace

ScreenSize RootSize(xcb_connection_t* c) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

// Three sources are tried, from the most exact to the coarsest. The result has one area per
// monitor, in the order given, or is empty when no source has an answer.
std::vector<Rect> FreeAreas(xcb_connection_t* c, const std::vector<Rect>& monitors,
                            const std::optional<OwnBand>& own) {
    // Has to come first: it picks the property's name below and the entry in the work area list.
    const std::uint32_t desktop = CurrentDesktop(c);
    std::vector<Rect> free;
    const std::vector<Rect> perMonitor =
        Rects(Numbers(c, Root(c), GtkWorkAreasName(desktop).constData(), XCB_ATOM_CARDINAL));
    if (!perMonitor.empty()) {
        for (const Rect& m : monitors)
            free.push_back(GivenBack(MostOf(m, perMonitor), own));
        qCDebug(lcDesktop) << "free areas from the window manager's per-monitor work areas";
        return free;
    }
    const ScreenSize screen = RootSize(c);
    // The own band plays no part here, since OtherStruts has left out this process's windows.
    if (const std::vector<Strut> struts = OtherStruts(c, screen); !struts.empty()) {
        for (const Rect& m : monitors)
            free.push_back(FreeOfStruts(m, screen, struts));
        qCDebug(lcDesktop) << "free areas from" << struts.size() << "docks' struts";
        return free;
    }
    const std::vector<Rect> workAreas =
        Rects(Numbers(c, Root(c), "_NET_WORKAREA", XCB_ATOM_CARDINAL));
    // The property lists one rectangle per workspace, spanning all monitors, so it is clipped to
    // each. A list too short for the current workspace leaves the result empty.
    if (desktop < workAreas.size()) {
        for (const Rect& m : monitors)
            free.push_back(GivenBack(ClippedToMonitor(m, workAreas[desktop]), own));
        qCDebug(lcDesktop) << "free areas from the window manager's work area";
    }
    return free;
}

bool ChangesFreeAreas(xcb_connection_t* c, xcb_atom_t property) {
    if (property == Atom(c, "_NET_WORKAREA") || property == Atom(c, "_NET_CLIENT_LIST") ||
        property == Atom(c, "_NET_CURRENT_DESKTOP"))
        return true;
    // Only the workspace last read by FreeAreas matters. Changes to another one's areas are picked
    // up on switching to it, as _NET_CURRENT_DESKTOP then returns true above.
    return property == Atom(c, GtkWorkAreasName(knownDesktop).constData());
}

} // namespace orv::x11
