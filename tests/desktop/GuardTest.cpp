// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// A listener that throws while libwayland dispatches to it: the throw ends in
// the error handler, the dispatch returns normally and the connection goes on.

#include "Guard.h"

#include <gtest/gtest.h>

#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace orv {
namespace {

int globalsSeen = 0;

void Throws(void*, wl_registry*, std::uint32_t name, const char*, std::uint32_t) {
    ++globalsSeen;
    if (name == 1)
        throw std::runtime_error("thrown in a listener");
}
void Ignores(void*, wl_registry*, std::uint32_t) {}

// wl_registry.global(name, interface, version) to the registry, object 2.
std::vector<std::uint32_t> GlobalEvent(std::uint32_t name, const std::string& interface) {
    const std::uint32_t length = std::uint32_t(interface.size() + 1);
    std::vector<std::uint32_t> words = {2, 0, name, length};
    std::vector<std::uint32_t> text((length + 3) / 4, 0);
    std::memcpy(text.data(), interface.c_str(), length);
    words.insert(words.end(), text.begin(), text.end());
    words.push_back(1);                               // version
    words[1] = std::uint32_t(words.size() * 4) << 16; // size, opcode 0
    return words;
}

TEST(GuardTest, ListenerThatThrowsInsideLibwaylandReachesTheErrorHandler) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    wl_display* display = wl_display_connect_to_fd(ends[0]);
    ASSERT_NE(display, nullptr);
    std::vector<QString> reported;
    SetAppErrorHandler([&](const QString& message) { reported.push_back(message); });

    static const wl_registry_listener listener = {GuardedCallback<Throws>,
                                                  GuardedCallback<Ignores>};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, nullptr);
    ASSERT_GE(wl_display_flush(display), 0);
    std::vector<std::uint32_t> events = GlobalEvent(1, "wl_compositor");
    const std::vector<std::uint32_t> second = GlobalEvent(2, "wl_shm");
    events.insert(events.end(), second.begin(), second.end());
    const auto bytes = ssize_t(events.size() * sizeof(std::uint32_t));
    ASSERT_EQ(::write(ends[1], events.data(), size_t(bytes)), bytes);

    EXPECT_EQ(wl_display_dispatch(display), 2); // both dispatched, the throw stopped nothing
    EXPECT_EQ(globalsSeen, 2);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], QStringLiteral("thrown in a listener"));
    EXPECT_EQ(wl_display_get_error(display), 0);

    SetAppErrorHandler({});
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    ::close(ends[1]);
}

} // namespace
} // namespace orv
