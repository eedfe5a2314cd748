// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The label's line, its digit swaps and the shapes it keeps.

#include "LineLayout.h"

#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Two texts of one shape: the same but for their digits.
bool SameShape(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(IsDigit(a[i]) && IsDigit(b[i])))
            return false;
    return true;
}

constexpr std::size_t KeptShapes = 3;

} // namespace

QRect Aligned(const QRect& device, qreal ratio, const QRect& label) {
    if (ratio == 1)
        return device & label;
    const QRect logical = Scaled(QRectF(device), 1 / ratio).toAlignedRect();
    return Scaled(QRectF(logical), ratio).toAlignedRect() & label;
}

void LineLayout::LayOut(const QString& text, const LineLook& look) {
    if (line_.Layout) {
        std::erase_if(shapes_, [&](const Line& l) { return SameShape(l.Text, line_.Text); });
        if (shapes_.size() == KeptShapes)
            shapes_.erase(shapes_.begin());
        shapes_.push_back(std::move(line_));
    }
    line_ = Line{};
    // Copies of their own: the text shown may be a buffer the next tick writes.
    line_.Text = QString(text.constData(), text.size());
    line_.Layout = LayOutLine(QString(text.constData(), text.size()), look.Font, look.Device);
    const QTextLine line = line_.Layout->lineAt(0);
    // Centred in the contents as QPainter::drawText centres it (the height
    // unrounded, unlike QTextLine::height()), then cut to the 1/64 pixel steps
    // that it cuts the line's place to (toward zero) before adding the glyph
    // positions; cut after adding, a glyph can land a step off and pick
    // another subpixel rendering.
    const QRectF& area = look.Contents;
    line_.Origin = QPointF(Fixed(area.x() + (area.width() - line.horizontalAdvance()) / 2),
                           Fixed(area.y() + (area.height() - line.ascent() - line.descent()) / 2));
    line_.Runs = line_.Layout->glyphRuns();
    line_.OneGlyphPerChar =
        line_.Runs.size() == 1 && line_.Runs.front().glyphIndexes().size() == line_.Text.size();
    if (line_.OneGlyphPerChar) {
        const QList<quint32> glyphs = line_.Runs.front().glyphIndexes();
        line_.Glyphs.assign(glyphs.begin(), glyphs.end());
    }
    PlaceCells(line_, look);
    changed_.reserve(static_cast<std::size_t>(line_.Text.size()) + 1);
    sent_.reserve(static_cast<std::size_t>(line_.Text.size()) + 1);
    dirty_ = false;
}

// Gives each glyph of `line` its cell, after making the cells of the font,
// colours and scale when they are new: a tick never renders one. The line
// keeps no slots when it cannot be drawn from cells.
void LineLayout::PlaceCells(Line& line, const LineLook& look) {
    line.Slots.clear();
    if (!line.OneGlyphPerChar || !look.Cells)
        return;
    const QGlyphRun& run = line.Runs.front();
    const QRawFont font = run.rawFont();
    const QList<QPointF> positions = run.positions();
    if (std::any_of(positions.begin(), positions.end(),
                    [&](const QPointF& p) { return p.y() != positions.front().y(); }))
        return;

    const qreal ratio = look.Ratio;
    const qreal baseline = Fixed(ratio * (line.Origin.y() + positions.front().y()));
    const int baselineY = static_cast<int>(std::floor(baseline));
    const CellLook cellLook{
        .Fore = look.Fore,
        .Back = look.Back,
        .Ratio = ratio,
        .Baseline64 = static_cast<int>(std::lround((baseline - baselineY) * 64)),
        .Phases = GlyphCells::PhasesFor(font.pixelSize() * ratio),
    };
    if (cells_.Look() != cellLook) {
        cells_.Reset(cellLook);
        // The kept lines' cells are gone with the old ones.
        shapes_.clear();
    }
    if (!cells_.Usable() || !cells_.MakeRepertoire(font, line.Glyphs))
        return;
    if (!digitsProbed_) {
        digits_ = ProbeDigits(look.Font, look.Device);
        digitsProbed_ = true;
    }
    if (digits_ && !cells_.MakeDigits(font, *digits_))
        return;

    const int phases = cellLook.Phases;
    std::vector<Slot> placedSlots(line.Glyphs.size());
    for (std::size_t i = 0; i < placedSlots.size(); ++i) {
        const qreal x = Fixed(ratio * (line.Origin.x() + positions[static_cast<qsizetype>(i)].x()));
        Slot& slot = placedSlots[i];
        slot.X = static_cast<int>(std::floor(x));
        // Qt picks the place a 64th of a pixel further on; the last 64th of a
        // pixel is the next pixel's first place.
        slot.Phase = static_cast<int>(std::floor((x - slot.X + 1.0 / 64) * phases));
        if (slot.Phase == phases) {
            ++slot.X;
            slot.Phase = 0;
        }
        slot.Cell = cells_.CellFor(font, line.Glyphs[i], slot.Phase);
        if (slot.Cell < 0)
            return;
    }
    line.BaselineY = baselineY;
    line.Slots = std::move(placedSlots);
}

