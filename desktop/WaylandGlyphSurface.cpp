// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Glyph cells drawn into shared-memory buffers of our own, on a Wayland
// surface laid over the window's.

#include "LayerShellDesktop.h"

#include "Guard.h"
#include "Logging.h"
#include "PixelBlend.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orv {
namespace {

QPlatformNativeInterface* Native() {
    return QGuiApplication::platformNativeInterface();
}

wl_surface* SurfaceOf(QWindow& window) {
    return window.handle() && Native()
               ? static_cast<wl_surface*>(Native()->nativeResourceForWindow("surface", &window))
               : nullptr;
}

// The globals the surface needs, bound on the toolkit's connection with a
// queue of our own: their events, the buffers' releases among them, wait
// there until the next paint reads them, and wake no thread of Qt's.
struct Globals {
    wl_compositor* Compositor = nullptr;
    wl_subcompositor* Subcompositor = nullptr;
    wl_shm* Shm = nullptr;

    static void OnGlobal(void* data, wl_registry* registry, std::uint32_t name,
                         const char* interface, std::uint32_t version) {
        auto& g = *static_cast<Globals*>(data);
        if (std::strcmp(interface, wl_compositor_interface.name) == 0 && !g.Compositor &&
            version >= 4)
            g.Compositor = static_cast<wl_compositor*>(
                wl_registry_bind(registry, name, &wl_compositor_interface, 4));
        else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0 && !g.Subcompositor)
            g.Subcompositor = static_cast<wl_subcompositor*>(
                wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
        else if (std::strcmp(interface, wl_shm_interface.name) == 0 && !g.Shm)
            g.Shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    }
    static void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
};

class WaylandGlyphSurface final : public GlyphSurface {
public:
    WaylandGlyphSurface(QWindow& window, wl_display* display, wl_event_queue* queue,
                        const Globals& globals)
        : window_(window), display_(display), queue_(queue), globals_(globals) {}

    WaylandGlyphSurface(const WaylandGlyphSurface&) = delete;
    WaylandGlyphSurface& operator=(const WaylandGlyphSurface&) = delete;

    ~WaylandGlyphSurface() override {
        // After the application object the connection is gone, and with it
        // everything on it.
        if (!QGuiApplication::instance())
            return;
        Unmake();
        wl_shm_destroy(globals_.Shm);
        wl_subcompositor_destroy(globals_.Subcompositor);
        wl_compositor_destroy(globals_.Compositor);
        wl_display_flush(display_);
        wl_event_queue_destroy(queue_);
    }

    int AddCell(const quint8* cover, QSize size, int stride) override {
        if (size.isEmpty())
            return -1;
        Cell cell{size, std::vector<quint8>(static_cast<std::size_t>(size.width()) *
                                            static_cast<std::size_t>(size.height()))};
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(cell.Cover.data() + static_cast<std::size_t>(y) * size.width(),
                        cover + static_cast<std::ptrdiff_t>(stride) * y,
                        static_cast<std::size_t>(size.width()));
        cells_.push_back(std::move(cell));
        return static_cast<int>(cells_.size() - 1);
    }

    void ForgetCells() override { cells_.clear(); }

