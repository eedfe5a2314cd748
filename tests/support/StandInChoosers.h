// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Choosers answered as a test tells them to.

#include "Choosers.h"

#include <optional>

namespace orv::test {

// Answers the choosers as a test tells it to and records what they were asked.
class StandInChoosers final : public Choosers {
public:
    std::optional<FontDesc> FontAnswer;
    std::optional<Color> ColorAnswer;
    int FontRuns = 0;
    int ColorRuns = 0;
    FontDesc FontAsked;
    Color ColorAsked = 0;

    std::optional<FontDesc> ChooseFont(QWidget* parent, const FontDesc& initial) override;
    std::optional<Color> ChooseColor(QWidget* parent, Color initial) override;
};

} // namespace orv::test
