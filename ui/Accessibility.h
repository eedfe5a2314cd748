// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What screen readers see of our own widgets (AT-SPI on Linux): the open
// menu among the application's windows; the strip as a named window; its
// label as static text with a stable name whose text is there to read
// without the padding, and never announced by a tick; the preferences'
// two panels as buttons that can be pressed.

namespace orv {

// Makes Qt ask us first for the interfaces of those objects. Call before the
// application object is made (a reader may ask for it at once); later calls
// do nothing.
void InstallAccessibility();

} // namespace orv
