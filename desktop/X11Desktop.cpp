// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// X11 window hints for the strip and its dialogs, and the focus on a press.

#include "X11Desktop.h"

#include "Guard.h"
#include "Logging.h"
#include "X11Props.h"
#include "X11WorkArea.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace orv {
namespace {

using namespace x11;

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
    std::vector<std::uint32_t> states = Numbers(c, w, "_NET_WM_STATE", XCB_ATOM_ATOM);
    for (std::uint32_t atom : add)
        if (std::find(states.begin(), states.end(), atom) == states.end())
            states.push_back(atom);
    SetProperty(c, w, "_NET_WM_STATE", XCB_ATOM_ATOM, states);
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
    // awesome gives every ordinary window a title bar.
    const bool titled = !onTop && windowManager == "awesome";
    SetProperty(c, w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                onTop    ? Atoms(c, {"_NET_WM_WINDOW_TYPE_DOCK"})
                : titled ? Atoms(c, {"_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_NORMAL"})
                         : Atoms(c, {"_NET_WM_WINDOW_TYPE_NORMAL"}));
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
    // On every workspace like the strip: window managers move a dialog's
    // parent onto the dialog's workspace (marco, muffin).
    SetProperty(c, w, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {AllDesktops});
}

// Runs `apply` on each event of one type to the widget: on Show its native
// window exists but is not mapped yet.
class OnEvent final : public QObject {
public:
    OnEvent(QWidget& target, QEvent::Type type, std::function<void(QWidget&)> apply)
        : QObject(&target), type_(type), apply_(std::move(apply)) {
        target.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_ && watched == parent())
            Guarded([&] { apply_(*static_cast<QWidget*>(watched)); });
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void(QWidget&)> apply_;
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

// Qt keeps each screen's top left corner in X pixels and divides its size
// by the screen's ratio.
struct Scaled {
    std::vector<Rect> Native;
    std::vector<qreal> Ratios;
};

Scaled ScreenRatios(const MonitorLayout& layout) {
    Scaled scaled;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (std::size_t(screens.size()) != layout.Monitors.size())
        return scaled;
    for (std::size_t i = 0; i < layout.Monitors.size(); ++i) {
        const qreal ratio = screens[qsizetype(i)]->devicePixelRatio();
        const Rect& m = layout.Monitors[i];
        scaled.Ratios.push_back(ratio);
        scaled.Native.push_back(
            {m.X, m.Y, int(std::lround(m.Width * ratio)), int(std::lround(m.Height * ratio))});
    }
    return scaled;
}

Rect FromNative(const Rect& r, const Rect& monitor, qreal ratio) {
    return {monitor.X + int(std::lround((r.X - monitor.X) / ratio)),
            monitor.Y + int(std::lround((r.Y - monitor.Y) / ratio)),
            int(std::lround(r.Width / ratio)), int(std::lround(r.Height / ratio))};
}

Rect ToNative(const Rect& r, const Rect& monitor, qreal ratio) {
    return {monitor.X + int(std::lround((r.X - monitor.X) * ratio)),
            monitor.Y + int(std::lround((r.Y - monitor.Y) * ratio)),
            int(std::lround(r.Width * ratio)), int(std::lround(r.Height * ratio))};
}

QDebug operator<<(QDebug debug, const Rect& r) {
    QDebugStateSaver saver(debug);
    debug.nospace() << r.Width << "x" << r.Height << " at " << r.X << "," << r.Y;
    return debug;
}

} // namespace

