// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Clock states the tests save and compare.

#include "ClockState.h"

#include <ostream>

namespace orv::test {

// A state that differs from DefaultClockState() in every stored key.
ClockState OtherState();

} // namespace orv::test

namespace orv {
// Readable failures in GoogleTest.
void PrintTo(const ClockState& state, std::ostream* out);
} // namespace orv
