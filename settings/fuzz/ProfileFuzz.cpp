// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Arbitrary INI text, names and values through the profile reader and editor,
// arbitrary text through the integer reader, and arbitrary file bytes through
// the file decoding (UTF-16 too), each checked against what it promises.
// Input: section NUL key NUL value NUL text.

#include "Profile.h"
#include "ProfileInt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Feeds one input to the profile functions and aborts at the first broken promise, which the
// fuzzer reports as a crash. NextField cuts the section, key and value off the input, and what
// remains is the file text. ParseProfileInt is compared with ReferenceInt, the file decoding with
// its own round trip, and the editor with what the reader finds afterwards, for which ReadBack
// gives the expected value.
void Check(bool ok) {
    if (!ok)
        std::abort();
}

// Without a NUL the field takes all that remains and rest becomes empty, so the fields after it
// are empty too.
std::string_view NextField(std::string_view& rest) {
    const std::size_t nul = rest.find('\0');
    const std::string_view field = rest.substr(0, nul);
    rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    return field;
}

bool AllOf(std::string_view s, bool (*pred)(char)) {
    for (char c : s)
        if (!pred(c))
            return false;
    return !s.empty();
}

// A second, plainer reading of the integer rules to compare with.
std::optional<std::int32_t> ReferenceInt(std::string_view text) {
    // The "0x" test comes before blanks and signs are skipped, so " 0x10" and "-0x10" stay as they
    // are and fail as decimals.
    std::string copy(text);
    if (copy.size() >= 2 && copy[0] == '0' && (copy[1] == 'x' || copy[1] == 'X'))
        copy = "$" + copy.substr(2);
    std::string_view s = copy;
    s.remove_prefix(std::min(s.find_first_not_of(" \t"), s.size()));
    const bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.remove_prefix(1);
    const bool hex = !s.empty() && s.front() == '$';
    if (hex)
        s.remove_prefix(1);
    if (!AllOf(
            s, hex ? +[](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
                   : +[](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // AllOf has refused an empty s, so size() - 1 cannot wrap; it keeps the last digit, and "000"
    // becomes "0".
    s.remove_prefix(std::min(s.find_first_not_of('0'), s.size() - 1));
    if (hex) {
        std::uint32_t pattern = 0;
        if (s.size() > 8)
            return std::nullopt;
        std::from_chars(s.data(), s.data() + s.size(), pattern, 16);
        // Unsigned subtraction wraps where a signed one would overflow: 0 - 0x80000000 is
        // 0x80000000 again, INT32_MIN.
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    if (s.size() > 10)
        return std::nullopt;
    // 64 bits hold any ten digits, so the sign can be applied before the range check and
    // "-2147483648" passes.
    std::int64_t magnitude = 0;
    std::from_chars(s.data(), s.data() + s.size(), magnitude);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// What a written value should read back as: it ends at the first line break and is then cut to
// MaxProfileValue.
std::string_view ReadBack(std::string_view value) {
    value = value.substr(0, value.find_first_of("\r\n"));
    return orv::CutUtf8Bytes(value, orv::MaxProfileValue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view section = NextField(rest);
    const std::string_view key = NextField(rest);
    const std::string_view value = NextField(rest);
    const std::string_view text = rest;

    Check(ReferenceInt(value) == orv::ParseProfileInt(value));
    // Takes the first four bytes of the whole input as a number, whatever fields they belong to;
    // memcpy because data need not be aligned.
    if (size >= 4) {
        std::int32_t n;
        std::memcpy(&n, data, sizeof n);
        Check(orv::ParseProfileInt(orv::FormatProfileInt(n)) == n);
    }
    const std::string_view cut = orv::CutUtf8Bytes(value, 7);
    Check(cut.size() <= 7 && value.substr(0, cut.size()) == cut);

    // A file comes back byte for byte, and well-formed UTF-8 text survives
    // being written as UTF-16 and read back.
    orv::ProfileFileForm form;
    const std::string decoded = orv::DecodeProfileFile(text, form);
    Check(orv::EncodeProfileFile(decoded, form) == text);
    std::size_t length = 1;
    bool wellFormed = true;
    for (std::size_t i = 0; i < text.size() && wellFormed; i += length)
        wellFormed = orv::NextUtf8(text, i, length).has_value();
    if (wellFormed) {
        const orv::ProfileFileForm utf16{orv::ProfileEncoding::Utf16LE, {}};
        orv::ProfileFileForm read;
        const std::string back =
            orv::DecodeProfileFile("\xFF\xFE" + orv::EncodeProfileFile(text, utf16), read);
        // The byte order mark put in front comes back as its UTF-8 form, ahead of the unchanged
        // text.
        Check(read.Encoding == utf16.Encoding && read.Tail.empty() &&
              back == "\xEF\xBB\xBF" + std::string(text));
    }

    const std::optional<std::string> before = orv::FindProfileValue(text, section, key);
    Check(!before || before->size() <= orv::MaxProfileValue);
    if (!orv::IsProfileName(section, key))
        return 0;

    const std::string after = orv::SetProfileValue(text, section, key, value);
    Check(orv::FindProfileValue(after, section, key) == std::string(ReadBack(value)));
    // Setting the same value a second time must change nothing.
    Check(orv::SetProfileValue(after, section, key, value) == after);
    // Names one character longer than the edited ones would show an edit or a search that matches
    // by prefix.
    const std::string otherKey = std::string(key) + "_";
    const std::string otherSection = std::string(section) + "_";
    Check(orv::FindProfileValue(after, section, otherKey) ==
          orv::FindProfileValue(text, section, otherKey));
    Check(orv::FindProfileValue(after, otherSection, key) ==
          orv::FindProfileValue(text, otherSection, key));
    return 0;
}
