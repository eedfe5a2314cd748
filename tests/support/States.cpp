// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Clock states for the tests.

#include "States.h"

namespace orv::test {

// Supplies a fixed clock state for tests to save and load back, and prints a state in one line
// when a comparison of two fails.
ClockState OtherState() {
    ClockState s;
    s.Fields = {.TopSide = false,
                .TimeFormat = TimeRow::HHMMAMPM,
                .DateFormat = DateRow::YYYYMMDDWWW,
                .DisplayResource = true};
    // Three different bytes, so a swap of the outer two would show as 0x332211.
    s.Look.BackgroundColor = 0x112233;
    s.Look.Font = {"Courier New", 14, 0x80000008, false, false, true, true}; // window text
    s.Look.Left = -20;
    s.Look.StayOnTop = false;
    return s;
}

} // namespace orv::test

namespace orv {

// GoogleTest finds this by argument-dependent lookup, so it stays in ClockState's namespace.
// std::hex sticks to the stream: without std::dec after the colours, a font size of 14 would print
// as "e".
void PrintTo(const ClockState& s, std::ostream* out) {
    const FontDesc& f = s.Look.Font;
    *out << "{date " << int(s.Fields.DateFormat) << " time " << int(s.Fields.TimeFormat)
         << (s.Fields.DisplayResource ? " resources" : "")
         << (s.Fields.TopSide ? " top" : " bottom") << (s.Fields.Moving ? " moving" : "")
         << " dragx " << s.Fields.DragX << " left " << s.Look.Left
         << (s.Look.StayOnTop ? " on-top" : "") << " back 0x" << std::hex << s.Look.BackgroundColor
         << " text 0x" << f.FontColor << std::dec << " font '" << f.Name << "' " << f.Size
         << (f.Bold ? " bold" : "") << (f.Italic ? " italic" : "")
         << (f.Underline ? " underline" : "") << (f.StrikeOut ? " strike-out" : "") << "}";
}

} // namespace orv
