// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Whether the compositor offers the layer shell, asked on a connection of our own.

#include "WaylandProbe.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace orv {
namespace {

void OnGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    auto& offer = *static_cast<WaylandOffer*>(data);
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        offer.LayerShell = true;
    else if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        offer.ServerDecorations = true;
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemove};

} // namespace

WaylandOffer ProbeWaylandDisplay() {
    WaylandOffer offer;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return offer;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &offer);
    offer.Reachable = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!offer.Reachable)
        offer = WaylandOffer{};
    return offer;
}

} // namespace orv
