// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Glyph cells: each glyph rendered once per font, colours and scale, at each
// place within a pixel where a line can put it, with Qt's own blending
// arithmetic, so that a line put together from them is the pixels Qt draws.
// Also the digit probe, which tells whether the ten digits can stand in for
// each other without moving any glyph.

#include "PixelBlend.h"

#include <QHash>
#include <QRect>
#include <QRgb>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QFont;
class QImage;
class QPaintDevice;
class QRawFont;
class QTextLayout;

namespace orv {

// Where Qt puts a glyph on the device: cut toward zero to 1/64 pixel.
qreal Fixed(qreal v);

QRectF Scaled(const QRectF& r, qreal by);

// The 32-bit image a painter or a backing store draws on, or nothing for any
// other device.
QImage* Image32(QPaintDevice* device);

// The line as QPainter::drawText lays out a label's single line: left to
// right, unwrapped, its own alignment left to the caller.
std::unique_ptr<QTextLayout> LayOutLine(const QString& text, const QFont& font,
                                        QPaintDevice* device);

// The glyphs of the ten digits, when they can stand in for each other
// without moving any glyph.
using DigitGlyphs = std::array<quint32, 10>;

// Lays out every digit between each pair of equal neighbours. The digits can
// be swapped in place when each has one glyph whatever stands beside it, and
// neither it nor the glyph after it moves with the digit chosen (no kerning
// with a neighbour, one advance for all ten).
std::optional<DigitGlyphs> ProbeDigits(const QFont& font, QPaintDevice* device);

// What the clock's patterns print besides the text shown now: digits, the
// day names, am and pm, the figures' letters.
extern const QString Repertoire;

// One glyph at one place within a pixel: its ink's box about the pixel that
// holds the glyph's origin, the box's pixels over the background and the
// glyph's coverage, and each row's first and last covered column.
struct GlyphCell {
    QRect Box;
    std::vector<quint32> Opaque;
    std::vector<quint8> Cover;
    std::vector<std::pair<qint16, qint16>> Rows; // [left, right) in Box's columns
    int OnSurface = -1;                          // its number on a glyph surface, once handed over
};

// What every cell of a set was made for.
struct CellLook {
    QRgb Fore = 0;
    QRgb Back = 0;
    qreal Ratio = 0;
    int Baseline64 = -1; // the baseline below its device pixel row, in 1/64
    int Phases = 1;      // places within a pixel that a glyph can take

    bool operator==(const CellLook&) const = default;
};

// The cells of one look, made as they are first asked for.
class GlyphCells {
public:
    // Qt's glyph cache renders a glyph at one of four places within a pixel,
    // and so do the cells; a glyph too large for the cache Qt fills at its
    // exact place, and its cell moves an edge by an eighth of a pixel at
    // most. Past this size in device pixels a cell takes the middle of its
    // pixel alone: an edge moves by half a pixel at most, under a 500th of
    // the glyph, and the cells take a quarter of the memory.
    static int PhasesFor(qreal devicePixelSize);

    GlyphCells() { Reset(CellLook{}); }

    // Drops every cell and starts a set for `look`.
    void Reset(const CellLook& look);

    const CellLook& Look() const { return look_; }
    // Counts the resets that dropped cells, for those who hold copies of them.
    int Generation() const { return generation_; }
    // False once Qt blended a glyph otherwise than a cell can hold it.
    bool Usable() const { return usable_; }
    bool Empty() const { return cells_.empty(); }

    // The cell of `glyph` at `phase`, rendered the first time; -1 when the
    // set is not usable.
    int CellFor(const QRawFont& font, quint32 glyph, int phase);

    // Renders `glyphs` and the repertoire at every place once; false when
    // some glyph cannot be held.
    bool MakeRepertoire(const QRawFont& font, std::span<const quint32> glyphs);

    // The ten digits' cells at every place; false when one cannot be held.
    bool MakeDigits(const QRawFont& font, const DigitGlyphs& digits);
    // The cell of `digit` at `phase`, -1 before it was made.
    int Digit(int phase, int digit) const {
        return digits_[static_cast<std::size_t>(phase)][static_cast<std::size_t>(digit)];
    }

    const GlyphCell& operator[](int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    GlyphCell& At(int cell) { return cells_[static_cast<std::size_t>(cell)]; }
    std::span<GlyphCell> All() { return cells_; }

    // How far any cell reaches left and right of its origin's pixel.
    int Left() const { return left_; }
    int Right() const { return right_; }

private:
    bool Render(const QRawFont& font, quint32 glyph, int phase, GlyphCell& cell);

    CellLook look_;
    int generation_ = 0;
    bool checked_ = false;  // one cell was drawn over the background to compare
    bool complete_ = false; // every character the clock can show, every place
    bool usable_ = true;
    int left_ = 0;
    int right_ = 0;
    std::vector<GlyphCell> cells_;
    QHash<quint64, int> index_;                   // glyph and phase -> cells_
    std::array<std::array<int, 10>, 4> digits_{}; // phase, digit -> cells_, -1 before made
};

} // namespace orv
