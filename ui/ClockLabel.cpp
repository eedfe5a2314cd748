// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The strip's label, which draws its own line and repaints only changed digits.

#include "ClockLabel.h"

#include "Guard.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace orv {

namespace {

// The line as QPainter::drawText lays out a label's single line: left to
// right, unwrapped, its own alignment left to the caller.
std::unique_ptr<QTextLayout> LayOutLine(const QString& text, const QFont& font,
                                        QPaintDevice* device) {
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Printable ASCII: every character a clock text can hold next to a digit.
constexpr char16_t FirstNeighbour = 0x20;
constexpr char16_t LastNeighbour = 0x7e;

// A text's shape: the same text but for its digits.
QString ShapeOf(QString text) {
    for (QChar& c : text)
        if (c >= u'0' && c <= u'9')
            c = u'0';
    return text;
}

constexpr std::size_t KeptShapes = 3;

QRect ReachOf(const QRectF& ink) {
    return ink.isEmpty() ? QRect() : ink.toAlignedRect().adjusted(-1, -1, 1, 1);
}

} // namespace

ClockLabel::ClockLabel(QWidget* parent) : QLabel(parent) {}

bool ClockLabel::DrawnByUs() const {
    // What the strip's label is; QLabel draws anything else itself.
    return isEnabled() && !text().isEmpty() && textFormat() == Qt::PlainText && !wordWrap() &&
           alignment() == Qt::AlignCenter && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
           focusPolicy() == Qt::NoFocus && textInteractionFlags() == Qt::NoTextInteraction &&
           !text().contains(u'&');
}

void ClockLabel::LayOut() {
    if (line_.Layout) {
        const QString shape = ShapeOf(line_.Text);
        std::erase_if(shapes_, [&](const Line& l) { return ShapeOf(l.Text) == shape; });
        if (shapes_.size() == KeptShapes)
            shapes_.erase(shapes_.begin());
        shapes_.push_back(std::move(line_));
        KeepOnlyLastDrawing();
    }
    line_ = Line{};
    line_.Text = text();
    line_.Layout = LayOutLine(line_.Text, font(), this);
    const QTextLine line = line_.Layout->lineAt(0);
    // Centred in the contents as QPainter::drawText centres it (the height
    // unrounded, unlike QTextLine::height()), then cut to the 1/64 pixel steps
    // that it cuts the line's place to (toward zero) before adding the glyph
    // positions; cut after adding, a glyph can land a step off and pick
    // another subpixel rendering.
    const QRectF area = contentsRect();
    const auto step = [](qreal v) { return std::trunc(v * 64) / 64; };
    line_.Origin = QPointF(step(area.x() + (area.width() - line.horizontalAdvance()) / 2),
                           step(area.y() + (area.height() - line.ascent() - line.descent()) / 2));
    line_.Runs = line_.Layout->glyphRuns();
    line_.OneGlyphPerChar =
        line_.Runs.size() == 1 && line_.Runs.front().glyphIndexes().size() == line_.Text.size();
    line_.Reach.clear();
    if (line_.OneGlyphPerChar) {
        const QGlyphRun& run = line_.Runs.front();
        const QRawFont raw = run.rawFont();
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
            line_.Reach.append(ReachOf(raw.boundingRect(run.glyphIndexes()[i])
                                           .translated(line_.Origin + run.positions()[i])));
        }
        paintGlyphs_.reserve(line_.Reach.size());
        paintPositions_.reserve(line_.Reach.size());
    }
    dirty_ = false;
}

bool ClockLabel::Decorated() const {
    const QFont& f = font();
    return f.underline() || f.strikeOut() || f.overline();
}

// Lays out every digit between each pair of equal neighbours. The digits can
// be swapped in place when each has one glyph whatever stands beside it, and
// neither it nor the glyph after it moves with the digit chosen (no kerning
// with a neighbour, one advance for all ten).
std::optional<ClockLabel::DigitCells> ClockLabel::ProbeDigits() const {
    QString probe;
    for (char16_t c = FirstNeighbour; c <= LastNeighbour; ++c) {
        for (char16_t d = u'0'; d <= u'9'; ++d)
            probe.append(QChar(c)).append(QChar(d));
        probe.append(QChar(c));
    }
    const QList<QGlyphRun> runs =
        LayOutLine(probe, font(), const_cast<ClockLabel*>(this))->glyphRuns();
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != probe.size())
        return std::nullopt;
    const QList<quint32> glyphs = runs.front().glyphIndexes();
    const QList<QPointF> at = runs.front().positions();

    DigitCells cells;
    const QRawFont raw = runs.front().rawFont();
    constexpr int group = 21; // c 0 c 1 ... c 9 c
    for (int g = 0; g * group < probe.size(); ++g) {
        const int base = g * group;
        const qreal digitAt = at[base + 1].x() - at[base].x();
        const qreal nextAt = at[base + 2].x() - at[base].x();
        for (int d = 0; d < 10; ++d) {
            const int k = base + 2 * d + 1;
            if (g == 0) {
                cells.Glyphs[d] = glyphs[k];
                cells.Ink[d] = raw.boundingRect(glyphs[k]);
            }
            if (glyphs[k] != cells.Glyphs[d] || at[k].x() - at[k - 1].x() != digitAt ||
                at[k + 1].x() - at[k - 1].x() != nextAt || at[k].y() != at[k - 1].y())
                return std::nullopt;
        }
    }
    return cells;
}

