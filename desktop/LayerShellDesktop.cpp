// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The strip as a layer-shell band and its menu as a popup of the band, on
// the toolkit's own Wayland connection.

#include "LayerShellDesktop.h"

#include "Guard.h"
#include "Logging.h"

#include "layer-shell-client.h"
#include "xdg-shell-client.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace orv {

EdgeBand BandOnEdge(QRect monitor, QRect shown, bool topSide) {
    const int top = topSide ? monitor.top() : monitor.bottom() + 1 - shown.height();
    return {QRect(monitor.left(), top, monitor.width(), shown.height()),
            QPoint(shown.left() - monitor.left(), 0)};
}

namespace {

QPlatformNativeInterface* Native() {
    return QGuiApplication::platformNativeInterface();
}

wl_surface* SurfaceOf(QWidget& widget) {
    QWindow* window = widget.windowHandle();
    return window && window->handle()
               ? static_cast<wl_surface*>(Native()->nativeResourceForWindow("surface", window))
               : nullptr;
}

constexpr char Scope[] = "orvtimer";

} // namespace

// The globals the strip and its menu need, bound on the toolkit's
// connection. Requests that wait for an answer use a queue of our own, so
// that the wait dispatches nothing of Qt's; afterwards the objects move to
// Qt's queue, whose dispatch then calls our listeners on the GUI thread.
struct LayerShellDesktop::Client {
    wl_display* Display = nullptr;
    wl_event_queue* Queue = nullptr;
    wl_display* QueuedDisplay = nullptr;  // the display, its new objects on Queue
    zwlr_layer_shell_v1* Shell = nullptr; // on Queue: it has no events
    std::uint32_t ShellVersion = 0;
    xdg_wm_base* WmBase = nullptr;       // on Qt's queue, which answers its pings
    xdg_wm_base* QueuedWmBase = nullptr; // the same, its new objects on Queue

    Client() = default;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    ~Client() {
        // After the application object the connection is gone, and with it
        // everything on it.
        if (!QGuiApplication::instance() || !Display)
            return;
        if (QueuedWmBase)
            wl_proxy_wrapper_destroy(QueuedWmBase);
        if (WmBase)
            xdg_wm_base_destroy(WmBase);
        if (Shell) {
            if (ShellVersion >= 3)
                zwlr_layer_shell_v1_destroy(Shell);
            else
                wl_proxy_destroy(reinterpret_cast<wl_proxy*>(Shell));
        }
        if (QueuedDisplay)
            wl_proxy_wrapper_destroy(QueuedDisplay);
        if (Queue)
            wl_event_queue_destroy(Queue);
    }

    // Round trips on our queue until `done` or the third; false when the
    // compositor never said it.
    bool WaitFor(const bool& done) const {
        for (int i = 0; i < 3 && !done; ++i)
            if (wl_display_roundtrip_queue(Display, Queue) < 0)
                return false;
        return done;
    }

    // Hands objects made on our queue to Qt's, with any event already queued.
    template <class... Proxy> void ToQtQueue(Proxy*... proxies) const {
        (wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(proxies), nullptr), ...);
        wl_display_dispatch_queue_pending(Display, Queue);
    }

    static void OnPing(void*, xdg_wm_base* base, std::uint32_t serial) {
        xdg_wm_base_pong(base, serial);
    }

    static void OnGlobal(void* data, wl_registry* registry, std::uint32_t name,
                         const char* interface, std::uint32_t version) {
        auto& client = *static_cast<Client*>(data);
        if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0 && !client.Shell) {
            client.ShellVersion = std::min<std::uint32_t>(version, 4);
            client.Shell = static_cast<zwlr_layer_shell_v1*>(wl_registry_bind(
                registry, name, &zwlr_layer_shell_v1_interface, client.ShellVersion));
        } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0 && !client.WmBase) {
            client.WmBase = static_cast<xdg_wm_base*>(
                wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
        }
    }

    static void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

    static std::unique_ptr<Client> Connect() {
        auto* display = static_cast<wl_display*>(
            Native() ? Native()->nativeResourceForIntegration("wl_display") : nullptr);
        if (!display)
            return nullptr;
        auto client = std::make_unique<Client>();
        client->Display = display;
        client->Queue = wl_display_create_queue(display);
        client->QueuedDisplay = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(client->QueuedDisplay), client->Queue);
        static const wl_registry_listener listener = {GuardedCallback<OnGlobal>,
                                                      GuardedCallback<OnGlobalRemove>};
        wl_registry* registry = wl_display_get_registry(client->QueuedDisplay);
        wl_registry_add_listener(registry, &listener, client.get());
        const bool answered = wl_display_roundtrip_queue(display, client->Queue) >= 0;
        wl_registry_destroy(registry);
        if (!answered || !client->Shell || !client->WmBase)
            return nullptr;
        static const xdg_wm_base_listener pings = {GuardedCallback<OnPing>};
        xdg_wm_base_add_listener(client->WmBase, &pings, nullptr);
        client->QueuedWmBase = static_cast<xdg_wm_base*>(wl_proxy_create_wrapper(client->WmBase));
        client->ToQtQueue(client->WmBase);
        return client;
    }
};

