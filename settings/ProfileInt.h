// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Integers in profile values, without Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// A signed 32-bit number: leading blanks, an optional '+' or '-', then either
// decimal digits within the signed 32-bit range or '$' and 1 to 8 significant
// hex digits (leading zeros are free) giving the 32-bit pattern; a value that
// starts with "0x" or "0X" is read as '$' and the rest. Nothing may follow the
// digits. A '-' before a hex pattern negates it, wrapping ("-$10" is -16,
// "-$80000000" is INT32_MIN). Empty: anything else, "$" alone included.
std::optional<std::int32_t> ParseProfileInt(std::string_view text);

// The decimal form: a '-' for a negative number, digits without leading zeros.
std::string FormatProfileInt(std::int32_t value);

} // namespace orv