    bool Paint(std::span<const QRect> areas, QRgb back, QRgb fore,
               std::span<const Glyph> glyphs) override {
        // Refused, the label goes to the window itself, which must then show.
        for (const Glyph& glyph : glyphs)
            if (glyph.Cell < 0 || static_cast<std::size_t>(glyph.Cell) >= cells_.size()) {
                Withdraw();
                return false;
            }
        // Releases the compositor sent since the last paint, if it sends any.
        if (wl_display_dispatch_queue_pending(display_, queue_) < 0 || !Ready()) {
            Withdraw();
            return false;
        }
        if (!mapped_)
            std::memset(pixels_, 0, Bytes());
        const QRect all(QPoint(), size_);
        for (const QRect& area : areas) {
            const QRect clip = area & all;
            if (clip.isEmpty())
                continue;
            Fill(clip, back);
            for (const Glyph& glyph : glyphs)
                Blend(clip, fore, glyph);
        }
        if (synchronized_) {
            // Qt's frame has taken what was withdrawn with it, or never came.
            wl_subsurface_set_desync(subsurface_);
            synchronized_ = false;
        }
        wl_surface_attach(surface_, buffer_, 0, 0);
        for (const QRect& area : areas)
            if (const QRect clip = area & all; !clip.isEmpty())
                wl_surface_damage_buffer(surface_, clip.x(), clip.y(), clip.width(), clip.height());
        wl_surface_commit(surface_);
        wl_display_flush(display_);
        mapped_ = true;
        return true;
    }

    bool DrawsOverWindow() const override { return mapped_; }

    void Withdraw() override {
        if (!mapped_ || !subsurface_)
            return;
        // Unmapped with the window's next commit: Qt's new picture and the
        // end of ours come at once.
        wl_subsurface_set_sync(subsurface_);
        synchronized_ = true;
        wl_surface_attach(surface_, nullptr, 0, 0);
        wl_surface_commit(surface_);
        mapped_ = false;
    }

private:
    struct Cell {
        QSize Size;
        std::vector<quint8> Cover;
    };

    // One buffer, drawn on where the cells changed and attached again, as
    // an X11 window is drawn on. A compositor that keeps a buffer until the
    // surface's next commit then keeps it and sends nothing; a second buffer
    // would cost a release each tick, and each message that comes wakes
    // three threads of Qt's. Drawn on while the compositor may read it, a
    // digit can show half drawn for one frame of the compositor's.
    std::size_t Bytes() const {
        return static_cast<std::size_t>(size_.width()) * static_cast<std::size_t>(size_.height()) *
               4;
    }

