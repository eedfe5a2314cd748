// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The program icon, compiled in.

#include "ProgramIcon.h"

#include <QPixmap>

namespace {
// XPM is C: compiled in, the icon needs neither a resource nor Qt's image
// plugins, which would otherwise all be loaded at start to find a reader.
#include "orvtimer.xpm"
} // namespace

namespace orv {

QIcon ProgramIcon() {
    return QIcon(QPixmap(orvtimer_xpm));
}

} // namespace orv
