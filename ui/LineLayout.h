// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The label's one line: laid out as QPainter::drawText lays it out, each
// glyph given its cell, new digits swapped into it in place, and the lines
// of other shapes kept so that a text going back to one needs no shaping.

#include "GlyphCells.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;

namespace orv {

struct Slot {
    int X = 0; // device column of the pixel that holds the glyph's origin
    int Phase = 0;
    int Cell = -1;
};

struct Line {
    // Its own copy, never shared: a tick writes the new digits into it.
    QString Text;
    std::unique_ptr<QTextLayout> Layout; // of Text before any digit was swapped
    QList<QGlyphRun> Runs;
    QPointF Origin; // where the line starts, as QPainter::drawText puts it
    bool OneGlyphPerChar = false;
    std::vector<quint32> Glyphs; // the one run's glyphs as they are now
    bool RunStale = false;       // Runs hold the glyphs before the last swaps
    // One per glyph when the line is drawn from cells, else none.
    std::vector<Slot> Slots;
    int BaselineY = 0; // device row of the pixel that holds the glyphs' origin
};

// A part of the label that a change rewrote: a swapped digit's slot, with
// the cells before and after (only the pixels under them changed), or an
// area without them, all of whose pixels are drawn anew.
struct LineChange {
    QRect Area; // device pixels, whole logical pixels
    int Was = -1;
    int Now = -1;
    int Slot = -1;
};

// `device` (device pixels) grown to whole logical pixels, which is what a
// repaint or a flush of it touches, within `label`.
QRect Aligned(const QRect& device, qreal ratio, const QRect& label);

// Where and how the label draws the line.
struct LineLook {
    QFont Font;
    QPaintDevice* Device = nullptr;
    QRectF Contents; // the label's contents, logical pixels
    qreal Ratio = 1;
    QRect Label;   // the label's device pixels
    QRgb Fore = 0; // solid colours, when cells are wanted
    QRgb Back = 0;
    bool Cells = false; // the line may be drawn from cells
};

class LineLayout {
public:
    explicit LineLayout(GlyphCells& cells) : cells_(cells) {}

    const Line& Current() const { return line_; }
    // Nothing laid out for the font, size and colours the label has now.
    bool Dirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }

    // Lays out `text` anew, drawn from cells where `look` allows; the line
    // before is kept for its shape.
    void LayOut(const QString& text, const LineLook& look);

    // Puts `text` in place of the laid-out text's digits; Changes() gets the
    // device rectangles that the old digits' and the new ones' cells touch.
    // False, and nothing changed, when the line is not drawn from cells or
    // more than digits change.
    bool SwapDigitsIn(const QString& text, qreal ratio, const QRect& label);

    // Puts the kept line of `text`'s shape in place of the current one, which
    // is kept in turn; false when there is none.
    bool TakeShapedLike(const QString& text);

    // The whole label changed, as one area.
    void ChangedWhole(const QRect& label);

    // What the last swap or change touched, and the same in as few
    // rectangles as touch each other (what is sent).
    const std::vector<LineChange>& Changes() const { return changed_; }
    const std::vector<QRect>& Sent() const { return sent_; }

    // The glyph runs follow the swaps when something draws them.
    void SyncRun();

    // Every line laid out so far was for another font, size or colour.
    void Forget();
    // The font changed: its digits are probed again.
    void ForgetDigits() { digitsProbed_ = false; }

private:
    void PlaceCells(Line& line, const LineLook& look);

    GlyphCells& cells_;
    Line line_;
    // Lines laid out before in this font and size for texts of other shapes
    // (a figure that gains a digit and loses it again): taken back, they save
    // shaping the text anew.
    std::vector<Line> shapes_;
    bool dirty_ = true;
    std::optional<DigitGlyphs> digits_; // for the font laid out
    bool digitsProbed_ = false;
    // Kept from tick to tick, so that a tick allocates nothing.
    std::vector<LineChange> changed_;
    std::vector<QRect> sent_;
};

} // namespace orv
