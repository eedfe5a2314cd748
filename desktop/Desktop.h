#pragma once
// Everything the forms need from the window system, and nothing else: the
// monitors, the strip's place and stacking, the hints that make it a desktop
// strip, and where the dialogs stand. One implementation per window system;
// MakeDesktop (DesktopPlatform.h) picks one at start.

#include "Docking.h"

#include <QPoint>

#include <functional>

class QKeyEvent;
class QObject;
class QWidget;

namespace orv {

class Desktop {
public:
    virtual ~Desktop() = default;

    // The monitors, whole (panels included): the strip lies on their very edges.
    virtual MonitorLayout Monitors() const = 0;

    // Calls `onChange` when a monitor is added, removed, changes size or
    // becomes the primary, for as long as `context` lives.
    virtual void WatchMonitors(QObject* context, std::function<void()> onChange) = 0;

    // Makes `strip` the desktop strip: on every virtual desktop, out of
    // taskbars and pagers, not focused when it appears, placed where it asks.
    // A click on it gives it the keyboard focus or, while a modal dialog is
    // open, brings that dialog to the front. Call once, before it is shown.
    virtual void MakeStrip(QWidget& strip) = 0;

    // Puts the strip's top left corner at `topLeft`, on the top or the bottom
    // edge of a monitor as `topSide` says.
    virtual void PlaceStrip(QWidget& strip, QPoint topLeft, bool topSide) = 0;

    // Keeps the strip above other windows, or in the ordinary stacking order.
    virtual void SetStayOnTop(QWidget& strip, bool on) = 0;

    // Call on a dialog before it is shown: it becomes a dialog of the strip (or
    // of the dialog it was opened from), keeps out of taskbars and pagers and
    // offers neither minimise nor maximise.
    virtual void MakeStripDialog(QWidget& dialog) = 0;

    // Centres the dialog's whole frame on the screen that holds the mouse
    // pointer, each time it is shown.
    virtual void CentreDialog(QWidget& dialog) = 0;

    // Brings the open modal dialog, even a minimised one, to the front.
    // False when none is open.
    virtual bool RaiseModalDialog() = 0;

    // The Qt key of the Latin letter on the key pressed, from the first
    // keyboard layout that has one there, so that shortcuts and accelerators
    // work under any layout (a Cyrillic or Greek one); event.key() when the
    // key has none or the window system cannot tell.
    virtual int LatinKey(const QKeyEvent& event) const = 0;
};

} // namespace orv
