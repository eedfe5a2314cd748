// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The session bus and the accessibility bus, asked before the toolkit starts
// (and before the single-instance lock) whether they answer: the toolkit's
// accessibility bridge waits for them on the main thread, for minutes on a
// bus that has stopped. A bus that does not answer in time is left out for
// this run, as if there were none.

#include <QByteArray>

#include <chrono>
#include <thread>

namespace orv {

inline constexpr std::chrono::milliseconds BusPatience{1500};

class BusCheck {
public:
    // Reads the environment and asks in a thread of its own, while the start
    // looks at the display.
    BusCheck();
    ~BusCheck();
    BusCheck(const BusCheck&) = delete;
    BusCheck& operator=(const BusCheck&) = delete;

    // Waits for the answers; a bus that gave none is left out with a warning:
    // the session bus by DBUS_SESSION_BUS_ADDRESS=disabled:, the accessibility
    // bus (accessibility off) by AT_SPI_BUS_ADDRESS=disabled:.
    void LeaveOutMuteBuses();

private:
    QByteArray session_;       // the session bus's address, as libdbus would find it
    QByteArray accessibility_; // AT_SPI_BUS_ADDRESS, else the service's answer
    bool sessionMute_ = false;
    bool serviceMute_ = false; // the session bus's accessibility service
    bool accessibilityMute_ = false;
    std::thread asking_;
};

} // namespace orv