// The root's work area properties, for the free areas and the monitors'
// watchers, and the strip's own window: its workspace, its first map.
class X11Desktop::Watch final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Watch(xcb_connection_t* c) : c_(c) {
        // Qt asks for the root's property changes too; ours are added to its.
        const xcb_window_t root = Root(c);
        if (xcb_get_window_attributes_reply_t* attributes =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr)) {
            const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
            std::free(attributes);
        }
        changed_.setSingleShot(true);
        changed_.setInterval(0);
        QObject::connect(&changed_, &QTimer::timeout, this, [this] {
            for (const auto& [context, onChange] : watchers_)
                if (context)
                    onChange();
        });
        qApp->installNativeEventFilter(this);
    }

    void Add(QObject* context, std::function<void()> onChange) {
        watchers_.emplace_back(context, std::move(onChange));
    }

    void SetStrip(QWidget& strip) { strip_ = &strip; }

    // The strip above the other windows, asked for as a pager would: window
    // managers that prevent focus stealing refuse an application's own
    // raise.
    void BringToFront() {
        if (!strip_ || !strip_->isVisible() || !strip_->windowHandle())
            return;
        const xcb_window_t w = xcb_window_t(strip_->windowHandle()->winId());
        constexpr std::uint32_t FromPager = 2;
        constexpr std::uint32_t Remove = 0;
        SendRootMessage(c_, w, "_NET_RESTACK_WINDOW", {FromPager, XCB_NONE, XCB_STACK_MODE_ABOVE});
        // marco raises only a window it activates.
        SendRootMessage(c_, w, "_NET_ACTIVE_WINDOW", {FromPager, XCB_CURRENT_TIME, XCB_NONE});
        SendRootMessage(c_, w, "_NET_WM_STATE",
                        {Remove, Atom(c_, "_NET_WM_STATE_DEMANDS_ATTENTION"), 0, FromPager});
        xcb_flush(c_);
    }

    // The strip on every workspace again, should a window manager have moved it.
    void KeepStrip() {
        if (strip_ && strip_->isVisible() && strip_->windowHandle())
            KeepOnEveryDesktop(xcb_window_t(strip_->windowHandle()->winId()));
    }
    void Wanted(QPoint topLeft) { wanted_ = topLeft; }
    // The window manager places the strip's band where it wants.
    void BandDocked(bool docked) { bandDocked_ = docked; }

    // The free areas for these monitors and own band, read again only after
    // the desktop said they may have changed.
    std::vector<Rect> Free(const std::vector<Rect>& native, const std::optional<OwnBand>& own) {
        const bool sameBand =
            own.has_value() == ownKey_.has_value() &&
            (!own || (own->Rows == ownKey_->Rows && own->TopSide == ownKey_->TopSide));
        if (!known_ || !sameBand || native.size() != monitorsKey_.size() ||
            !std::equal(native.begin(), native.end(), monitorsKey_.begin())) {
            free_ = FreeAreas(c_, native, own);
            monitorsKey_ = native;
            ownKey_ = own;
            known_ = true;
        }
        return free_;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        Guarded([&] { Seen(*event); });
        return false;
    }

