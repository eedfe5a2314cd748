// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Atoms, window properties and root messages over the toolkit's own xcb
// connection, for the X11 desktop's files.

#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

class QWidget;

namespace orv::x11 {

// The toolkit's connection; null off X11.
xcb_connection_t* Connection();

xcb_window_t Root(xcb_connection_t* c);

xcb_atom_t Atom(xcb_connection_t* c, const char* name);

std::vector<std::uint32_t> Atoms(xcb_connection_t* c, std::initializer_list<const char*> names);

void SetProperty(xcb_connection_t* c, xcb_window_t w, const char* property, xcb_atom_t type,
                 const std::vector<std::uint32_t>& values);

// The property's bytes (up to 1 KiB); empty where it is missing or of
// another type.
std::vector<std::uint8_t> Property(xcb_connection_t* c, xcb_window_t w, const char* property,
                                   xcb_atom_t type);

// A property of 32-bit items (CARDINAL, WINDOW, ATOM) as numbers.
std::vector<std::uint32_t> Numbers(xcb_connection_t* c, xcb_window_t w, const char* property,
                                   xcb_atom_t type);

// A client message about `w` to the window manager, as EWMH asks.
void SendRootMessage(xcb_connection_t* c, xcb_window_t w, const char* type,
                     std::initializer_list<std::uint32_t> data);

// The widget's X11 window, made now if it has none yet.
xcb_window_t NativeWindow(QWidget& widget);

} // namespace orv::x11
