// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Reading and editing INI ("profile") text in memory, without Qt, so that the
// settings file, its tests and the fuzzer share one implementation.
//
// Syntax, line by line (LF, CRLF or lone CR ends a line; a UTF-8 BOM at the
// start is skipped): blanks before the first character are ignored; a line
// starting with ';' is a comment; a line starting with '[' that holds a ']'
// opens a section named by the text up to its last ']'; any other line with
// an '=' is a key, named by the text before its first '='. Names are trimmed
// and compared without regard to ASCII case. Lines that are none of these
// belong to their section and are kept, never matched.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

inline constexpr std::size_t MaxProfileValue = 255; // bytes, as the old 256-byte buffer

// `s` cut to at most `maxBytes` bytes, never ending inside a UTF-8 sequence.
std::string_view CutUtf8Bytes(std::string_view s, std::size_t maxBytes);

// The value of `key` in the first section named `section`: blanks around it
// dropped, one matching pair of enclosing ' or " removed, then cut to
// MaxProfileValue bytes. Empty when the section or the key is missing.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// `text` with `key` of the first section named `section` set to `value`.
// Only that key's line changes; a missing key is appended after the last
// non-blank line of the section, a missing section at the end of the text,
// each in the text's own line-end style (LF for text without one).
// The value is cut at its first line break; it is quoted when blanks at its
// ends or an enclosing pair of quotes would otherwise be lost on reading.
// `section` and `key` must be trimmed, free of line breaks, `section`
// without ']' and `key` non-empty, without '=' and not starting with ';' or '['.
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

// Whether `section` and `key` meet the conditions that SetProfileValue asks.
bool IsProfileName(std::string_view section, std::string_view key);

// The code point of the well-formed UTF-8 sequence at `at` (shortest form,
// at most U+10FFFF) and its length in bytes; empty when none starts there.
// Encoded surrogates (U+D800 to U+DFFF) count only when `surrogates` is set.
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t at, std::size_t& length,
                                 bool surrogates = false);
// Appends `c` in UTF-8; surrogates too, as three bytes.
void AppendUtf8(std::string& out, char32_t c);

// How the bytes of a settings file become the UTF-8 text that the functions
// above read and edit. A file that starts with a UTF-16 BOM is UTF-16 and is
// written back so; its text keeps the BOM (as UTF-8) and any unpaired
// surrogate, so that EncodeProfileFile(DecodeProfileFile(b)) gives b again.
enum class ProfileEncoding { Utf8, Utf16LE, Utf16BE };
struct ProfileFileForm {
    ProfileEncoding Encoding = ProfileEncoding::Utf8;
    std::string Tail; // a last byte that makes no whole UTF-16 unit, kept as it was
};
std::string DecodeProfileFile(std::string_view bytes, ProfileFileForm& form);
// Text that is not well-formed UTF-8 puts U+FFFD in a UTF-16 file.
std::string EncodeProfileFile(std::string_view text, const ProfileFileForm& form);

} // namespace orv
