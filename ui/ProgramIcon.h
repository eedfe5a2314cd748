// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The program's 32 x 32 icon (ui/orvtimer.xpm), for the windows and the about box.

#include <QIcon>

namespace orv {

QIcon ProgramIcon();

} // namespace orv
