// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The strip's label: a QLabel for everything but its drawing (object name,
// font, palette, mouse events, text() for tests and accessibility), which it
// does itself. Each glyph is rendered once per font, colours and scale into a
// cell (GlyphCells), at the place within a pixel where the line puts it
// (LineLayout), and the line is put together from the cells as a QLabel draws
// it (CellCompositor). A new text that only changes digits is shown at once,
// with no paint event, no painter and no allocation, by a presenter
// (LabelPresenter): where the window system keeps glyphs, it draws the new
// digits from the cells handed to it once; elsewhere the label's pixels go
// into the window's backing store and those pixels alone are sent. With
// ORVTIMER_PLAIN_PAINT=1 in the environment it paints as a plain QLabel.

#include "CellCompositor.h"
#include "GlyphCells.h"
#include "LabelPresenter.h"
#include "LineLayout.h"

#include <QLabel>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace orv {

class Desktop;

class ClockLabel : public QLabel, private PresentedLabel {
    Q_OBJECT

public:
    explicit ClockLabel(QWidget* parent = nullptr);
    ~ClockLabel() override;

    // Shows changes through the surfaces `desktop` makes for a window (it
    // must outlive the label); without one, through the backing store.
    void UseDesktop(Desktop& desktop);

    // Hides QLabel::setText, which would repaint the whole label; through a
    // QLabel pointer the text still shows, only repainted in full.
    void setText(const QString& text);
    // The same for an 8-bit text, copied into one of two buffers the label
    // keeps: a text shown once a tick costs no allocation.
    void SetLatin1Text(std::string_view text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PresentedLabel& Presented() { return *this; }
    QWidget& Widget() override { return *this; }
    std::optional<QPoint> PlaceOnWindow() const override;
    QRect DeviceRect() const override;
    bool CellsCurrent() const override;
    GlyphCells& Cells() override { return cells_; }
    const LineLayout& Layout() const override { return line_; }
    CellCompositor& Compositor() override { return compositor_; }

    void Show(const QString& text);
    bool DrawnByUs() const;
    bool Decorated() const;
    bool CellsWanted() const;
    LineLook Look();
    void LayOut();
    QRegion LogicalRegion() const;
    void Forget();

    GlyphCells cells_;
    LineLayout line_{cells_};
    CellCompositor compositor_{cells_, line_};
    std::unique_ptr<LabelPresenter> presenter_;
    // ORVTIMER_PLAIN_PAINT=1: drawn as a plain QLabel draws itself, should
    // Qt come to draw text otherwise than the cells copy it.
    const bool plain_;
    // The two texts the tick writes by turns (QLabel keeps a reference to the
    // one it shows).
    std::array<QString, 2> latin1_;
    std::size_t nextLatin1_ = 0;
};

} // namespace orv