namespace {

// Gives a widget's Wayland surface its role each time Qt makes one, and
// takes it back before the surface goes. Qt makes the first surface with the
// native window, before the widget is first shown, and a new one on each show
// after a hide; its native window says so with signals that no public header
// declares, so they are found by name.
class SurfaceRoles final : public QObject {
    Q_OBJECT

public:
    SurfaceRoles(QWidget& widget, std::function<bool(wl_surface*)> give, std::function<void()> take)
        : QObject(&widget), widget_(widget), give_(std::move(give)), take_(std::move(take)) {
        widget.installEventFilter(this);
    }

    ~SurfaceRoles() override { Take(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Show)
            Guarded([this] {
                Hook();
                if (wl_surface* surface = SurfaceOf(widget_))
                    Give(surface);
            });
        return false;
    }

private Q_SLOTS:
    void SurfaceCreated() {
        Guarded([this] {
            if (wl_surface* surface = SurfaceOf(widget_))
                Give(surface);
        });
    }

    void SurfaceDestroyed() {
        Guarded([this] { Take(); });
    }

private:
    void Give(wl_surface* surface) {
        if (surface == given_)
            return;
        Take();
        if (give_(surface))
            given_ = surface;
    }

    void Take() {
        if (!given_)
            return;
        given_ = nullptr;
        take_();
    }

    // The native window of the moment, which Qt may have made anew.
    void Hook() {
        QWindow* window = widget_.windowHandle();
        auto* native = window ? dynamic_cast<QObject*>(window->handle()) : nullptr;
        if (!native || native == hooked_)
            return;
        hooked_ = native;
        const QMetaObject& ours = staticMetaObject;
        const QMetaObject* theirs = native->metaObject();
        const bool hooked =
            QMetaObject::connect(native, theirs->indexOfSignal("wlSurfaceCreated()"), this,
                                 ours.indexOfSlot("SurfaceCreated()"), Qt::DirectConnection) &&
            QMetaObject::connect(native, theirs->indexOfSignal("wlSurfaceDestroyed()"), this,
                                 ours.indexOfSlot("SurfaceDestroyed()"), Qt::DirectConnection);
        if (!hooked)
            qCWarning(lcDesktop) << "the native window of" << widget_.objectName()
                                 << "tells no new surfaces: after a hide it shows no more";
    }

    QWidget& widget_;
    std::function<bool(wl_surface*)> give_;
    std::function<void()> take_;
    QPointer<QObject> hooked_;
    wl_surface* given_ = nullptr;
};

} // namespace

// The strip's band: where it is wanted, and its layer surface while it has one.
class LayerShellDesktop::StripLayer {
public:
    StripLayer(const Client& client, QWidget& strip) : client_(client), strip_(strip) {
        roles_ = new SurfaceRoles(
            strip, [this](wl_surface* s) { return Give(s); }, [this] { Take(); });
    }

    StripLayer(const StripLayer&) = delete;
    StripLayer& operator=(const StripLayer&) = delete;

    ~StripLayer() {
        delete roles_.data();
        Take();
    }

    zwlr_layer_surface_v1* Layer() const { return layer_; }
    QWidget& Strip() const { return strip_; }

