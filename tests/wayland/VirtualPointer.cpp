// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// A pointer for the end tests: moves, presses and releases given on the
// command line, sent through wlroots' virtual-pointer protocol or, on KWin,
// its fake input (which also types keys), each one processed by the
// compositor before the next.
//
//   orv_wlpointer extent 1024 768 move 500 8 press right wait 200 release right
//
// Positions are in the compositor's layout, whose size `extent` gives.
// `hold` keeps the pointer plugged in until the process is ended: the seat
// then has a pointer all along, so that clients need not pick up a new one
// as each later command's pointer comes and goes. `key CODE` types the key
// of that evdev code (fake input only).

#include "fake-input-client.h"
#include "virtual-pointer-client.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// What the compositor offers, filled in by OnGlobal during main's first roundtrip. A member left
// null means that the interface was not announced, or not in a version that can be used.
struct Globals {
    wl_seat* Seat = nullptr;
    zwlr_virtual_pointer_manager_v1* Manager = nullptr;
    org_kde_kwin_fake_input* FakeInput = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto& globals = *static_cast<Globals*>(data);
    // The first seat announced is kept and later ones are passed over. Fake input is bound at
    // version 4 only if at least 4 is announced, since binding above the announced version is a
    // protocol error that ends the connection.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals.Seat)
        globals.Seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals.Manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        globals.FakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

// Does nothing, but has to be there: libwayland aborts when an event arrives for a listener entry
// that is null.
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemove};

// Milliseconds on a clock that never steps back. The cast keeps the low 32 bits, so the value
// wraps about every 49.7 days; only differences between stamps mean anything.
std::uint32_t Now() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The evdev code for a button's name, or -1 for any other word; main tests for that before casting
// to unsigned.
int ButtonCode(const std::string& name) {
    if (name == "left")
        return BTN_LEFT;
    if (name == "right")
        return BTN_RIGHT;
    if (name == "middle")
        return BTN_MIDDLE;
    return -1;
}

// Ends the process with status 2, where a missing or lost compositor gives 1. It never returns, so
// callers go on as if their check had passed.
[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "orv_wlpointer: %s\nusage: orv_wlpointer [extent W H] "
                 "{move X Y | press B | release B | key CODE | wait MS | hold}... (B: left, right, "
                 "middle)\n",
                 why);
    std::exit(2);
}

// Steps i onto the next argument and leaves it there, so that the caller's loop moves on to the
// following word. With "move 500 8", i goes from "move" to "500" and then to "8".
unsigned Number(char** argv, int& i, int argc) {
    if (++i >= argc)
        Usage("a number is missing");
    char* end = nullptr;
    const unsigned long value = std::strtoul(argv[i], &end, 10);
    // An empty argument has no digits, and text left after them, as in "12px", leaves end short of
    // the terminator.
    if (!*argv[i] || *end)
        Usage("not a number");
    return static_cast<unsigned>(value);
}

// One pointer and keyboard over either protocol.
class Device {
public:
    // Needs at least one of the two interfaces, which main checks first. The virtual pointer is
    // preferred if both are there, and pointer_ stays null when fake input is used; Move and
    // Button choose their protocol by that.
    explicit Device(const Globals& globals) : globals_(globals) {
        if (globals.Manager)
            pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.Manager,
                                                                              globals.Seat);
        else
            org_kde_kwin_fake_input_authenticate(globals.FakeInput, "orv_wlpointer", "end tests");
    }

    // Unplugs it; before the display goes.
    void Release() {
        // The pointer goes before the manager that made it. Call this once, with no command after
        // it: the copied globals keep their values.
        if (pointer_)
            zwlr_virtual_pointer_v1_destroy(pointer_);
        if (globals_.Manager)
            zwlr_virtual_pointer_manager_v1_destroy(globals_.Manager);
        if (globals_.FakeInput)
            org_kde_kwin_fake_input_destroy(globals_.FakeInput);
        pointer_ = nullptr;
    }

    void Move(unsigned x, unsigned y, unsigned width, unsigned height) {
        if (pointer_) {
            // The position is sent as a share of the extent: 500 of 1024 is about 49% across. Fake
            // input gets no extent but the position itself in 24.8 fixed point, 500 as 128000.
            zwlr_virtual_pointer_v1_motion_absolute(pointer_, Now(), x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer_);
        } else {
            org_kde_kwin_fake_input_pointer_motion_absolute(
                globals_.FakeInput, wl_fixed_from_int(int(x)), wl_fixed_from_int(int(y)));
        }
    }

    void Button(std::uint32_t button, bool pressed) {
        const std::uint32_t state =
            pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED;
        if (pointer_) {
            zwlr_virtual_pointer_v1_button(pointer_, Now(), button, state);
            // The frame closes the group of events that belong together.
            zwlr_virtual_pointer_v1_frame(pointer_);
        } else {
            org_kde_kwin_fake_input_button(globals_.FakeInput, button, state);
        }
    }

    // Sends the press and the release together, so a key cannot be held down. False means there is
    // no fake input to type with.
    bool Key(std::uint32_t code) {
        if (!globals_.FakeInput)
            return false;
        org_kde_kwin_fake_input_keyboard_key(globals_.FakeInput, code,
                                             WL_KEYBOARD_KEY_STATE_PRESSED);
        org_kde_kwin_fake_input_keyboard_key(globals_.FakeInput, code,
                                             WL_KEYBOARD_KEY_STATE_RELEASED);
        return true;
    }

private:
    Globals globals_;
    zwlr_virtual_pointer_v1* pointer_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "orv_wlpointer: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    // The registry's announcements are handled inside this call; before it returns, globals is
    // still empty.
    wl_display_roundtrip(display);
    if (!globals.Manager && !globals.FakeInput) {
        std::fprintf(stderr, "orv_wlpointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    Device device(globals);

    // Holds until an extent command, which affects only the moves after it.
    unsigned width = 1024, height = 768;
    for (int i = 1; i < argc; ++i) {
        const std::string command = argv[i];
        if (command == "extent") {
            width = Number(argv, i, argc);
            height = Number(argv, i, argc);
            if (!width || !height)
                Usage("an empty extent");
        } else if (command == "move") {
            const unsigned x = Number(argv, i, argc);
            const unsigned y = Number(argv, i, argc);
            device.Move(x, y, width, height);
        } else if (command == "press" || command == "release") {
            // The bounds test comes first, so argv[i] is read only when there is a word.
            if (++i >= argc || ButtonCode(argv[i]) < 0)
                Usage("no such button");
            device.Button(static_cast<std::uint32_t>(ButtonCode(argv[i])), command == "press");
        } else if (command == "key") {
            if (!device.Key(Number(argv, i, argc)))
                Usage("keys need KWin's fake input");
        } else if (command == "hold") {
            // Blocks handling events until the connection fails. Words after "hold" are not run.
            while (wl_display_dispatch(display) >= 0) {
            }
            return 0;
        } else if (command == "wait") {
            std::this_thread::sleep_for(std::chrono::milliseconds(Number(argv, i, argc)));
        } else {
            Usage("unknown command");
        }
        // Waiting here after each command means that a following "wait" counts from when the
        // compositor has handled it.
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "orv_wlpointer: the compositor closed the connection\n");
            return 1;
        }
    }
    device.Release();
    // Disconnecting does not flush, so this makes sure that the destroy requests arrive.
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
