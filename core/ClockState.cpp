// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The clock state's defaults and the face-name rule.

#include "ClockState.h"

namespace orv {

ClockState DefaultClockState() {
    ClockState state;
    state.Fields.TopSide = true;
    state.Fields.DateFormat = DateRow::YYMMDDWWW;
    state.Fields.TimeFormat = TimeRow::HHMMSS;
    state.Fields.DisplayResource = false;
    state.Look.BackgroundColor = clNavy;
    state.Look.Font = {.Name = "Arial",
                       .Size = 10,
                       .FontColor = clYellow,
                       .Bold = true,
                       .Italic = true,
                       .Underline = false,
                       .StrikeOut = false};
    state.Look.Left = 100;
    state.Look.StayOnTop = true;
    return state;
}

std::string CutFaceName(std::string_view utf8) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && chars++ == MaxFontName)
            return std::string(utf8.substr(0, i));
    }
    return std::string(utf8);
}

} // namespace orv