    // The band for content at `shown`, on the monitor that holds its left.
    StripFrame Frame(const MonitorLayout& monitors, QRect shown, bool topSide) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const int i =
            ShownPlace(monitors, shown.left(), shown.width(), shown.height(), topSide).Monitor;
        QScreen* screen = i >= 0 && i < screens.size() ? screens[i] : nullptr;
        const EdgeBand band = BandOnEdge(screen ? screen->geometry() : shown, shown, topSide);
        wanted_.Screen = screen;
        wanted_.TopSide = topSide;
        wanted_.Height = shown.height();
        wanted_.Input = QRect(band.Content, shown.size());
        shownSize_ = shown.size();
        // Qt's idea of the band's place is where the compositor puts it, so
        // that pointer positions on it are positions on the output, in move
        // mode too, as far below the band as the pointer goes.
        strip_.move(band.Window.topLeft());
        Apply();
        return {band.Window.size(), band.Content};
    }

    QSize ShownSize() const { return shownSize_; }

    void SetOverlay(bool on) {
        wanted_.Overlay = on;
        Apply();
    }

private:
    struct State {
        QScreen* Screen = nullptr;
        bool TopSide = true;
        int Height = 0;
        bool Overlay = false;
        QRect Input;
        bool operator==(const State&) const = default;
    };

    std::uint32_t LayerWanted() const {
        return wanted_.Overlay ? ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY : ZWLR_LAYER_SHELL_V1_LAYER_TOP;
    }

    // Sends what changed since the last commit; a new output, or a new layer
    // on a compositor that cannot change it, takes a new layer surface.
    void Apply() {
        if (QWindow* window = strip_.windowHandle())
            window->setMask(QRegion(wanted_.Input));
        if (!layer_) {
            if (wanted_.Screen && !strip_.windowHandle())
                strip_.setScreen(wanted_.Screen);
            return;
        }
        if (wanted_ == sent_)
            return;
        if (wanted_.Screen != sent_.Screen ||
            (wanted_.Overlay != sent_.Overlay && client_.ShellVersion < 2)) {
            RenewLater();
            return;
        }
        Send();
        wl_surface_commit(surface_);
    }

    void Send() {
        const std::uint32_t edge = wanted_.TopSide ? ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP
                                                   : ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM;
        // Anchored to a corner a surface reserves nothing: the band spans the edge.
        zwlr_layer_surface_v1_set_anchor(layer_, edge | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                     ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
        const auto height = static_cast<std::uint32_t>(std::max(1, wanted_.Height));
        zwlr_layer_surface_v1_set_size(layer_, 0, height);
        zwlr_layer_surface_v1_set_exclusive_zone(layer_, static_cast<std::int32_t>(height));
        if (client_.ShellVersion >= 2)
            zwlr_layer_surface_v1_set_layer(layer_, LayerWanted());
        sent_ = wanted_;
    }

    bool Give(wl_surface* surface) {
        QScreen* screen = wanted_.Screen;
        if (screen && !QGuiApplication::screens().contains(screen))
            screen = nullptr;
        auto* output =
            screen ? static_cast<wl_output*>(Native()->nativeResourceForScreen("output", screen))
                   : nullptr;
        layer_ = zwlr_layer_shell_v1_get_layer_surface(client_.Shell, surface, output,
                                                       LayerWanted(), Scope);
        surface_ = surface;
        static const zwlr_layer_surface_v1_listener listener = {GuardedCallback<OnConfigure>,
                                                                GuardedCallback<OnClosed>};
        zwlr_layer_surface_v1_add_listener(layer_, &listener, this);
        // Keys come to the strip once it is clicked; a compositor without
        // that choice gives it none rather than all of them.
        zwlr_layer_surface_v1_set_keyboard_interactivity(
            layer_, client_.ShellVersion >= 4
                        ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_ON_DEMAND
                        : ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
        Send();
        wl_surface_commit(surface);
        // Qt attaches the first buffer when it paints, which a layer surface
        // may do only after its first configure.
        configured_ = false;
        if (!client_.WaitFor(configured_))
            qCWarning(lcDesktop) << "the compositor has not configured the strip's band";
        client_.ToQtQueue(layer_);
        qCInfo(lcDesktop) << "strip band on"
                          << (screen ? screen->name() : QStringLiteral("any output"))
                          << (wanted_.TopSide ? "top" : "bottom") << "height" << wanted_.Height
                          << (wanted_.Overlay ? "overlay layer" : "top layer");
        return true;
    }

    void Take() {
        if (!layer_)
            return;
        zwlr_layer_surface_v1_destroy(layer_);
        layer_ = nullptr;
        surface_ = nullptr;
        sent_ = State{};
    }

    void RenewLater() {
        if (renewQueued_)
            return;
        renewQueued_ = true;
        // Hidden, the strip loses its surface; shown again, it gets a new
        // one, given a new band on the output now wanted.
        QTimer::singleShot(0, &strip_, [this] {
            Guarded([this] {
                renewQueued_ = false;
                if (!strip_.isVisible())
                    return;
                strip_.hide();
                if (wanted_.Screen)
                    strip_.setScreen(wanted_.Screen);
                strip_.show();
            });
        });
    }

    static void OnConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial,
                            std::uint32_t width, std::uint32_t height) {
        auto& self = *static_cast<StripLayer*>(data);
        zwlr_layer_surface_v1_ack_configure(layer, serial);
        self.configured_ = true;
        if (int(width) != self.strip_.width() || int(height) != self.wanted_.Height)
            qCDebug(lcDesktop) << "band configured" << width << "x" << height << "for"
                               << self.strip_.size();
    }

    // The compositor took the band away, its output gone: a new one where
    // the monitors now want it.
    static void OnClosed(void* data, zwlr_layer_surface_v1*) {
        auto& self = *static_cast<StripLayer*>(data);
        qCInfo(lcDesktop) << "the compositor closed the strip's band";
        self.Take();
        self.RenewLater();
    }

    const Client& client_;
    QWidget& strip_;
    QPointer<SurfaceRoles> roles_; // child of the strip
    State wanted_;
    State sent_;
    QSize shownSize_;
    zwlr_layer_surface_v1* layer_ = nullptr;
    wl_surface* surface_ = nullptr;
    bool configured_ = false;
    bool renewQueued_ = false;
};

