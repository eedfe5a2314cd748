// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// X11 window hints for the strip and its dialogs, and the focus on a press.

#include "X11Desktop.h"

#include "Guard.h"
#include "Logging.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace orv {
namespace {

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Every atom the hints use, asked for in one go: one round trip to the X
// server at start instead of one per name.
constexpr const char* HintAtoms[] = {
    "UTF8_STRING",
    "_GTK_FRAME_EXTENTS",
    "_MOTIF_WM_HINTS",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_DESKTOP",
    "_NET_WM_NAME",
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_STICKY",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
};

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name);
}

xcb_atom_t Answer(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

QHash<QByteArray, xcb_atom_t> InternAtoms(xcb_connection_t* c) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const char* name : HintAtoms)
        cookies.push_back(AskAtom(c, name));
    QHash<QByteArray, xcb_atom_t> atoms;
    for (std::size_t i = 0; i < cookies.size(); ++i)
        atoms.insert(HintAtoms[i], Answer(c, cookies[i]));
    return atoms;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    static QHash<QByteArray, xcb_atom_t> known = InternAtoms(c);
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    const xcb_atom_t atom = Answer(c, AskAtom(c, name));
    known.insert(key, atom);
    return atom;
}

void SetProperty(xcb_connection_t* c, xcb_window_t w, const char* property, xcb_atom_t type,
                 const std::vector<std::uint32_t>& values) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, property), type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
}

std::vector<std::uint32_t> Atoms(xcb_connection_t* c, std::initializer_list<const char*> names) {
    std::vector<std::uint32_t> atoms;
    for (const char* name : names)
        atoms.push_back(Atom(c, name));
    return atoms;
}

std::vector<std::uint8_t> Property(xcb_connection_t* c, xcb_window_t w, const char* property,
                                   xcb_atom_t type) {
    std::vector<std::uint8_t> bytes;
    const auto cookie = xcb_get_property(c, 0, w, Atom(c, property), type, 0, 256);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
        const auto* data = static_cast<const std::uint8_t*>(xcb_get_property_value(reply));
        bytes.assign(data, data + xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return bytes;
}

// The running EWMH window manager's name; empty without one.
QByteArray WindowManagerName(xcb_connection_t* c) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::vector<std::uint8_t> check =
        Property(c, root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (check.size() < sizeof(xcb_window_t))
        return {};
    xcb_window_t wm = 0;
    std::memcpy(&wm, check.data(), sizeof wm);
    const std::vector<std::uint8_t> name = Property(c, wm, "_NET_WM_NAME", Atom(c, "UTF8_STRING"));
    return QByteArray(reinterpret_cast<const char*>(name.data()), qsizetype(name.size()));
}

// GNOME Shell's window manager and those built on it.
bool IsMutter(const QByteArray& windowManager) {
    return windowManager == "GNOME Shell" || windowManager.startsWith("Mutter");
}

// _NET_WM_STATE of a window not yet mapped, with `add` joined to what Qt
// put there (above, modal).
void AddStates(xcb_connection_t* c, xcb_window_t w, const std::vector<std::uint32_t>& add) {
    const std::vector<std::uint8_t> bytes = Property(c, w, "_NET_WM_STATE", XCB_ATOM_ATOM);
    std::vector<std::uint32_t> states(bytes.size() / 4);
    if (!states.empty())
        std::memcpy(states.data(), bytes.data(), states.size() * 4);
    for (std::uint32_t atom : add)
        if (std::find(states.begin(), states.end(), atom) == states.end())
            states.push_back(atom);
    SetProperty(c, w, "_NET_WM_STATE", XCB_ATOM_ATOM, states);
}

// The widget's X11 window, made now if it has none yet.
xcb_window_t NativeWindow(QWidget& widget) {
    widget.winId();
    return static_cast<xcb_window_t>(widget.windowHandle()->winId());
}

constexpr std::uint32_t AllDesktops = 0xFFFFFFFF;

// Motif hints, which xfwm4 and openbox read for the frame's buttons and the
// window's functions.
enum : std::uint32_t {
    MwmFlagFunctions = 1,
    MwmFlagDecorations = 2,
    MwmFuncMove = 4,
    MwmFuncClose = 32,
    MwmDecorBorder = 2,
    MwmDecorTitle = 8,
    MwmDecorMenu = 16,
};

// Mutter and KWin map a window below the focused one when it asks for no
// focus or when its user time is older than the focused window's: an
// ordinary strip started from a terminal would lie hidden behind it. Mapped
// with the X server's time of now, it appears as a program just started does.
void MapAsJustStarted(QWidget& strip) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = strip.screen();
    if (!native || !screen)
        return;
    using SetTime = void (*)(QScreen*, xcb_timestamp_t);
    // The toolkit hands its functions out under one generic type.
    const auto setTime = reinterpret_cast<SetTime>(
        reinterpret_cast<void (*)()>(native->nativeResourceFunctionForScreen("setapptime")));
    const auto now = static_cast<xcb_timestamp_t>(
        reinterpret_cast<quintptr>(native->nativeResourceForScreen("gettimestamp", screen)));
    if (setTime && now != XCB_CURRENT_TIME)
        setTime(screen, now);
}

