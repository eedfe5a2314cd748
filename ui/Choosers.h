#pragma once
// The two modal choosers the preferences dialog runs, behind one seam so that
// tests can confirm or cancel them without a nested event loop.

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

// The choosers in use: the standard ones unless SetChoosers put others in place.
Choosers& CurrentChoosers();
// Not owned; nullptr restores the standard choosers.
void SetChoosers(Choosers* choosers);

} // namespace orv
