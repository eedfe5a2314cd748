// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Presenters put the label's changed pixels on the screen at once, with no
// paint event and no painter: a new way of doing so (a surface of the window
// system's own) is one more presenter. The label keeps its line and cells;
// a presenter only shows the last change.

#include "CellCompositor.h"
#include "GlyphCells.h"
#include "GlyphSurface.h"
#include "LineLayout.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace orv {

// What a presenter sees of the label.
class PresentedLabel {
public:
    virtual QWidget& Widget() = 0;
    // Where the label lies on its window (in the window's logical pixels),
    // when it lies there plainly: shown, whole within each parent, with no
    // widget of its own and no sibling stacked over it, and on whole device
    // pixels.
    virtual std::optional<QPoint> PlaceOnWindow() const = 0;
    virtual QRect DeviceRect() const = 0; // the label's device pixels
    // The cells were made for the colours and scale the label has now.
    virtual bool CellsCurrent() const = 0;
    virtual GlyphCells& Cells() = 0;
    virtual const LineLayout& Layout() const = 0;
    virtual CellCompositor& Compositor() = 0;

protected:
    ~PresentedLabel() = default;
};

class LabelPresenter {
public:
    virtual ~LabelPresenter() = default;

    // Shows the line's last changes (LineLayout::Changes) on the window.
    // False when the label is not plainly on a shown window or the pixels
    // could not go there; the label then repaints them.
    virtual bool Present() = 0;

    // The label is about to be painted whole, or its line changes: nothing
    // shown beside Qt's backing store is missing from it any more. True when
    // something was.
    virtual bool ForgetStale() = 0;

    // The label is painted whole now: what lies over the window, drawn by a
    // surface of its own, goes with Qt's next frame.
    virtual void PaintedWhole() {}

    // True while something lies over the window where the label is: a paint
    // of part of the label would not show.
    virtual bool ShowsOverWindow() const { return false; }
};

// Composes `changes` into the window's backing store, the label's corner at
// `at`, and tells Qt that those pixels changed; with `flush`, sends them too.
// Without it Qt sends them with whatever it flushes next (an uncovered part
// of the window). False when the backing store is no plain 32-bit image.
bool WriteBackingStore(PresentedLabel& label, QPoint at, std::span<const LineChange> changes,
                       bool flush);

// The changes written into the backing store and flushed, as a repaint
// would but without its painter and paint event.
class BackingStorePresenter final : public LabelPresenter {
public:
    explicit BackingStorePresenter(PresentedLabel& label) : label_(label) {}

    bool Present() override;
    bool ForgetStale() override { return false; }

private:
    PresentedLabel& label_;
};

// The window system's own cells where it keeps them (`make` gives a window
// its surface, or none): it draws the new digits from them, and the backing
// store catches up before Qt next shows any of it. Elsewhere, or where the
// surface refuses, the backing store's way.
class GlyphSurfacePresenter final : public QObject, public LabelPresenter {
public:
    using SurfaceMaker = std::function<std::unique_ptr<GlyphSurface>(QWindow&)>;

    GlyphSurfacePresenter(PresentedLabel& label, SurfaceMaker make);
    ~GlyphSurfacePresenter() override;

    bool Present() override;
    bool ForgetStale() override;
    void PaintedWhole() override;
    bool ShowsOverWindow() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DrawOnSurface(QPoint at);
    void BringBackingStoreUp();
    void DropSurface();

    PresentedLabel& label_;
    SurfaceMaker make_;
    // The surface, on the native window it was made for.
    std::unique_ptr<GlyphSurface> surface_;
    QPointer<QWindow> surfaceWindow_;
    WId surfaceId_ = 0;
    int generation_ = 0; // of the cells the surface holds
    // Kept from tick to tick, so that a tick allocates nothing.
    std::vector<GlyphSurface::Glyph> glyphs_;
    std::vector<QRect> areas_;
    // Device pixels of each slot that the surface drew but the backing store
    // lacks.
    std::vector<QRect> staleSlots_;
    bool stale_ = false;      // some slot's entry is not empty, or:
    bool staleWhole_ = false; // the backing store lacks the whole line
};

} // namespace orv