void SetStripHints(QWidget& strip) {
    xcb_connection_t* c = Connection();
    if (!c)
        return;
    const xcb_window_t w = NativeWindow(strip);
    // On top, a dock: placed where it asks, above the panels' struts, in a
    // layer above ordinary windows (Qt adds the state "above"). Otherwise an
    // ordinary window, which others may cover and a click raises again; a
    // dock kept "below" would sit under every window in xfwm4. Either way
    // without a frame (Qt's Motif hints), on every desktop, out of taskbars
    // and pagers.
    const bool onTop = strip.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    const QByteArray windowManager = WindowManagerName(c);
    const bool asStarted = !onTop && (IsMutter(windowManager) || windowManager == "KWin");
    strip.setAttribute(Qt::WA_ShowWithoutActivating, !asStarted);
    // The toolkit copies the attribute to the native window only as it makes it.
    strip.windowHandle()->setProperty("_q_showWithoutActivating", !asStarted);
    if (asStarted)
        MapAsJustStarted(strip);
    SetProperty(c, w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                Atoms(c, {onTop ? "_NET_WM_WINDOW_TYPE_DOCK" : "_NET_WM_WINDOW_TYPE_NORMAL"}));
    SetProperty(c, w, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {AllDesktops});
    AddStates(c, w,
              Atoms(c, {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                        "_NET_WM_STATE_SKIP_PAGER"}));
    // Compositors commonly give no shadow to a window that says it draws its
    // own frame (here: none at all).
    SetProperty(c, w, "_GTK_FRAME_EXTENTS", XCB_ATOM_CARDINAL, {0, 0, 0, 0});
}

void SetDialogHints(QWidget& dialog) {
    xcb_connection_t* c = Connection();
    if (!c)
        return;
    const auto w = NativeWindow(dialog);
    // openbox takes neither minimise nor maximise away for the Motif hints,
    // only for a toolbar (which it then never focuses on a click; presses on
    // our windows do that).
    const QByteArray windowManager = WindowManagerName(c);
    qCDebug(lcDesktop) << "dialog hints under window manager" << windowManager;
    if (windowManager == "Openbox")
        SetProperty(c, w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                    Atoms(c, {"_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_DIALOG"}));
    // KWin ignores the Motif hints for both too, and lets any dialog be
    // minimised; a utility window it offers only a close button.
    if (windowManager == "KWin")
        SetProperty(c, w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                    Atoms(c, {"_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_DIALOG"}));
    // Mutter pins a modal dialog of one of its windows to the middle of that
    // window's top edge, wherever the dialog asks to be: over the strip, or
    // over the dialog it came from. Without a window of ours to stand for,
    // the dialog keeps the place beside the strip.
    if (IsMutter(windowManager))
        dialog.windowHandle()->setTransientParent(nullptr);
    SetProperty(c, w, "_MOTIF_WM_HINTS", Atom(c, "_MOTIF_WM_HINTS"),
                {MwmFlagFunctions | MwmFlagDecorations, MwmFuncMove | MwmFuncClose,
                 MwmDecorBorder | MwmDecorTitle | MwmDecorMenu, 0, 0});
    AddStates(c, w, Atoms(c, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}));
}

// Sets the hints when the widget is shown, as its native window exists but is
// not mapped yet.
class OnShow final : public QObject {
public:
    OnShow(QWidget& target, void (*apply)(QWidget&)) : QObject(&target), apply_(apply) {
        target.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            Guarded([&] { apply_(*static_cast<QWidget*>(watched)); });
        return false;
    }

private:
    void (*apply_)(QWidget&);
};

// Watches the presses on our windows, seen before Qt drops those on a window
// that a modal dialog blocks: they raise that dialog, or give the pressed
// window the focus.
class PressWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    PressWatch(QObject* owner, Desktop& desktop) : QObject(owner), desktop_(desktop) {
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_BUTTON_PRESS)
            return false;
        const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
        Guarded([&] { Pressed(press->event, press->time); });
        return false;
    }

private:
    void Pressed(xcb_window_t w, xcb_timestamp_t time) {
        const QWidget* widget = QWidget::find(w);
        if (!widget || !widget->isWindow())
            return;
        const Qt::WindowType kind = widget->windowType();
        if (kind != Qt::Window && kind != Qt::Dialog)
            return; // menus and tooltips grab or never take the focus
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != widget) {
            desktop_.RaiseModalDialog();
            return;
        }
        // Window managers give a dock (openbox: a toolbar too) no focus on a
        // click; the press's own time stamp lets the window take it.
        if (xcb_connection_t* c = Connection()) {
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, w, time);
            xcb_flush(c);
        }
    }

    Desktop& desktop_;
};

// Xlib's handler of a lost connection, which may not return.
using XlibLostHandler = int (*)(void* display);
XlibLostHandler xlibLostBefore = nullptr;

int OnXlibConnectionLost(void* display) {
    // In the toolkit's words, which start the orderly end: the last save,
    // then exit 0, before GTK's handler would end the process with 1.
    qWarning("The X11 connection broke: a library's own connection to the display was lost");
    return xlibLostBefore ? xlibLostBefore(display) : 0;
}

// The platform theme of a GNOME session (GTK's) opens an X connection of
// its own, and when the display goes, it may be first to see it.
void WatchXlibConnections() {
    using SetHandler = XlibLostHandler (*)(XlibLostHandler);
    static bool watching = false;
    // Xlib is there only as the toolkit loaded it: no link of our own to it.
    auto* set = reinterpret_cast<SetHandler>(::dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"));
    if (watching || !set)
        return;
    watching = true;
    xlibLostBefore = set(OnXlibConnectionLost);
}

} // namespace

X11Desktop::X11Desktop() {
    WatchXlibConnections();
}

void X11Desktop::MakeStrip(QWidget& strip) {
    QtDesktop::MakeStrip(strip);
    if (!Connection()) {
        qCWarning(lcDesktop) << "no X connection from the toolkit: the strip gets no window hints";
        return;
    }
    new OnShow(strip, SetStripHints);
    new PressWatch(&strip, *this);
}

void X11Desktop::MakeStripDialog(QWidget& dialog) {
    QtDesktop::MakeStripDialog(dialog);
    new OnShow(dialog, SetDialogHints);
}

} // namespace orv