    void Fill(const QRect& r, QRgb color) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            quint32* row = pixels_ + static_cast<std::ptrdiff_t>(y) * size_.width();
            std::fill(row + r.left(), row + r.right() + 1, color);
        }
    }

    void Blend(const QRect& clip, QRgb fore, const Glyph& glyph) {
        const Cell& cell = cells_[static_cast<std::size_t>(glyph.Cell)];
        const QRect box = QRect(glyph.At, cell.Size) & clip;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            quint32* row = pixels_ + static_cast<std::ptrdiff_t>(y) * size_.width();
            const quint8* cover = cell.Cover.data() +
                                  static_cast<std::ptrdiff_t>(y - glyph.At.y()) * cell.Size.width();
            for (int x = box.left(); x <= box.right(); ++x)
                if (const quint32 a = cover[x - glyph.At.x()]; a != 0)
                    row[x] = Over(ByteMul(fore, a), row[x]);
        }
    }

    // The surface and its buffers, made anew for a new surface of Qt's
    // (after a hide) or a new size or scale; false when it cannot be.
    bool Ready() {
        wl_surface* parent = SurfaceOf(window_);
        const qreal ratio = window_.devicePixelRatio();
        const int scale = static_cast<int>(std::lround(ratio));
        const QSize size = window_.size() * scale;
        if (!parent || scale < 1 || ratio != scale || size.isEmpty())
            return false;
        if (parent == parent_ && size == size_ && scale == scale_)
            return true;
        Unmake();
        return Make(parent, size, scale);
    }

    bool Make(wl_surface* parent, QSize size, int scale) {
        size_ = size;
        scale_ = scale;
        fd_ = memfd_create("orvtimer-digits", MFD_CLOEXEC);
        void* map = fd_ < 0 || ftruncate(fd_, static_cast<off_t>(Bytes())) != 0
                        ? MAP_FAILED
                        : mmap(nullptr, Bytes(), PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
        if (map == MAP_FAILED) {
            qCWarning(lcDesktop) << "no shared memory for the strip's digits:"
                                 << std::strerror(errno);
            Unmake();
            return false;
        }
        pixels_ = static_cast<quint32*>(map);
        wl_shm_pool* pool =
            wl_shm_create_pool(globals_.Shm, fd_, static_cast<std::int32_t>(Bytes()));
        buffer_ = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), size.width() * 4,
                                            WL_SHM_FORMAT_ARGB8888);
        wl_shm_pool_destroy(pool);
        surface_ = wl_compositor_create_surface(globals_.Compositor);
        wl_region* none = wl_compositor_create_region(globals_.Compositor);
        // Clicks and the pointer go through to the window below.
        wl_surface_set_input_region(surface_, none);
        wl_region_destroy(none);
        wl_surface_set_buffer_scale(surface_, scale);
        subsurface_ = wl_subcompositor_get_subsurface(globals_.Subcompositor, surface_, parent);
        wl_subsurface_set_desync(subsurface_);
        // The compositor takes up a new child of a surface with the parent's
        // next commit, which here may be long in coming.
        wl_surface_commit(parent);
        wl_display_flush(display_);
        parent_ = parent;
        mapped_ = false;
        synchronized_ = false;
        qCInfo(lcDesktop) << "the strip's digits on a surface of their own," << size.width() << "x"
                          << size.height() << "pixels at scale" << scale;
        return true;
    }

    void Unmake() {
        if (subsurface_)
            wl_subsurface_destroy(subsurface_);
        if (surface_)
            wl_surface_destroy(surface_);
        if (buffer_)
            wl_buffer_destroy(buffer_);
        if (pixels_)
            munmap(pixels_, Bytes());
        if (fd_ >= 0)
            close(fd_);
        subsurface_ = nullptr;
        surface_ = nullptr;
        buffer_ = nullptr;
        pixels_ = nullptr;
        fd_ = -1;
        parent_ = nullptr;
        size_ = QSize();
        mapped_ = false;
        synchronized_ = false;
    }

    QWindow& window_;
    wl_display* display_;
    wl_event_queue* queue_;
    Globals globals_;
    std::vector<Cell> cells_;
    wl_surface* parent_ = nullptr; // Qt's, which ours was made for
    wl_surface* surface_ = nullptr;
    wl_subsurface* subsurface_ = nullptr;
    wl_buffer* buffer_ = nullptr;
    quint32* pixels_ = nullptr;
    int fd_ = -1;
    QSize size_; // device pixels, the window's
    int scale_ = 1;
    bool mapped_ = false; // something of ours shows over the window
    bool synchronized_ = false;
};

} // namespace

std::unique_ptr<GlyphSurface> LayerShellDesktop::MakeGlyphSurface(QWindow& window) {
    auto* display = static_cast<wl_display*>(
        Native() ? Native()->nativeResourceForIntegration("wl_display") : nullptr);
    if (!display || !SurfaceOf(window))
        return nullptr;
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* queued = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(queued), queue);
    Globals globals;
    static const wl_registry_listener listener = {GuardedCallback<Globals::OnGlobal>,
                                                  GuardedCallback<Globals::OnGlobalRemove>};
    wl_registry* registry = wl_display_get_registry(queued);
    wl_registry_add_listener(registry, &listener, &globals);
    const bool answered = wl_display_roundtrip_queue(display, queue) >= 0;
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(queued);
    if (!answered || !globals.Compositor || !globals.Subcompositor || !globals.Shm) {
        qCInfo(lcDesktop)
            << "the compositor offers no surface for the strip's digits: Qt paints them";
        if (globals.Compositor)
            wl_compositor_destroy(globals.Compositor);
        if (globals.Subcompositor)
            wl_subcompositor_destroy(globals.Subcompositor);
        if (globals.Shm)
            wl_shm_destroy(globals.Shm);
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    return std::make_unique<WaylandGlyphSurface>(window, display, queue, globals);
}

} // namespace orv
