// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The stand-ins for clock and figures.

#include "Fakes.h"

#include <stdexcept>

namespace orv::test {

std::optional<LocalDateTime> FixedClock::Now() const {
    ++Reads;
    if (ThrowNext) {
        ThrowNext = false;
        throw std::runtime_error("clock broke");
    }
    if (Untold)
        return std::nullopt;
    return Moment;
}

void FixedFigures::GetFreeResources(std::uint16_t& UserFree, std::uint16_t& GdiFree) {
    ++Calls;
    if (AnswersLeft == 0)
        return;
    --AnswersLeft;
    UserFree = User;
    GdiFree = Gdi;
}

} // namespace orv::test

namespace orv {

void PrintTo(const LocalDateTime& t, std::ostream* out) {
    *out << t.Year << "-" << t.Month << "-" << t.Day << " " << t.Hour << ":" << t.Minute << ":"
         << t.Second << " day " << t.Weekday;
}

} // namespace orv
