// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The Latin letter of a key under another keyboard layout, from the X
// server's keymap (XKB).

#include "X11Desktop.h"

#include "Logging.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <memory>

namespace orv {
namespace {

bool IsLatinLetter(int key) {
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// The Qt key of a Latin letter keysym, 0 for any other.
int KeyOfLatinLetter(xkb_keysym_t sym) {
    if (sym >= XKB_KEY_a && sym <= XKB_KEY_z)
        return Qt::Key_A + int(sym - XKB_KEY_a);
    if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z)
        return Qt::Key_A + int(sym - XKB_KEY_A);
    return 0;
}

struct ContextFree {
    void operator()(xkb_context* c) const { xkb_context_unref(c); }
};
struct KeymapFree {
    void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); }
};

// The server's keymap as it is now: a layout may have been switched on or
// added since the last key. Asked for only for a key that is no Latin letter
// under the layout in force, which is seldom.
std::unique_ptr<xkb_keymap, KeymapFree> CurrentKeymap(xcb_connection_t* c) {
    if (!xkb_x11_setup_xkb_extension(
            c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return nullptr;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(c);
    if (device < 0)
        return nullptr;
    const std::unique_ptr<xkb_context, ContextFree> context(xkb_context_new(
        xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
    if (!context)
        return nullptr;
    return std::unique_ptr<xkb_keymap, KeymapFree>(
        xkb_x11_keymap_new_from_device(context.get(), c, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

} // namespace

int X11Desktop::LatinKey(const QKeyEvent& event) const {
    const int key = QtDesktop::LatinKey(event);
    const xkb_keycode_t code = event.nativeScanCode();
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (IsLatinLetter(key) || code == 0 || !x11)
        return key;
    const auto keymap = CurrentKeymap(x11->connection());
    if (!keymap) {
        qCWarning(lcDesktop) << "no keymap from the X server: shortcuts follow the layout in force";
        return key;
    }
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap.get(), code);
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        const xkb_keysym_t* syms = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(keymap.get(), code, layout, 0, &syms);
        if (count == 1)
            if (const int latin = KeyOfLatinLetter(syms[0]))
                return latin;
    }
    return key;
}

} // namespace orv
