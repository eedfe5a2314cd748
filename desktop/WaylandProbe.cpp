// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Whether the compositor offers the layer shell, asked on a connection of our
// own that gives up on a compositor that never answers.

#include "WaylandProbe.h"

#include "Guard.h"
#include "Logging.h"

#include <QByteArray>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs for each global the registry announces, with `data` the offer that ProbeWaylandDisplay
// registered. It only notes the name and binds nothing, so there is no object to release
// afterwards.
void OnGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    auto& offer = *static_cast<WaylandOffer*>(data);
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        offer.LayerShell = true;
    else if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        offer.ServerDecorations = true;
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

// `data` points at RoundTrip's local flag, so the callback must be gone before that function
// returns.
void OnDone(void* data, wl_callback*, std::uint32_t) {
    *static_cast<bool*>(data) = true;
}

const wl_registry_listener RegistryListener = {GuardedCallback<OnGlobal>,
                                               GuardedCallback<OnGlobalRemove>};
const wl_callback_listener DoneListener = {GuardedCallback<OnDone>};

// The socket as libwayland would find it; empty when it would find none.
QByteArray SocketPath() {
    // An unset variable reads as empty here, so unset and empty both fall back to the default
    // name.
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    if (name.startsWith('/'))
        return name;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QByteArray() : runtime + '/' + name;
}

// Rounded up, so 0 means the deadline has really passed: 0.4 ms left gives 1, where truncation
// would give up early. Never negative, which poll would take as waiting without end.
int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return int(std::max<std::chrono::milliseconds>(left, 0ms).count());
}

enum class Heard { Answer, Nothing, Broken };

// A connection to `path`. A socket whose backlog is full takes none until
// its owner accepts: that is waited for until the deadline.
int Connect(const QByteArray& path, Clock::time_point deadline, Heard& heard) {
    heard = Heard::Broken;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as the array is refused too, since the terminating zero of the cleared
    // address needs the last byte.
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        // Kept before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why != EAGAIN && why != EINTR)
            return -1; // nobody listens there
        // Tested after the attempt, so even a patience of zero tries once.
        if (MsLeft(deadline) == 0) {
            heard = Heard::Nothing;
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
}

// wl_display_roundtrip, given up at the deadline.
Heard RoundTrip(wl_display* display, Clock::time_point deadline) {
    bool done = false;
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &DoneListener, &done);
    Heard heard = Heard::Broken;
    while (wl_display_dispatch_pending(display) >= 0) {
        if (done) {
            heard = Heard::Answer;
            break;
        }
        // Non-zero means events are already queued: the loop goes round to dispatch them instead
        // of polling for data that has been read.
        if (wl_display_prepare_read(display) != 0)
            continue;
        // From here on the announced read must be either done or cancelled on each way out. EAGAIN
        // only means the socket's send buffer is full, not that the connection is lost.
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            break;
        }
        pollfd readable{wl_display_get_fd(display), POLLIN, 0};
        int ready;
        // The time left is worked out anew after a signal, so interruptions do not stretch the
        // wait past the deadline.
        do
            ready = ::poll(&readable, 1, MsLeft(deadline));
        while (ready < 0 && errno == EINTR);
        if (ready <= 0) {
            wl_display_cancel_read(display);
            heard = ready == 0 ? Heard::Nothing : Heard::Broken;
            break;
        }
        if (wl_display_read_events(display) < 0)
            break;
    }
    wl_callback_destroy(sync);
    return heard;
}

} // namespace

WaylandOffer ProbeWaylandDisplay(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    const QByteArray path = SocketPath();
    WaylandOffer offer;
    Heard heard = Heard::Broken;
    if (const int fd = Connect(path, deadline, heard); fd >= 0) {
        if (wl_display* display = wl_display_connect_to_fd(fd)) { // it owns fd now
            wl_registry* registry = wl_display_get_registry(display);
            wl_registry_add_listener(registry, &RegistryListener, &offer);
            // The registry was requested before RoundTrip's sync, and the compositor handles
            // requests in order, so the globals have reached `offer` by the time the sync is done.
            heard = RoundTrip(display, deadline);
            wl_registry_destroy(registry);
            wl_display_disconnect(display);
        }
    }
    if (heard == Heard::Answer) {
        offer.Reachable = true;
        return offer;
    }
    // Globals may have arrived before the failure; a partial list is dropped, so LayerShell is
    // never true without Reachable.
    offer = WaylandOffer{};
    if (heard == Heard::Nothing) {
        offer.Mute = true;
        qCWarning(lcDesktop).noquote()
            << "Wayland display" << path << "did not answer within" << patience.count()
            << "ms; going on as if it offered no layer shell";
    }
    return offer;
}

} // namespace orv
