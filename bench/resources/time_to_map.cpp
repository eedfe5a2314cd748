// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Times a program's start: from just before exec to the moment the X server
// maps its first top-level window of the given name, without polling.
// usage: time_to_map <window name> <program> [args...]
// Prints "<microseconds> <CPU nanoseconds of the program by then>" and ends the
// program with SIGTERM.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

std::string WindowName(xcb_connection_t* c, xcb_window_t w) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr),
        &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Time on a CPU of all the process's live threads, in nanoseconds.
unsigned long long RunNs(pid_t pid) {
    unsigned long long total = 0;
    std::error_code ec;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (in >> ns)
            total += ns;
    }
    return total;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "time_to_map: %s\n", what);
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        Fail("usage: time_to_map <window name> <program> [args...]");
    const std::string name = argv[1];
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        Fail("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // Selected before the program starts: a round trip makes sure of it.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        Fail("fork failed");
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(30);
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                Fail("lost the display");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                Fail("no window was mapped in time");
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
            continue;
        }
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window =
            mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        if (!mapped)
            continue;
        const auto at = Clock::now();
        const unsigned long long ns = RunNs(pid);
        if (WindowName(c, window) != name)
            continue;
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(at - start);
        std::printf("%lld %llu\n", static_cast<long long>(us.count()), ns);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        xcb_disconnect(c);
        return 0;
    }
}
