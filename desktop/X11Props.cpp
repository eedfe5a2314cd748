// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Atoms, properties and root messages over the toolkit's xcb connection.

#include "X11Props.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace orv::x11 {
namespace {

// Every atom the hints use, asked for in one go: one round trip to the X
// server at start instead of one per name.
constexpr const char* HintAtoms[] = {
    "UTF8_STRING",
    "_GTK_FRAME_EXTENTS",
    "_MOTIF_WM_HINTS",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_DESKTOP",
    "_NET_WM_NAME",
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_STICKY",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_STRUT",
    "_NET_WM_STRUT_PARTIAL",
    "_NET_WORKAREA",
    "_NET_CLIENT_LIST",
    "_NET_CURRENT_DESKTOP",
};

// Sends the question only; Answer collects the reply. The 0 makes the server create an atom that
// does not exist yet.
xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name);
}

// Blocks until the reply is in. XCB_ATOM_NONE stands for a failed request.
xcb_atom_t Answer(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

QHash<QByteArray, xcb_atom_t> InternAtoms(xcb_connection_t* c) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    // All questions go out before the first answer is awaited; asking and answering in one loop
    // would cost a round trip for each name.
    for (const char* name : HintAtoms)
        cookies.push_back(AskAtom(c, name));
    QHash<QByteArray, xcb_atom_t> atoms;
    // Cookies were pushed in the order of HintAtoms, so the index pairs each answer with its name.
    for (std::size_t i = 0; i < cookies.size(); ++i)
        atoms.insert(HintAtoms[i], Answer(c, cookies[i]));
    return atoms;
}

} // namespace

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The root of the connection's first screen, read from the setup data without asking the server.
xcb_window_t Root(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    // The first call fills the table from HintAtoms. It is shared by all later calls and has no
    // lock, so keep calls on one thread.
    static QHash<QByteArray, xcb_atom_t> known = InternAtoms(c);
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    // A name outside the list costs one round trip the first time and none after that, as
    // workspace-numbered names do.
    const xcb_atom_t atom = Answer(c, AskAtom(c, name));
    known.insert(key, atom);
    return atom;
}

std::vector<std::uint32_t> Atoms(xcb_connection_t* c, std::initializer_list<const char*> names) {
    std::vector<std::uint32_t> atoms;
    for (const char* name : names)
        atoms.push_back(Atom(c, name));
    return atoms;
}

void SetProperty(xcb_connection_t* c, xcb_window_t w, const char* property, xcb_atom_t type,
                 const std::vector<std::uint32_t>& values) {
    // The length counts 32-bit items, not bytes. An empty list leaves the property in place with
    // no items; it does not delete it. The request is only queued, without a flush.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, property), type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
}

std::vector<std::uint8_t> Property(xcb_connection_t* c, xcb_window_t w, const char* property,
                                   xcb_atom_t type) {
    std::vector<std::uint8_t> bytes;
    // The limit is in 32-bit units: 256 of them make 1024 bytes, and a longer value is cut there.
    // With another type on the property, the server sends no value.
    const auto cookie = xcb_get_property(c, 0, w, Atom(c, property), type, 0, 256);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
        const auto* data = static_cast<const std::uint8_t*>(xcb_get_property_value(reply));
        bytes.assign(data, data + xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return bytes;
}

std::vector<std::uint32_t> Numbers(xcb_connection_t* c, xcb_window_t w, const char* property,
                                   xcb_atom_t type) {
    const std::vector<std::uint8_t> bytes = Property(c, w, property, type);
    // Rounds down, so stray bytes at the end are dropped: 10 bytes give 2 numbers. The limit in
    // Property allows 256 at most.
    std::vector<std::uint32_t> numbers(bytes.size() / 4);
    if (!numbers.empty())
        std::memcpy(numbers.data(), bytes.data(), numbers.size() * 4);
    return numbers;
}

void SendRootMessage(xcb_connection_t* c, xcb_window_t w, const char* type,
                     std::initializer_list<std::uint32_t> data) {
    // Zeroed first, so data words the caller leaves out are sent as 0.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = Atom(c, type);
    // The message has room for five 32-bit words; more are ignored.
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 5), message.data.data32);
    // Sent to the root with these two masks, the event reaches the window manager, which selects
    // substructure redirection there. The window it concerns travels inside the message.
    xcb_send_event(c, 0, Root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

xcb_window_t NativeWindow(QWidget& widget) {
    // Called for its side effect: it creates the native window, without which windowHandle() may
    // be null on the next line.
    widget.winId();
    return static_cast<xcb_window_t>(widget.windowHandle()->winId());
}

} // namespace orv::x11
