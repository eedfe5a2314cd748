// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The clock text: the formatter for the tokens the clock uses, and the
// composition of one line from the clock state, one moment and the figures.

#include "ClockState.h"
#include "Version.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// One local date and time, as read once per composition.
struct LocalDateTime {
    int Year = 1970; // e.g. 1997
    int Month = 1;   // 1..12
    int Day = 1;     // 1..31
    int Hour = 0;    // 0..23
    int Minute = 0;  // 0..59
    int Second = 0;  // 0..59 (whole seconds, not rounded)
    int Weekday = 4; // 0 = Sunday .. 6 = Saturday

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

struct Separators {
    char Date = '/';
    char Time = ':';
};

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Nothing when the clock reads a moment that cannot be told as a date.
    virtual std::optional<LocalDateTime> Now() const = 0;
};

struct FreeFigures {
    std::uint16_t User = 0;
    std::uint16_t Gdi = 0;
};

class ResourceSource {
public:
    virtual ~ResourceSource() = default;
    // The figures to show: the system's answer or, when it has nothing new
    // (asked twice within one kernel tick, a file unreadable), those of its
    // last answer; 0 and 0 before the first.
    FreeFigures FreeResources() {
        GetFreeResources(last_.User, last_.Gdi);
        return last_;
    }
    // The figures of the last answer, without asking the system again (which
    // would move the start of the next idle-time measure).
    FreeFigures LastFreeResources() const { return last_; }
    // Fills both figures (0..100) when the system answers; leaves both as
    // passed in when it does not.
    virtual void GetFreeResources(std::uint16_t& UserFree, std::uint16_t& GdiFree) = 0;

private:
    FreeFigures last_;
};

inline constexpr std::string_view IdleText = ProgramNameAndVersion;

// Prints `pattern` for `moment`; the result is cut at MaxShortString characters.
std::string FormatDateTime(std::string_view pattern, const LocalDateTime& moment,
                           const Separators& separators);

// The whole clock text, padding included. Reads the clock once at most and the
// resources only when DisplayResource is on; the idle text reads neither. A
// moment the clock cannot tell prints each date and time field as dashes.
std::string ComposeClockText(const ClockFields& fields, const ClockSource& clock,
                             const Separators& separators, ResourceSource& resources);
// The same into `text`, whose storage it reuses: composed once a tick, the
// text allocates nothing once it has room for its longest form.
void ComposeClockText(const ClockFields& fields, const ClockSource& clock,
                      const Separators& separators, ResourceSource& resources, std::string& text);

} // namespace orv