namespace {

// The strip's menu as a popup of the band, opened at the click and grabbing
// the pointer with the click's serial; the compositor ends it with a click
// elsewhere.
class MenuPopup {
public:
    MenuPopup(const LayerShellDesktop::Client& client,
              const std::unique_ptr<LayerShellDesktop::StripLayer>& strip, QWidget& menu)
        : client_(client), strip_(strip), menu_(menu) {}

    MenuPopup(const MenuPopup&) = delete;
    MenuPopup& operator=(const MenuPopup&) = delete;

    bool Give(wl_surface* surface);
    void Take() {
        if (popup_)
            xdg_popup_destroy(popup_);
        if (xdgSurface_)
            xdg_surface_destroy(xdgSurface_);
        popup_ = nullptr;
        xdgSurface_ = nullptr;
    }

private:
    static void OnSurfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
        xdg_surface_ack_configure(surface, serial);
        static_cast<MenuPopup*>(data)->configured_ = true;
    }
    static void OnPopupConfigure(void*, xdg_popup*, std::int32_t, std::int32_t, std::int32_t,
                                 std::int32_t) {}
    static void OnPopupDone(void* data, xdg_popup*) {
        QWidget& menu = static_cast<MenuPopup*>(data)->menu_;
        QTimer::singleShot(0, &menu, [&menu] { Guarded([&menu] { menu.hide(); }); });
    }
    static void OnRepositioned(void*, xdg_popup*, std::uint32_t) {}

    void CloseLater() {
        QTimer::singleShot(0, &menu_, [this] { Guarded([this] { menu_.hide(); }); });
    }

    const LayerShellDesktop::Client& client_;
    const std::unique_ptr<LayerShellDesktop::StripLayer>& strip_;
    QWidget& menu_;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_popup* popup_ = nullptr;
    bool configured_ = false;
};

