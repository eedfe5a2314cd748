#pragma once
// The strip and its dialogs as a desktop expects them: the window hints that
// X11 window managers and panels read, and the monitor layout the docking
// rules work on. Off X11 (offscreen, Wayland) the hints are left out.

#include "Docking.h"

#include <functional>

class QObject;
class QWidget;

namespace orv {

// The monitors as Qt lists them, whole (panels included): the strip lies on
// their very edges.
MonitorLayout ScreenLayout();

// Calls `onChange` when a monitor is added, removed, changes size or becomes
// the primary, for as long as `context` lives.
void WatchScreenLayout(QObject* context, std::function<void()> onChange);

// Makes `strip` a desktop strip: on every virtual desktop, out of taskbars
// and pagers, not focused when it appears, placed where it asks. Each time
// the strip is shown (also after its native window was made anew) the hints
// are set again. A click on the strip gives it the keyboard focus, or, while
// a modal dialog is open, brings that dialog to the front.
void MakeDesktopStrip(QWidget& strip);

// Call on a dialog before it is shown: it becomes transient for the strip (or
// for the dialog it was opened from), keeps out of taskbars and pagers and
// offers neither minimise nor maximise.
void MakeStripDialog(QWidget& dialog);

// Brings the open modal dialog, even a minimised one, to the front. False
// when none is open.
bool RaiseModalDialog();

} // namespace orv
