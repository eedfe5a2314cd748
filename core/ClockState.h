// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What the clock shows and how: the clock window's fields, its appearance,
// and the two format tables that tie a pattern's index to its dialog text,
// its settings token and its formatter pattern.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// 0x00BBGGRR, as the settings file stores it (navy is 0x800000, yellow 0x00FFFF).
using Color = std::uint32_t;

inline constexpr Color clNavy = 0x800000;
inline constexpr Color clYellow = 0x00FFFF;

// The toolkit's system colours: this flag and the index of one of the
// desktop's colours (15 the button face, 8 the window text, as Windows
// numbers them), which the desktop's palette gives when they are shown.
inline constexpr Color SystemColorFlag = 0x80000000;
inline constexpr Color LastSystemColor = 30;

constexpr bool IsSystemColor(Color c) {
    const Color index = c & 0x00FFFFFF;
    return (c & 0xFF000000) == SystemColorFlag && index <= LastSystemColor && index != 25;
}

// Plain RGB or one of the desktop's colours: any other value (0xFFFFFFFF,
// 0x7FFFFFFF) is no colour the strip can show.
constexpr bool IsKnownColor(Color c) {
    return (c & 0xFF000000) == 0 || IsSystemColor(c);
}

inline constexpr std::size_t MaxShortString = 255; // every text we build is cut here
inline constexpr std::size_t MaxFontName = 31;

// The structs start as zero and false, as the window's fields do before
// the settings are read; DefaultClockState() is the one list of defaults.
struct FontDesc {
    std::string Name; // at most MaxFontName characters: see CutFaceName
    int Size = 0;     // points
    Color FontColor = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    friend bool operator==(const FontDesc&, const FontDesc&) = default;
};

// The six private fields of the clock window. TopSide is the side the strip
// docks to, whatever place a window manager gave it.
struct ClockFields {
    bool Moving = false;
    std::int16_t DragX = 0;
    bool TopSide = false;
    std::uint8_t TimeFormat = 0; // row of TimeFormats, 0..4
    std::uint8_t DateFormat = 0; // row of DateFormats, 0..6
    bool DisplayResource = false;

    friend bool operator==(const ClockFields&, const ClockFields&) = default;
};

// What the window and its label hold besides the fields.
struct Appearance {
    Color BackgroundColor = 0;
    FontDesc Font;
    std::int16_t Left = 0;  // the strip's horizontal place in screen pixels
    bool StayOnTop = false; // form style: stay on top vs. normal

    friend bool operator==(const Appearance&, const Appearance&) = default;
};

// Everything that decides what the strip shows and how, and where it sits.
// The colours are always the real ones: move mode swaps only what is drawn.
struct ClockState {
    ClockFields Fields;
    Appearance Look;

    friend bool operator==(const ClockState&, const ClockState&) = default;
};

// A first start's state, and what every setting falls back to.
ClockState DefaultClockState();

// A face name as stored and shown: its first MaxFontName characters (code
// points of the UTF-8 text, never half of one).
std::string CutFaceName(std::string_view utf8);

struct FormatRow {
    std::uint8_t Index;
    std::string_view DialogText;
    std::string_view Token;
    std::string_view Pattern; // empty for row 0: no part
};

// The rows by name, the name being the settings token.
struct DateRow {
    enum : std::uint8_t { None, YYMMDDWWW, YYMMDD, YYYYMMDDWWW, YYYYMMDD, MMDDWWW, MMDD, Count };
};
struct TimeRow {
    enum : std::uint8_t { None, HHMMSS, HHMM, HHMMSSAMPM, HHMMAMPM, Count };
};

