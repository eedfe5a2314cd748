// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The clock state's colours and fonts as Qt values.

#include "ClockState.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace orv {

// The palette role of one of the toolkit's system colours; NoRole for others.
QPalette::ColorRole SystemColorRole(Color c);
// A system colour as the desktop's palette has it now.
QColor ToQColor(Color c);
inline Color FromQColor(const QColor& c) {
    return Color(c.red()) | (Color(c.green()) << 8) | (Color(c.blue()) << 16);
}

// The text colour is not part of QFont; it stays in FontDesc.
QFont ToQFont(const FontDesc& desc);

} // namespace orv
