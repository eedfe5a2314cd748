// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The program icon, compiled in.

#include "ProgramIcon.h"

#include <QPixmap>

namespace {
// XPM is C: compiled in, the icon needs neither a resource nor Qt's image
// plugins, which would otherwise all be loaded at start to find a reader.
#include "orvtimer-16.xpm"
#include "orvtimer-24.xpm"
#include "orvtimer.xpm"
} // namespace

namespace orv {

// The small sizes are drawn for their size: a panel or a task list takes
// them rather than a blurred 32 px picture.
QIcon ProgramIcon() {
    QIcon icon;
    for (const char* const* xpm : {orvtimer_16_xpm, orvtimer_24_xpm, orvtimer_xpm})
        icon.addPixmap(QPixmap(xpm));
    return icon;
}

} // namespace orv
