// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What screen readers see of our own widgets (AT-SPI on Linux): the open
// menu among the application's windows; the strip as a named window that
// says what it shows when it takes the focus, and nothing while its menu is
// open; its
// label as static text with a stable name whose text is there to read
// without the padding, and never announced by a tick; the preferences'
// two panels as buttons that can be pressed.

class QWidget;

namespace orv {

// Makes Qt ask us first for the interfaces of those objects, and sees the
// events Qt sends to readers. Call before the application object is made (a
// reader may ask for it at once), and again once it is made (for Qt's own
// classes); later calls do nothing.
void InstallAccessibility();

// Tells a reader that the strip shows something new worth hearing (move
// mode began or ended); a reader with its focus on the strip reads it.
void AnnounceStrip(QWidget& strip);

// Tells a reader that the focus is back on the strip once its menu closed
// (Qt sends nothing, as the focus never left it in Qt's eyes); not while a
// dialog is open.
void RefocusStrip(QWidget& strip);

} // namespace orv
