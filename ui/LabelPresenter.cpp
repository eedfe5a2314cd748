// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The label's changes on the screen: through the backing store, or drawn by
// the window system from the cells it keeps.

#include "LabelPresenter.h"

#include "Guard.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPlatformSurfaceEvent>
#include <QWidget>

namespace orv {

bool WriteBackingStore(PresentedLabel& label, QPoint at, std::span<const LineChange> changes,
                       bool flush) {
    QWidget& widget = label.Widget();
    QWindow* handle = widget.window()->windowHandle();
    QBackingStore* store = widget.backingStore();
    const qreal ratio = widget.devicePixelRatioF();
    QRegion region;
    for (const LineChange& change : changes)
        region += ratio == 1 ? change.Area : Scaled(QRectF(change.Area), 1 / ratio).toAlignedRect();
    region.translate(at);
    store->beginPaint(region);
    QImage* image = Image32(store->paintDevice());
    const QRect device = label.DeviceRect();
    const QPoint atOnDevice = (QPointF(at) * ratio).toPoint();
    const bool fits = image && image->devicePixelRatio() == ratio &&
                      image->rect().contains(device.translated(atOnDevice));
    // A store with an alpha channel is cleared where it is painted (Qt's
    // Wayland one, whatever the window's format).
    const bool onlyChanged =
        flush && image && !image->hasAlphaChannel() && !handle->format().hasAlpha();
    if (fits)
        for (const LineChange& change : changes)
            label.Compositor().Compose(*image, atOnDevice, device, change, onlyChanged);
    store->endPaint();
    if (fits && flush)
        store->flush(region, handle);
    return fits;
}

bool BackingStorePresenter::Present() {
    const std::vector<LineChange>& changes = label_.Layout().Changes();
    if (changes.empty())
        return true;
    const std::optional<QPoint> at = label_.PlaceOnWindow();
    return at && WriteBackingStore(label_, *at, changes, true);
}

GlyphSurfacePresenter::GlyphSurfacePresenter(PresentedLabel& label, SurfaceMaker make)
    : label_(label), make_(std::move(make)) {}

GlyphSurfacePresenter::~GlyphSurfacePresenter() {
    DropSurface();
}

bool GlyphSurfacePresenter::Present() {
    const std::vector<LineChange>& changes = label_.Layout().Changes();
    if (changes.empty())
        return true;
    const std::optional<QPoint> at = label_.PlaceOnWindow();
    if (!at)
        return false;
    const bool whole = changes.front().Slot < 0;
    if (DrawOnSurface(*at))
        return true;
    if (whole) {
        ForgetStale();
    } else {
        // What the window system drew before is not in the backing store
        // yet, and a change written there keeps the pixels around it.
        BringBackingStoreUp();
    }
    return WriteBackingStore(label_, *at, changes, true);
}

bool GlyphSurfacePresenter::ForgetStale() {
    const bool was = stale_;
    std::fill(staleSlots_.begin(), staleSlots_.end(), QRect());
    stale_ = false;
    staleWhole_ = false;
    return was;
}

void GlyphSurfacePresenter::PaintedWhole() {
    if (surface_)
        surface_->Withdraw();
}

bool GlyphSurfacePresenter::ShowsOverWindow() const {
    return surface_ && surface_->DrawsOverWindow();
}

// Draws the last digit swaps with the window's glyph surface, made for the
// window the first time; the cells it does not hold yet go to it first. The
// backing store stays behind until the window is next uncovered.
bool GlyphSurfacePresenter::DrawOnSurface(QPoint at) {
    QWindow* handle = label_.Widget().window()->windowHandle();
    GlyphCells& cells = label_.Cells();
    if (surfaceWindow_ != handle || surfaceId_ != handle->winId()) {
        DropSurface();
        surfaceWindow_ = handle;
        surfaceId_ = handle->winId();
        surface_ = make_ ? make_(*handle) : nullptr;
        generation_ = cells.Generation();
        if (surface_) {
            handle->installEventFilter(this);
            // All at once, the digits' included, so that no tick waits for one.
            for (GlyphCell& cell : cells.All())
                cell.OnSurface =
                    cell.Rows.empty()
                        ? -1
                        : surface_->AddCell(cell.Cover.data(), cell.Box.size(), cell.Box.width());
        }
    }
    if (!surface_ || !label_.CellsCurrent())
        return false;
    if (generation_ != cells.Generation()) {
        // The cells it holds are of colours or a scale gone.
        surface_->ForgetCells();
        generation_ = cells.Generation();
    }
    const Line& line = label_.Layout().Current();
    const std::vector<LineChange>& changes = label_.Layout().Changes();
    const QPoint atOnDevice = (QPointF(at) * cells.Look().Ratio).toPoint();
    const QRect device = label_.DeviceRect();
    glyphs_.clear();
    int last = -1;
    for (const LineChange& change : changes) {
        for (const PlacedCell& p : label_.Compositor().PlaceAround(change, change.Area & device)) {
            if (p.Slot <= last)
                continue;
            GlyphCell& cell = cells.At(line.Slots[static_cast<std::size_t>(p.Slot)].Cell);
            if (cell.OnSurface < 0)
                cell.OnSurface = surface_->AddCell(cell.Cover.data(), cell.Box.size(), p.Width);
            if (cell.OnSurface < 0)
                return false;
            glyphs_.push_back({cell.OnSurface, QPoint(p.Left, p.Top) + atOnDevice});
            last = p.Slot;
        }
    }
    areas_.clear();
    for (const QRect& r : label_.Layout().Sent())
        areas_.push_back(r.translated(atOnDevice));
    if (!surface_->Paint(areas_, cells.Look().Back, cells.Look().Fore, glyphs_))
        return false;
    if (staleSlots_.size() < line.Slots.size())
        staleSlots_.resize(line.Slots.size());
    for (const LineChange& change : changes) {
        if (change.Slot < 0)
            staleWhole_ = true;
        else
            staleSlots_[static_cast<std::size_t>(change.Slot)] |= change.Area;
    }
    stale_ = true;
    return true;
}

// Writes what the window system drew from its cells into the backing store
// too, before Qt shows any of it again; where it cannot, the label repaints.
void GlyphSurfacePresenter::BringBackingStoreUp() {
    if (!stale_)
        return;
    std::vector<LineChange> stale;
    if (staleWhole_)
        stale.push_back({.Area = label_.DeviceRect()});
    else
        for (const QRect& area : staleSlots_)
            if (!area.isEmpty())
                stale.push_back({.Area = area});
    ForgetStale();
    const std::optional<QPoint> at = label_.PlaceOnWindow();
    if (stale.empty() || (at && WriteBackingStore(label_, *at, stale, false)))
        return;
    QWidget& widget = label_.Widget();
    const qreal ratio = widget.devicePixelRatioF();
    for (const LineChange& change : stale)
        widget.update(Scaled(QRectF(change.Area), 1 / ratio).toAlignedRect());
}

void GlyphSurfacePresenter::DropSurface() {
    if (surfaceWindow_)
        surfaceWindow_->removeEventFilter(this);
    surface_.reset();
    surfaceWindow_ = nullptr;
    surfaceId_ = 0;
}

bool GlyphSurfacePresenter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surfaceWindow_) {
        if (event->type() == QEvent::Expose) {
            Guarded([this] { BringBackingStoreUp(); });
        } else if (event->type() == QEvent::PlatformSurface &&
                   static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                       QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            // Its pictures go with the native window.
            Guarded([this] {
                BringBackingStoreUp();
                DropSurface();
            });
        }
    }
    return false;
}

} // namespace orv
