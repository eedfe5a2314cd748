#include "ClockLabel.h"

#include "Guard.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QStyleOption>
#include <QTextLayout>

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
    laidOut_ = text();
    layout_ = LayOutLine(laidOut_, font(), this);
    const QTextLine line = layout_->lineAt(0);
    // Centred in the contents as QPainter::drawText centres it (the height
    // unrounded, unlike QTextLine::height()), then cut to the 1/64 pixel steps
    // that it cuts the line's place to (toward zero) before adding the glyph
    // positions; cut after adding, a glyph can land a step off and pick
    // another subpixel rendering.
    const QRectF area = contentsRect();
    const auto step = [](qreal v) { return std::trunc(v * 64) / 64; };
    origin_ = QPointF(step(area.x() + (area.width() - line.horizontalAdvance()) / 2),
                      step(area.y() + (area.height() - line.ascent() - line.descent()) / 2));
    runs_ = layout_->glyphRuns();
    oneGlyphPerChar_ = runs_.size() == 1 && runs_.front().glyphIndexes().size() == laidOut_.size();
    ink_.clear();
    if (oneGlyphPerChar_) {
        const QGlyphRun& run = runs_.front();
        const QRawFont raw = run.rawFont();
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            ink_.append(
                raw.boundingRect(run.glyphIndexes()[i]).translated(origin_ + run.positions()[i]));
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
    if (dirty_ || !oneGlyphPerChar_ || Decorated() || laidOut_ != QLabel::text() ||
        text.size() != laidOut_.size())
        return std::nullopt;
    QList<int> changed;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == laidOut_[i])
            continue;
        if (!IsDigit(text[i]) || !IsDigit(laidOut_[i]))
            return std::nullopt;
        changed.append(i);
    }
    if (!digitsProbed_) {
        digits_ = ProbeDigits();
        digitsProbed_ = true;
    }
    if (!digits_)
        return std::nullopt;
    QList<quint32> glyphs = runs_.front().glyphIndexes();
    for (const int i : changed)
        if (glyphs[i] != digits_->Glyphs[laidOut_[i].unicode() - u'0'])
            return std::nullopt;

    QRegion repaint;
    for (const int i : changed) {
        const int digit = text[i].unicode() - u'0';
        QRectF ink = ink_[i];
        glyphs[i] = digits_->Glyphs[digit];
        ink_[i] = digits_->Ink[digit].translated(origin_ + runs_.front().positions()[i]);
        ink |= ink_[i];
        // A pixel more on each side for antialiasing; the whole height, which
        // costs nothing more to fill.
        const QRect columns = ink.toAlignedRect().adjusted(-1, 0, 1, 0);
        repaint |= QRect(columns.left(), 0, columns.width(), height()) & rect();
    }
    runs_.front().setGlyphIndexes(glyphs);
    laidOut_ = text;
    return repaint;
}

void ClockLabel::setText(const QString& text) {
    if (text == QLabel::text())
        return;
    const std::optional<QRegion> changed = DrawnByUs() ? SwapDigits(text) : std::nullopt;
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
    update(*changed);
}

void ClockLabel::paintEvent(QPaintEvent* event) {
    if (!DrawnByUs()) {
        QLabel::paintEvent(event);
        return;
    }
    Guarded([this, event] {
        if (dirty_ || laidOut_ != text())
            LayOut();
        QPainter painter(this);
        // The pen QStyle::drawItemText gives a label's text.
        QStyleOption option;
        option.initFrom(this);
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        // Lines through or under the text as the text engine draws them; the
        // glyph runs would end them a pixel off.
        if (Decorated()) {
            layout_->lineAt(0).draw(&painter, origin_);
            return;
        }
        if (!oneGlyphPerChar_) {
            for (const QGlyphRun& run : std::as_const(runs_))
                painter.drawGlyphRun(origin_, run);
            return;
        }
        // Only the glyphs that reach into the part to paint: Qt loads a blank
        // glyph (a space) anew each time it is drawn, and every other costs a
        // blend even where the clip hides it.
        const QRegion& area = event->region();
        QGlyphRun run = runs_.front();
        QList<quint32> glyphs;
        QList<QPointF> positions;
        for (qsizetype i = 0; i < ink_.size(); ++i) {
            if (ink_[i].isEmpty() ||
                !area.intersects(ink_[i].toAlignedRect().adjusted(-1, -1, 1, 1)))
                continue;
            glyphs.append(run.glyphIndexes()[i]);
            positions.append(run.positions()[i]);
        }
        run.setRawData(glyphs.constData(), positions.constData(), glyphs.size());
        painter.drawGlyphRun(origin_, run);
    });
}

void ClockLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        digitsProbed_ = false;
        dirty_ = true;
        break;
    case QEvent::ContentsRectChange:
        dirty_ = true;
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void ClockLabel::resizeEvent(QResizeEvent* event) {
    dirty_ = true;
    QLabel::resizeEvent(event);
}

} // namespace orv
