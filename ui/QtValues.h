// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The clock state's colours and fonts as Qt values.

#include "ClockState.h"

#include <QColor>
#include <QFont>

namespace orv {

inline QColor ToQColor(Color c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline Color FromQColor(const QColor& c) {
    return Color(c.red()) | (Color(c.green()) << 8) | (Color(c.blue()) << 16);
}

// The text colour is not part of QFont; it stays in FontDesc.
QFont ToQFont(const FontDesc& desc);

} // namespace orv
