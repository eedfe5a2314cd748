// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The integer rules of a settings value: decimal and hexadecimal forms.

#include "ProfileInt.h"

namespace orv {
namespace {

// Converts settings text to a 32-bit integer and back. ParseProfileInt rewrites a leading 0x as
// '$', then takes blanks and a sign, and reads either hexadecimal digits through HexDigit or
// decimal ones. Anything left over, even a trailing blank, gives no value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> ParseProfileInt(std::string_view text) {
    // Declared outside the branch because `text` may point into it until the end.
    std::string hexForm;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hexForm = "$";
        hexForm += text.substr(2);
        text = hexForm;
    }
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i < text.size() && text[i] == '$') {
        ++i;
        if (i == text.size())
            return std::nullopt;
        std::uint32_t pattern = 0;
        for (; i < text.size(); ++i) {
            const int digit = HexDigit(text[i]);
            // Tested before the shift, so no set bit is lost: leading zeros may go on, a ninth
            // significant digit fails. $FFFFFFFF fits and gives -1.
            if (digit < 0 || pattern > 0x0FFFFFFFu)
                return std::nullopt;
            pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    if (i == text.size())
        return std::nullopt;
    // The negative side reaches one further, to 2147483648. Checking after each digit also keeps
    // the 64-bit magnitude far from overflow.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string FormatProfileInt(std::int32_t value) {
    return std::to_string(value);
}

} // namespace orv
