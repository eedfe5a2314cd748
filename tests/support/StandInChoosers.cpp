// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Choosers that answer as told and record what they were asked.

#include "StandInChoosers.h"

namespace orv::test {

std::optional<FontDesc> StandInChoosers::ChooseFont(QWidget*, const FontDesc& initial) {
    ++FontRuns;
    FontAsked = initial;
    return FontAnswer;
}

std::optional<Color> StandInChoosers::ChooseColor(QWidget*, Color initial) {
    ++ColorRuns;
    ColorAsked = initial;
    return ColorAnswer;
}

} // namespace orv::test
