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

inline constexpr std::array<FormatRow, 7> DateFormats{{
    {0, "(none)", "(NONE)", ""},
    {1, "yy/mm/dd/www", "YYMMDDWWW", "yy/mm/dd/ddd"},
    {2, "yy/mm/dd", "YYMMDD", "yy/mm/dd"},
    {3, "yyyy/mm/dd/www", "YYYYMMDDWWW", "yyyy/mm/dd/ddd"},
    {4, "yyyy/mm/dd", "YYYYMMDD", "yyyy/mm/dd"},
    {5, "mm/dd/www", "MMDDWWW", "mm/dd/ddd"},
    {6, "mm/dd", "MMDD", "mm/dd"},
}};

inline constexpr std::array<FormatRow, 5> TimeFormats{{
    {0, "(none)", "(NONE)", ""},
    {1, "hh:mm:ss", "HHMMSS", "hh:mm:ss"},
    {2, "hh:mm", "HHMM", "hh:mm"},
    {3, "hh:mm:ss am/pm", "HHMMSSAMPM", "hh:mm:ss am/pm"},
    {4, "hh:mm am/pm", "HHMMAMPM", "hh:mm am/pm"},
}};

// The row whose token equals `token` exactly (case counts), searched from row 0 up.
template <std::size_t N>
constexpr std::optional<std::uint8_t> RowOfToken(const std::array<FormatRow, N>& table,
                                                 std::string_view token) {
    for (const FormatRow& row : table)
        if (row.Token == token)
            return row.Index;
    return std::nullopt;
}

} // namespace orv