bool LineLayout::SwapDigitsIn(const QString& text, qreal ratio, const QRect& label) {
    if (line_.Slots.empty() || !digits_ || text.size() != line_.Text.size())
        return false;
    const DigitGlyphs& digits = *digits_;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == line_.Text[i])
            continue;
        if (!IsDigit(text[i]) || !IsDigit(line_.Text[i]))
            return false;
        const auto at = static_cast<std::size_t>(i);
        if (line_.Glyphs[at] != digits[line_.Text[i].unicode() - u'0'] ||
            cells_.Digit(line_.Slots[at].Phase, text[i].unicode() - u'0') < 0)
            return false;
    }

    changed_.clear();
    const auto placed = [&](int cell, const Slot& slot) {
        return cells_[cell].Box.translated(slot.X, line_.BaselineY);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == line_.Text[i])
            continue;
        const auto at = static_cast<std::size_t>(i);
        const int digit = text[i].unicode() - u'0';
        Slot& slot = line_.Slots[at];
        const int cell = cells_.Digit(slot.Phase, digit);
        const QRect touched = Aligned(placed(slot.Cell, slot) | placed(cell, slot), ratio, label);
        if (!touched.isEmpty())
            changed_.push_back(
                {.Area = touched, .Was = slot.Cell, .Now = cell, .Slot = static_cast<int>(i)});
        slot.Cell = cell;
        line_.Glyphs[at] = digits[static_cast<std::size_t>(digit)];
        line_.Text[i] = text[i];
    }
    // One rectangle for digits whose areas touch (the two of a figure, or
    // digits whose slanted glyphs reach into each other's columns).
    sent_.clear();
    for (const LineChange& change : changed_) {
        if (!sent_.empty() && sent_.back().adjusted(0, 0, 1, 0).intersects(change.Area))
            sent_.back() |= change.Area;
        else
            sent_.push_back(change.Area);
    }
    line_.RunStale = true;
    return true;
}

bool LineLayout::TakeShapedLike(const QString& text) {
    const auto kept = std::find_if(shapes_.begin(), shapes_.end(),
                                   [&](const Line& l) { return SameShape(l.Text, text); });
    if (kept == shapes_.end())
        return false;
    std::swap(line_, *kept);
    // The line just left is the one likeliest to come back.
    std::rotate(kept, kept + 1, shapes_.end());
    return true;
}

void LineLayout::ChangedWhole(const QRect& label) {
    changed_.clear();
    changed_.push_back({.Area = label});
    sent_.clear();
    sent_.push_back(label);
}

void LineLayout::SyncRun() {
    if (!line_.RunStale || !line_.OneGlyphPerChar)
        return;
    line_.Runs.front().setGlyphIndexes(QList<quint32>(line_.Glyphs.begin(), line_.Glyphs.end()));
    line_.RunStale = false;
}

void LineLayout::Forget() {
    dirty_ = true;
    line_ = Line{};
    shapes_.clear();
}

} // namespace orv
