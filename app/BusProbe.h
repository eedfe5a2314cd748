// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Whether a D-Bus bus answers, asked on a connection of our own with a
// deadline: the toolkit waits for the session and accessibility buses on the
// main thread without one. Plain C++, the wire protocol's few bytes by hand.

#include <chrono>
#include <string>
#include <string_view>

namespace orv {

enum class BusAnswer {
    Answered,    // it spoke (to refuse us, even)
    Mute,        // it took the connection and said nothing in time
    Unreachable, // nobody listens at the address, or the address says "no bus"
    Unknown,     // an address of a kind we do not dial (tcp:, autolaunch:): left to the toolkit
};

// The bus at `address` (a D-Bus address list, "unix:path=…;unix:abstract=…")
// answers the authentication.
BusAnswer ProbeBus(std::string_view address, std::chrono::milliseconds patience);

struct AccessibilityBus {
    BusAnswer Session = BusAnswer::Unknown; // the session bus
    BusAnswer Service = BusAnswer::Unknown; // its accessibility service, once the bus answered
    std::string Address; // the accessibility bus; empty when no such service runs
};

// Asks the accessibility service on the session bus at `sessionAddress` for
// the address of the accessibility bus, starting no service that is not
// running already; both within `patience`.
AccessibilityBus AskAccessibilityBus(std::string_view sessionAddress,
                                     std::chrono::milliseconds patience);

} // namespace orv