// The part of the label to repaint when `text` replaces the laid-out text by
// swapping digit glyphs, or nothing when it cannot.
std::optional<QRegion> ClockLabel::SwapDigits(const QString& text) {
    if (dirty_ || line_.Text != QLabel::text())
        return std::nullopt;
    return SwapDigitsIn(text);
}

// The same, from whatever text line_ holds.
std::optional<QRegion> ClockLabel::SwapDigitsIn(const QString& text) {
    if (!line_.OneGlyphPerChar || Decorated() || text.size() != line_.Text.size())
        return std::nullopt;
    QList<int> changed;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == line_.Text[i])
            continue;
        if (!IsDigit(text[i]) || !IsDigit(line_.Text[i]))
            return std::nullopt;
        changed.append(i);
    }
    if (!digitsProbed_) {
        digits_ = ProbeDigits();
        digitsProbed_ = true;
    }
    if (!digits_)
        return std::nullopt;
    QList<quint32> glyphs = line_.Runs.front().glyphIndexes();
    for (const int i : changed)
        if (glyphs[i] != digits_->Glyphs[line_.Text[i].unicode() - u'0'])
            return std::nullopt;

    QRegion repaint;
    for (const int i : changed) {
        const int digit = text[i].unicode() - u'0';
        QRect columns = line_.Reach[i];
        glyphs[i] = digits_->Glyphs[digit];
        line_.Reach[i] = ReachOf(
            digits_->Ink[digit].translated(line_.Origin + line_.Runs.front().positions()[i]));
        columns |= line_.Reach[i];
        // The columns both glyphs reach, antialiasing included; the whole
        // height, which costs nothing more to fill.
        repaint |= QRect(columns.left(), 0, columns.width(), height()) & rect();
    }
    line_.Runs.front().setGlyphIndexes(glyphs);
    line_.Text = text;
    return repaint;
}

// Puts the kept line of `text`'s shape in place of the current one, which is
// kept in turn; false when there is none.
bool ClockLabel::TakeLineShapedLike(const QString& text) {
    const QString shape = ShapeOf(text);
    const auto kept = std::find_if(shapes_.begin(), shapes_.end(),
                                   [&](const Line& l) { return ShapeOf(l.Text) == shape; });
    if (kept == shapes_.end())
        return false;
    std::swap(line_, *kept);
    // The line just left is the one likeliest to come back.
    std::rotate(kept, kept + 1, shapes_.end());
    KeepOnlyLastDrawing();
    return true;
}

// The pixels of the line shown last before the current one stay; those of
// older shapes go, to keep the memory to two drawings.
void ClockLabel::KeepOnlyLastDrawing() {
    for (std::size_t i = 0; i + 1 < shapes_.size(); ++i) {
        shapes_[i].Drawn = QImage();
        shapes_[i].Stale = QRegion();
    }
}

void ClockLabel::setText(const QString& text) {
    if (text == QLabel::text())
        return;
    std::optional<QRegion> changed = DrawnByUs() ? SwapDigits(text) : std::nullopt;
    if (changed)
        line_.Stale |= *changed;
    // Another shape laid out before: its glyphs all move, but need no shaping,
    // and its drawing needs only the digits that changed since it was shown.
    if (!changed && DrawnByUs() && !dirty_ && line_.Text == QLabel::text() &&
        TakeLineShapedLike(text)) {
        changed = SwapDigitsIn(text);
        if (changed) {
            line_.Stale |= *changed;
            changed = QRegion(rect());
        } else {
            dirty_ = true;
        }
    }
    if (!changed) {
        dirty_ = true;
        QLabel::setText(text);
        return;
    }
    // QLabel::setText would repaint the whole label; the new glyphs are in place.
    const bool updatesWereOff = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    QLabel::setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, updatesWereOff);
    // Painted now: an update() is a posted event, which wakes the event loop
    // through its wake-up pipe and takes it round once more.
    repaint(*changed);
}

