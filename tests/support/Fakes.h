// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Stand-ins for the machine: a clock that always tells one moment, resource
// figures that answer as told.

#include "ClockText.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>

namespace orv::test {

// Saturday 15 March 1997, 14:05:09.
inline constexpr LocalDateTime SampleMoment{1997, 3, 15, 14, 5, 9, 6};

class FixedClock final : public ClockSource {
public:
    LocalDateTime Moment = SampleMoment;
    bool Untold = false; // the clock reads a moment that cannot be told
    mutable int Reads = 0;
    mutable bool ThrowNext = false; // the next read raises "clock broke"

    std::optional<LocalDateTime> Now() const override;
};

class FixedFigures final : public ResourceSource {
public:
    std::uint16_t User = 85;
    std::uint16_t Gdi = 72;
    int AnswersLeft = INT_MAX; // then the system has nothing to tell
    int Calls = 0;

    void GetFreeResources(std::uint16_t& UserFree, std::uint16_t& GdiFree) override;
};

} // namespace orv::test

namespace orv {
// Readable failures in GoogleTest.
void PrintTo(const LocalDateTime& moment, std::ostream* out);
} // namespace orv
