// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The clock state's colours and fonts as Qt values.

#include "QtValues.h"

#include <QGuiApplication>

#include <algorithm>
#include <iterator>

namespace orv {

namespace {

// The palette's role for each of the toolkit's system colours, by index.
constexpr QPalette::ColorRole SystemColorRoles[] = {
    QPalette::Midlight,        // scroll bar
    QPalette::Dark,            // desktop
    QPalette::Highlight,       // active caption
    QPalette::Mid,             // inactive caption
    QPalette::Window,          // menu
    QPalette::Base,            // window
    QPalette::Shadow,          // window frame
    QPalette::WindowText,      // menu text
    QPalette::Text,            // window text
    QPalette::HighlightedText, // caption text
    QPalette::Button,          // active border
    QPalette::Button,          // inactive border
    QPalette::Dark,            // application workspace
    QPalette::Highlight,       // highlight
    QPalette::HighlightedText, // highlighted text
    QPalette::Button,          // button face
    QPalette::Dark,            // button shadow
    QPalette::PlaceholderText, // grey text
    QPalette::ButtonText,      // button text
    QPalette::WindowText,      // inactive caption text
    QPalette::Light,           // button highlight
    QPalette::Shadow,          // 3D dark shadow
    QPalette::Midlight,        // 3D light
    QPalette::ToolTipText,     // tool tip text
    QPalette::ToolTipBase,     // tool tip background
    QPalette::NoRole,          // none has this index
    QPalette::Link,            // hot-tracked item
    QPalette::Highlight,       // active caption's gradient
    QPalette::Mid,             // inactive caption's gradient
    QPalette::Highlight,       // highlighted menu item
    QPalette::Window,          // menu bar
};
static_assert(std::size(SystemColorRoles) == LastSystemColor + 1);

// Beyond this a hand-edited size makes a strip that the window system cannot
// show (a line height past 16 bits); the stored size is kept as it is.
constexpr int LargestShownSize = 400;
} // namespace

QPalette::ColorRole SystemColorRole(Color c) {
    return IsSystemColor(c) ? SystemColorRoles[c & 0x00FFFFFF] : QPalette::NoRole;
}

QColor ToQColor(Color c) {
    if (IsSystemColor(c))
        return QGuiApplication::palette().color(QPalette::Active, SystemColorRole(c));
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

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