inline constexpr std::array<FormatRow, DateRow::Count> DateFormats{{
    {DateRow::None, "(none)", "(NONE)", ""},
    {DateRow::YYMMDDWWW, "yy/mm/dd/www", "YYMMDDWWW", "yy/mm/dd/ddd"},
    {DateRow::YYMMDD, "yy/mm/dd", "YYMMDD", "yy/mm/dd"},
    {DateRow::YYYYMMDDWWW, "yyyy/mm/dd/www", "YYYYMMDDWWW", "yyyy/mm/dd/ddd"},
    {DateRow::YYYYMMDD, "yyyy/mm/dd", "YYYYMMDD", "yyyy/mm/dd"},
    {DateRow::MMDDWWW, "mm/dd/www", "MMDDWWW", "mm/dd/ddd"},
    {DateRow::MMDD, "mm/dd", "MMDD", "mm/dd"},
}};

inline constexpr std::array<FormatRow, TimeRow::Count> TimeFormats{{
    {TimeRow::None, "(none)", "(NONE)", ""},
    {TimeRow::HHMMSS, "hh:mm:ss", "HHMMSS", "hh:mm:ss"},
    {TimeRow::HHMM, "hh:mm", "HHMM", "hh:mm"},
    {TimeRow::HHMMSSAMPM, "hh:mm:ss am/pm", "HHMMSSAMPM", "hh:mm:ss am/pm"},
    {TimeRow::HHMMAMPM, "hh:mm am/pm", "HHMMAMPM", "hh:mm am/pm"},
}};

// Whether the row's three texts say the same: the token is the dialog text in
// capitals without its punctuation and spaces, the pattern the dialog text with
// the day of the week spelt "ddd"; "(none)" goes with "(NONE)" and no pattern.
constexpr bool RowAgrees(const FormatRow& row) {
    const std::string_view text = row.DialogText;
    if (text == "(none)")
        return row.Token == "(NONE)" && row.Pattern.empty();
    std::size_t t = 0;
    for (const char c : text) {
        if (c == '/' || c == ':' || c == ' ')
            continue;
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (t == row.Token.size() || row.Token[t++] != upper)
            return false;
    }
    if (t != row.Token.size() || row.Pattern.size() != text.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with("www")) {
            if (!row.Pattern.substr(i).starts_with("ddd"))
                return false;
            i += 2;
        } else if (row.Pattern[i] != text[i]) {
            return false;
        }
    }
    return true;
}

// The row whose token equals `token` exactly (case counts), searched from row 0 up.
template <std::size_t N>
constexpr std::optional<std::uint8_t> RowOfToken(const std::array<FormatRow, N>& table,
                                                 std::string_view token) {
    for (const FormatRow& row : table)
        if (row.Token == token)
            return row.Index;
    return std::nullopt;
}

// Each row stands at the index it carries, says the same in its three texts
// and has a token of its own.
template <std::size_t N> constexpr bool RowsInPlace(const std::array<FormatRow, N>& table) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].Index != i || !RowAgrees(table[i]) || RowOfToken(table, table[i].Token) != i)
            return false;
    return true;
}

static_assert(RowsInPlace(DateFormats), "a date row is out of place or mixes two rows");
static_assert(RowsInPlace(TimeFormats), "a time row is out of place or mixes two rows");
// And each name stands for the row of its token.
static_assert(DateFormats[DateRow::None].Token == "(NONE)" &&
              DateFormats[DateRow::YYMMDDWWW].Token == "YYMMDDWWW" &&
              DateFormats[DateRow::YYMMDD].Token == "YYMMDD" &&
              DateFormats[DateRow::YYYYMMDDWWW].Token == "YYYYMMDDWWW" &&
              DateFormats[DateRow::YYYYMMDD].Token == "YYYYMMDD" &&
              DateFormats[DateRow::MMDDWWW].Token == "MMDDWWW" &&
              DateFormats[DateRow::MMDD].Token == "MMDD");
static_assert(TimeFormats[TimeRow::None].Token == "(NONE)" &&
              TimeFormats[TimeRow::HHMMSS].Token == "HHMMSS" &&
              TimeFormats[TimeRow::HHMM].Token == "HHMM" &&
              TimeFormats[TimeRow::HHMMSSAMPM].Token == "HHMMSSAMPM" &&
              TimeFormats[TimeRow::HHMMAMPM].Token == "HHMMAMPM");

} // namespace orv
