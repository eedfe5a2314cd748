// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The clock state's fonts as QFont.

#include "QtValues.h"

#include <algorithm>

namespace orv {

namespace {
// Beyond this a hand-edited size makes a strip that the window system cannot
// show (a line height past 16 bits); the stored size is kept as it is.
constexpr int LargestShownSize = 400;
} // namespace

QFont ToQFont(const FontDesc& desc) {
    QFont font(QString::fromStdString(desc.Name));
    // A stored size of 0 or below would make Qt ignore the request and warn;
    // keep Qt's default size then.
    if (desc.Size > 0)
        font.setPointSize(std::min(desc.Size, LargestShownSize));
    font.setBold(desc.Bold);
    font.setItalic(desc.Italic);
    font.setUnderline(desc.Underline);
    font.setStrikeOut(desc.StrikeOut);
    return font;
}

} // namespace orv