private:
    void Seen(const xcb_generic_event_t& event) {
        switch (event.response_type & 0x7F) {
        case XCB_PROPERTY_NOTIFY: {
            const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            if (notify.window == Root(c_) && ChangesFreeAreas(c_, notify.atom)) {
                known_ = false;
                changed_.start();
            } else if (notify.atom == Atom(c_, "_NET_WM_DESKTOP") && IsStrip(notify.window)) {
                KeepOnEveryDesktop(notify.window);
            } else if (notify.atom == Atom(c_, "_NET_FRAME_EXTENTS") && IsStrip(notify.window)) {
                QTimer::singleShot(0, this, [this] { Guarded([this] { Replace(); }); });
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (IsStrip(map.window))
                QTimer::singleShot(0, this, [this] { Guarded([this] { Mapped(); }); });
            break;
        }
        default:
            break;
        }
    }

    bool IsStrip(xcb_window_t w) const {
        return strip_ && strip_->windowHandle() && strip_->windowHandle()->winId() == WId(w);
    }

    // Window managers move a dialog's parent onto the dialog's workspace
    // (marco, mutter); the strip asks to be on all of them again.
    void KeepOnEveryDesktop(xcb_window_t w) {
        const std::vector<std::uint32_t> desktop =
            Numbers(c_, w, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL);
        if (desktop.empty() || desktop.front() == AllDesktops)
            return;
        // muffin names a workspace yet keeps a sticky window on all of them.
        const std::vector<std::uint32_t> states = Numbers(c_, w, "_NET_WM_STATE", XCB_ATOM_ATOM);
        if (std::find(states.begin(), states.end(), Atom(c_, "_NET_WM_STATE_STICKY")) !=
            states.end())
            return;
        qCInfo(lcDesktop) << "strip moved onto workspace" << desktop.front()
                          << "by the window manager: asked onto every workspace again";
        constexpr std::uint32_t FromPager = 2;
        constexpr std::uint32_t Add = 1;
        SendRootMessage(c_, w, "_NET_WM_DESKTOP", {AllDesktops, FromPager});
        SendRootMessage(c_, w, "_NET_WM_STATE",
                        {Add, Atom(c_, "_NET_WM_STATE_STICKY"), 0, FromPager});
        xcb_flush(c_);
    }

    // An ordinary window is mapped under the focused one by window managers
    // that prevent focus stealing, and placed by their own rules: the strip
    // comes to the front, as a pager would ask, and back where it asked.
    void Mapped() {
        if (!strip_ || !strip_->isVisible())
            return;
        if (!strip_->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            BringToFront();
        replaceChecks_ = 0;
        QTimer::singleShot(100, this, [this] { Guarded([this] { Replace(); }); });
    }

    // A few more looks while the window manager is still at work on the
    // newly mapped strip (awesome applies its rules late under load).
    void ReplaceAgain() {
        constexpr int MaxChecks = 5;
        if (++replaceChecks_ <= MaxChecks)
            QTimer::singleShot(250, this, [this] { Guarded([this] { Replace(); }); });
    }

    void Replace() {
        if (!strip_ || !strip_->isVisible() || !strip_->windowHandle() || bandDocked_)
            return;
        // awesome frames every window with a border, yet takes a window's
        // own border width for the frame's.
        const xcb_window_t w = xcb_window_t(strip_->windowHandle()->winId());
        const std::vector<std::uint32_t> frame =
            Numbers(c_, w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
        if (std::any_of(frame.begin(), frame.end(), [](std::uint32_t e) { return e != 0; })) {
            const std::uint32_t none = 0;
            xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_BORDER_WIDTH, &none);
            xcb_flush(c_);
            // The frame then shrinks about the window, and its new extents
            // bring the place up again.
            qCInfo(lcDesktop) << "window manager framed the strip: asked for no border";
            ReplaceAgain();
            return;
        }
        if (!wanted_ || strip_->pos() == *wanted_)
            return;
        qCInfo(lcDesktop) << "window manager placed the strip at" << strip_->pos() << "instead of"
                          << *wanted_ << ": moved back";
        strip_->move(*wanted_);
        ReplaceAgain();
    }

    xcb_connection_t* c_;
    QTimer changed_;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> watchers_;
    QPointer<QWidget> strip_;
    std::optional<QPoint> wanted_;
    bool bandDocked_ = false;
    int replaceChecks_ = 0;
    bool known_ = false;
    std::vector<Rect> free_;
    std::vector<Rect> monitorsKey_;
    std::optional<OwnBand> ownKey_;
};

X11Desktop::X11Desktop() {
    if (xcb_connection_t* c = Connection())
        watch_ = std::make_unique<Watch>(c);
    WatchXlibConnections();
}

X11Desktop::~X11Desktop() = default;

MonitorLayout X11Desktop::Monitors() const {
    MonitorLayout layout = QtDesktop::Monitors();
    if (!watch_)
        return layout;
    const Scaled scaled = ScreenRatios(layout);
    std::optional<OwnBand> own;
    if (band_)
        own = OwnBand{band_->Rows, band_->TopSide};
    const std::vector<Rect> free = watch_->Free(scaled.Native, own);
    for (std::size_t i = 0; i < free.size() && i < scaled.Ratios.size(); ++i)
        layout.Free.push_back(FromNative(free[i], layout.Monitors[i], scaled.Ratios[i]));
    return layout;
}

void X11Desktop::WatchMonitors(QObject* context, std::function<void()> onChange) {
    if (watch_)
        watch_->Add(context, [onChange] { Guarded(onChange); });
    QtDesktop::WatchMonitors(context, std::move(onChange));
}

bool X11Desktop::BandDocked(const QWidget& strip) const {
    return sizesDocks_ && &strip == Strip() &&
           strip.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// The whole monitor that shows the strip's content at `shown`.
Rect X11Desktop::BandMonitor(QRect shown, bool topSide) const {
    const MonitorLayout layout = QtDesktop::Monitors();
    const StripPlace on = ShownPlace(layout, shown.x(), shown.width(), shown.height(), topSide);
    return on.Monitor < 0 ? Rect{} : layout.Monitors[std::size_t(on.Monitor)];
}

void X11Desktop::PlaceStrip(QWidget& strip, QPoint topLeft, bool topSide) {
    if (watch_ && &strip == Strip()) {
        watch_->Wanted(topLeft);
        watch_->BandDocked(BandDocked(strip));
    }
    if (!BandDocked(strip)) {
        QtDesktop::PlaceStrip(strip, topLeft, topSide);
        return;
    }
    const Rect m = BandMonitor(QRect(topLeft, strip.size()), topSide);
    strip.move(m.X, topLeft.y());
    // The window manager docks the band at the edge its strut names when it
    // is mapped: a new edge takes a new map, once the drag is over.
    if (!bandTop_)
        bandTop_ = topSide;
    if (*bandTop_ != topSide && strip.isVisible() &&
        QGuiApplication::mouseButtons() == Qt::NoButton) {
        qCInfo(lcDesktop) << "strip's band mapped again for the" << (topSide ? "top" : "bottom");
        bandTop_ = topSide;
        strip.hide();
        strip.show();
    }
}

StripFrame X11Desktop::FrameStrip(QWidget& strip, QRect shown, bool topSide) {
    StripFrame frame = QtDesktop::FrameStrip(strip, shown, topSide);
    if (BandDocked(strip)) {
        // Laid along the monitor's whole width (i3): the band is all the
        // strip's background, its text at the strip's Left.
        const Rect m = BandMonitor(shown, topSide);
        if (m.Width > 0)
            frame = {QSize(m.Width, shown.height()), QPoint(shown.x() - m.X, 0)};
    }
    if (&strip == Strip())
        Reserve(strip, shown, topSide);
    return frame;
}

void X11Desktop::SetStayOnTop(QWidget& strip, bool on) {
    QtDesktop::SetStayOnTop(strip, on);
    if (&strip == Strip() && !on && band_) {
        // The strut went with the window the flag dropped, or goes now.
        if (xcb_connection_t* c = Connection(); c && band_->Window == NativeWindow(strip)) {
            xcb_delete_property(c, band_->Window, Atom(c, "_NET_WM_STRUT_PARTIAL"));
            xcb_delete_property(c, band_->Window, Atom(c, "_NET_WM_STRUT"));
            xcb_flush(c);
        }
        band_.reset();
        qCInfo(lcDesktop) << "strip's band no longer reserved";
    }
}

void X11Desktop::Reserve(QWidget& strip, QRect shown, bool topSide) {
    xcb_connection_t* c = Connection();
    if (!c || !strip.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    const xcb_window_t w = NativeWindow(strip);
    const MonitorLayout layout = QtDesktop::Monitors();
    const Scaled scaled = ScreenRatios(layout);
    if (scaled.Native.empty())
        return;
    const Rect logical{shown.x(), shown.y(), shown.width(), shown.height()};
    const Point centre{shown.center().x(), shown.center().y()};
    const StripPlace on = ShownPlace(layout, centre.X, 1, 1, topSide);
    const std::size_t i = std::size_t(std::max(on.Monitor, 0));
    const Rect rows = ToNative(logical, layout.Monitors[i], scaled.Ratios[i]);
    MonitorLayout native = layout;
    native.Monitors = scaled.Native;
    const std::optional<Strut> strut = BandStrut(native, rows, topSide, RootSize(c));
    if (!strut) {
        if (band_ && band_->Window == w) {
            xcb_delete_property(c, w, Atom(c, "_NET_WM_STRUT_PARTIAL"));
            xcb_delete_property(c, w, Atom(c, "_NET_WM_STRUT"));
            xcb_flush(c);
        }
        band_.reset();
        qCInfo(lcDesktop) << "strip's band" << rows
                          << "lies between monitors: a strut cannot reserve it";
        return;
    }
    const std::array<std::uint32_t, 12> values = StrutValues(*strut);
    if (band_ && band_->Window == w && band_->Values == values)
        return;
    SetProperty(c, w, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, {values.begin(), values.end()});
    SetProperty(c, w, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {values.begin(), values.begin() + 4});
    xcb_flush(c);
    band_ = Band{w, rows, topSide, values};
    qCInfo(lcDesktop) << "strip's band" << rows << "reserved at the"
                      << (topSide ? "top" : "bottom");
}

void X11Desktop::MakeStrip(QWidget& strip) {
    QtDesktop::MakeStrip(strip);
    if (!Connection()) {
        qCWarning(lcDesktop) << "no X connection from the toolkit: the strip gets no window hints";
        return;
    }
    new OnEvent(strip, QEvent::Show, SetStripHints);
    // i3 lays every dock along its monitor's whole width.
    sizesDocks_ = WindowManagerName(Connection()) == "i3";
    new PressWatch(&strip, *this);
    if (watch_)
        watch_->SetStrip(strip);
}

namespace {

// Qt only asks the window manager, which refuses a dock the focus (openbox)
// or names it active without focusing it (xfwm4).
void SetInputFocus(const QWindow* window) {
    xcb_connection_t* c = Connection();
    if (!c || !window || !window->isVisible())
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window->winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(c);
}

} // namespace

void X11Desktop::GiveFocus(QWidget& window) {
    QtDesktop::GiveFocus(window);
    if (watch_ && &window == Strip())
        watch_->BringToFront();
    SetInputFocus(window.windowHandle());
}

// A window manager that sees the focused dialog go gives the focus to a
// window of its choice after whatever we asked for.
void X11Desktop::DialogClosing(QWidget& dialog) {
    if (dialog.isVisible() && dialog.windowHandle())
        SetInputFocus(dialog.windowHandle()->transientParent());
}

void X11Desktop::MakeStripDialog(QWidget& dialog) {
    QtDesktop::MakeStripDialog(dialog);
    new OnEvent(dialog, QEvent::Show, SetDialogHints);
    // A window manager may take the strip along onto one workspace while the
    // dialog is open, and refuse to let it go before the dialog does.
    if (watch_)
        new OnEvent(dialog, QEvent::Hide, [watch = watch_.get()](QWidget&) {
            QTimer::singleShot(100, watch, [watch] { Guarded([watch] { watch->KeepStrip(); }); });
        });
}

} // namespace orv
