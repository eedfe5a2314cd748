// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The two modal choosers the preferences dialog runs, behind one seam so that
// tests can confirm or cancel them without a nested event loop; the clock
// window hands the dialog the ones its environment names.

#include "ClockState.h"

#include <optional>

class QWidget;

namespace orv {

class Choosers {
public:
    virtual ~Choosers() = default;
    // Opens on `initial`; empty when the user cancelled.
    virtual std::optional<FontDesc> ChooseFont(QWidget* parent, const FontDesc& initial) = 0;
    virtual std::optional<Color> ChooseColor(QWidget* parent, Color initial) = 0;
};

class Desktop;

// The font chooser of our own and the standard colour chooser, as dialogs of
// the strip on `desktop`.
class StandardChoosers final : public Choosers {
public:
    explicit StandardChoosers(Desktop& desktop) : desktop_(desktop) {}
    std::optional<FontDesc> ChooseFont(QWidget* parent, const FontDesc& initial) override;
    std::optional<Color> ChooseColor(QWidget* parent, Color initial) override;

private:
    Desktop& desktop_;
};

} // namespace orv
