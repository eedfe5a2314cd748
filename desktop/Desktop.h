// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Everything the forms need from the window system, and nothing else: the
// monitors, the strip's place and stacking, the hints that make it a desktop
// strip, and where the dialogs stand. One implementation per window system;
// MakeDesktop (DesktopPlatform.h) picks one at start.

#include "Docking.h"
#include "GlyphSurface.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>

class QKeyEvent;
class QObject;
class QWidget;
class QWindow;

namespace orv {

// The strip's window and where its content stands in it.
struct StripFrame {
    QSize Window;
    QPoint Content;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // The monitors, whole (panels included), and what the desktop's panels
    // leave free of each, without the strip's own reserved band: the strip
    // lies on the edges of those free parts.
    virtual MonitorLayout Monitors() const = 0;

    // Calls `onChange` when a monitor is added, removed, changes size or
    // becomes the primary, for as long as `context` lives.
    virtual void WatchMonitors(QObject* context, std::function<void()> onChange) = 0;

    // Makes `strip` the desktop strip: on every virtual desktop, out of
    // taskbars and pagers, placed where it asks. Kept on top it is not
    // focused when it appears; an ordinary one comes to the front then, and
    // may take the focus (window managers that prevent focus stealing raise
    // only what they activate). A click on it gives it the keyboard focus or,
    // while a modal dialog is open, brings that dialog to the front. Call
    // once, before it is shown.
    virtual void MakeStrip(QWidget& strip) = 0;

    // Puts the strip's top left corner at `topLeft`, on the top or the bottom
    // edge of a monitor as `topSide` says.
    virtual void PlaceStrip(QWidget& strip, QPoint topLeft, bool topSide) = 0;

    // The window that shows the strip's content at `shown` (screen pixels),
    // docked on the side `topSide` says: a window of the content's size
    // where windows go where they ask; where the window system docks only
    // bands along a whole edge, that band, which then takes input only where
    // the content stands. Call whenever the content changes size or place.
    virtual StripFrame FrameStrip(QWidget& strip, QRect shown, bool topSide) = 0;

    // Call once on the strip's context menu before it is first shown: where
    // a menu cannot be given the strip as its parent window, it is made a
    // popup of the strip as it opens.
    virtual void MakeStripMenu(QWidget& menu) = 0;

    // Keeps the strip above other windows, or in the ordinary stacking order.
    virtual void SetStayOnTop(QWidget& strip, bool on) = 0;

    // Call on a dialog before it is shown: it becomes a dialog of the strip (or
    // of the dialog it was opened from), keeps out of taskbars and pagers and
    // offers neither minimise nor maximise. Each time it is shown its whole
    // frame stands on the strip's monitor, centred on what the strip leaves
    // free of it (DialogPlace), neither under the strip nor over it.
    virtual void MakeStripDialog(QWidget& dialog) = 0;

    // Gives `window` the keyboard focus: once a dialog opened from it has
    // closed (window managers may hand it to another program's window, or to
    // one of their own), or on a second start. Then no click is needed to
    // type on, e.g. Shift+F10 on the strip.
    virtual void GiveFocus(QWidget& window) = 0;

    // Call as a dialog made by MakeStripDialog closes, before it is hidden:
    // the window it is a dialog of takes the keyboard focus while the dialog
    // still stands, so that the window manager does not pass it on when the
    // dialog goes.
    virtual void DialogClosing(QWidget& dialog) = 0;

    // Brings the open modal dialog, even a minimised one, to the front.
    // False when none is open.
    virtual bool RaiseModalDialog() = 0;

    // The Qt key of the Latin letter on the key pressed, from the first
    // keyboard layout that has one there, so that shortcuts and accelerators
    // work under any layout (a Cyrillic or Greek one); event.key() when the
    // key has none or the window system cannot tell.
    virtual int LatinKey(const QKeyEvent& event) const = 0;

    // A surface on `window`'s native window that keeps glyph cells and draws
    // them itself, or none where the window system keeps no glyphs. It may
    // ask the window system and wait for the answers: make it once per window.
    virtual std::unique_ptr<GlyphSurface> MakeGlyphSurface(QWindow& window) = 0;
};

} // namespace orv