void ClockLabel::paintEvent(QPaintEvent* event) {
    if (!DrawnByUs()) {
        QLabel::paintEvent(event);
        return;
    }
    Guarded([this, event] {
        if (dirty_ || line_.Text != text())
            LayOut();
        QPainter painter(this);
        // The pen QStyle::drawItemText gives a label's text.
        QStyleOption option;
        option.initFrom(this);
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        // Lines through or under the text as the text engine draws them; the
        // glyph runs would end them a pixel off.
        if (Decorated()) {
            line_.Layout->lineAt(0).draw(&painter, line_.Origin);
            return;
        }
        if (!line_.OneGlyphPerChar) {
            for (const QGlyphRun& run : std::as_const(line_.Runs))
                painter.drawGlyphRun(line_.Origin, run);
            return;
        }
        if (!PaintFromDrawing(painter, event->region()))
            DrawGlyphs(painter, event->region());
    });
}

// Only the glyphs that reach into `area`: Qt loads a blank glyph (a space)
// anew each time it is drawn, and every other costs a blend even where the
// clip hides it.
void ClockLabel::DrawGlyphs(QPainter& painter, const QRegion& area) {
    QGlyphRun run = line_.Runs.front();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    paintGlyphs_.clear();
    paintPositions_.clear();
    for (qsizetype i = 0; i < line_.Reach.size(); ++i) {
        if (line_.Reach[i].isEmpty() || !area.intersects(line_.Reach[i]))
            continue;
        paintGlyphs_.append(glyphs[i]);
        paintPositions_.append(positions[i]);
    }
    run.setRawData(paintGlyphs_.constData(), paintPositions_.constData(), paintGlyphs_.size());
    painter.drawGlyphRun(line_.Origin, run);
}

// Copies `area` from the line's drawing, after drawing its stale part; false
// when the surface is not one the drawing can stand in for pixel for pixel: a
// plain image, whole device pixels from the label's corner, and a solid
// background that Qt fills in full.
bool ClockLabel::PaintFromDrawing(QPainter& painter, const QRegion& area) {
    const QBrush back = palette().brush(backgroundRole());
    if (!autoFillBackground() || back.style() != Qt::SolidPattern || !back.isOpaque())
        return false;
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* surface = engine ? engine->paintDevice() : nullptr;
    if (!surface || surface->devType() != QInternal::Image)
        return false;
    const QImage::Format format = static_cast<const QImage*>(surface)->format();
    const qreal ratio = devicePixelRatioF();
    const QTransform toSurface = painter.deviceTransform();
    const QSizeF pixels = QSizeF(size()) * ratio;
    if (toSurface.type() > QTransform::TxScale || toSurface.m11() != ratio ||
        toSurface.m22() != ratio || toSurface.dx() != std::round(toSurface.dx()) ||
        toSurface.dy() != std::round(toSurface.dy()) ||
        pixels.width() != std::round(pixels.width()) ||
        pixels.height() != std::round(pixels.height()))
        return false;

    const QBrush fore = painter.pen().brush();
    if (line_.Drawn.size() != pixels.toSize() || line_.Drawn.format() != format ||
        line_.Drawn.devicePixelRatio() != ratio || line_.DrawnBack != back ||
        line_.DrawnFore != fore) {
        line_.Drawn = QImage(pixels.toSize(), format);
        if (line_.Drawn.isNull())
            return false;
        line_.Drawn.setDevicePixelRatio(ratio);
        line_.DrawnBack = back;
        line_.DrawnFore = fore;
        line_.Stale = rect();
    }
    if (!line_.Stale.isEmpty()) {
        QPainter drawing(&line_.Drawn);
        drawing.setPen(painter.pen());
        drawing.setClipRegion(line_.Stale);
        for (const QRect& r : line_.Stale)
            drawing.fillRect(r, back);
        DrawGlyphs(drawing, line_.Stale);
        line_.Stale = QRegion();
    }
    for (const QRect& r : area)
        painter.drawImage(QRectF(r), line_.Drawn,
                          QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    return true;
}

void ClockLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        digitsProbed_ = false;
        Forget();
        break;
    case QEvent::ContentsRectChange:
        Forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

// Every line laid out so far was for another font or size.
void ClockLabel::Forget() {
    dirty_ = true;
    line_ = Line{};
    shapes_.clear();
}

void ClockLabel::resizeEvent(QResizeEvent* event) {
    Forget();
    QLabel::resizeEvent(event);
}

} // namespace orv