bool MenuPopup::Give(wl_surface* surface) {
    if (!strip_ || !strip_->Layer()) {
        qCWarning(lcDesktop) << "the strip has no band to open its menu from";
        CloseLater();
        return false;
    }
    // Where Qt put the menu, in the band's coordinates; the compositor keeps
    // it on the output.
    const QRect menu = menu_.geometry();
    const QPoint at = menu.topLeft() - strip_->Strip().geometry().topLeft();
    xdgSurface_ = xdg_wm_base_get_xdg_surface(client_.QueuedWmBase, surface);
    static const xdg_surface_listener surfaceListener = {GuardedCallback<OnSurfaceConfigure>};
    xdg_surface_add_listener(xdgSurface_, &surfaceListener, this);
    xdg_positioner* positioner = xdg_wm_base_create_positioner(client_.QueuedWmBase);
    xdg_positioner_set_size(positioner, std::max(1, menu.width()), std::max(1, menu.height()));
    xdg_positioner_set_anchor_rect(positioner, at.x(), at.y(), 1, 1);
    xdg_positioner_set_anchor(positioner, XDG_POSITIONER_ANCHOR_TOP_LEFT);
    xdg_positioner_set_gravity(positioner, XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT);
    xdg_positioner_set_constraint_adjustment(positioner,
                                             XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_X |
                                                 XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_Y);
    popup_ = xdg_surface_get_popup(xdgSurface_, nullptr, positioner);
    xdg_positioner_destroy(positioner);
    static const xdg_popup_listener popupListener = {GuardedCallback<OnPopupConfigure>,
                                                     GuardedCallback<OnPopupDone>,
                                                     GuardedCallback<OnRepositioned>};
    xdg_popup_add_listener(popup_, &popupListener, this);
    zwlr_layer_surface_v1_get_popup(strip_->Layer(), popup_);
    auto* seat = static_cast<wl_seat*>(Native()->nativeResourceForIntegration("wl_seat"));
    const auto serial = static_cast<std::uint32_t>(
        reinterpret_cast<quintptr>(Native()->nativeResourceForIntegration("serial")));
    if (seat)
        xdg_popup_grab(popup_, seat, serial);
    wl_surface_commit(surface);
    configured_ = false;
    if (!client_.WaitFor(configured_))
        qCWarning(lcDesktop) << "the compositor has not configured the strip's menu";
    client_.ToQtQueue(xdgSurface_, popup_);
    return true;
}

} // namespace

std::unique_ptr<LayerShellDesktop> LayerShellDesktop::Make() {
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT")) {
        qCInfo(lcDesktop) << "Qt would give the strip a role of its own: no layer shell";
        return nullptr;
    }
    std::unique_ptr<Client> client = Client::Connect();
    if (!client) {
        qCInfo(lcDesktop) << "the compositor offers no layer shell";
        return nullptr;
    }
    return std::unique_ptr<LayerShellDesktop>(new LayerShellDesktop(std::move(client)));
}

LayerShellDesktop::LayerShellDesktop(std::unique_ptr<Client> client) : client_(std::move(client)) {}

LayerShellDesktop::~LayerShellDesktop() = default;

void LayerShellDesktop::MakeStrip(QWidget& strip) {
    QtDesktop::MakeStrip(strip);
    strip.setWindowFlag(Qt::BypassWindowManagerHint);
    // The band shows the clock alone: the rest of it is see-through.
    strip.setAttribute(Qt::WA_TranslucentBackground);
    layer_ = std::make_unique<StripLayer>(*client_, strip);
}

StripFrame LayerShellDesktop::FrameStrip(QWidget& strip, QRect shown, bool topSide) {
    if (!layer_ || &layer_->Strip() != &strip)
        return QtDesktop::FrameStrip(strip, shown, topSide);
    return layer_->Frame(Monitors(), shown, topSide);
}

void LayerShellDesktop::PlaceStrip(QWidget& strip, QPoint topLeft, bool topSide) {
    if (!layer_ || &layer_->Strip() != &strip) {
        QtDesktop::PlaceStrip(strip, topLeft, topSide);
        return;
    }
    layer_->Frame(Monitors(), QRect(topLeft, layer_->ShownSize()), topSide);
}

void LayerShellDesktop::SetStayOnTop(QWidget& strip, bool on) {
    if (!layer_ || &layer_->Strip() != &strip) {
        QtDesktop::SetStayOnTop(strip, on);
        return;
    }
    qCInfo(lcDesktop) << (on ? "strip on the overlay layer, above full-screen windows"
                             : "strip on the top layer");
    layer_->SetOverlay(on);
}

void LayerShellDesktop::MakeStripMenu(QWidget& menu) {
    menu.setWindowFlag(Qt::BypassWindowManagerHint);
    auto popup = std::make_shared<MenuPopup>(*client_, layer_, menu);
    new SurfaceRoles(
        menu, [popup](wl_surface* s) { return popup->Give(s); }, [popup] { popup->Take(); });
}

} // namespace orv

#include "LayerShellDesktop.moc"
