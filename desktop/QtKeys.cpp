// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The key of an event, as Qt alone tells it.

#include "QtDesktop.h"

#include <QKeyEvent>

namespace orv {

int QtDesktop::LatinKey(const QKeyEvent& event) const {
    return event.key();
}

} // namespace orv
