// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The strip's label, which puts its line together from glyph cells and sends
// only the digits that changed.

#include "ClockLabel.h"

#include "GlyphSurface.h"
#include "Guard.h"
#include "PixelBlend.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPlatformSurfaceEvent>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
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

// What the clock's patterns print besides the text shown now: digits, the
// day names, am and pm, the figures' letters.
const QString Repertoire = QStringLiteral("0123456789 :/%UG SunMonTueWedThuFriSat ampmAMPM");

// Qt's glyph cache renders a glyph at one of four places within a pixel, and
// so do the cells; a glyph too large for the cache Qt fills at its exact
// place, and its cell moves an edge by an eighth of a pixel at most. Past
// this size in device pixels a cell takes the middle of its pixel alone: an
// edge moves by half a pixel at most, under a 500th of the glyph, and the
// cells take a quarter of the memory.
constexpr int Places = 4;
constexpr qreal OnePlaceAbove = 256;

QRectF Scaled(const QRectF& r, qreal by) {
    return QRectF(r.topLeft() * by, r.size() * by);
}

// Where Qt puts a glyph on the device: cut toward zero to 1/64 pixel.
qreal Fixed(qreal v) {
    return std::trunc(v * 64) / 64;
}

// The 32-bit image a painter draws on, or nothing for any other surface.
QImage* Image32(QPaintDevice* device) {
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    QImage* image = static_cast<QImage*>(device);
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
    }
}

// One glyph drawn by Qt with its origin at `origin`, in device pixels.
void DrawGlyph(QImage& image, qreal ratio, const QRawFont& font, quint32 glyph, QPointF origin,
               QRgb color) {
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setPen(QPen(QBrush(QColor::fromRgba(color)), painter.pen().widthF()));
    QGlyphRun run;
    run.setRawFont(font);
    const QPointF at = origin / ratio;
    run.setRawData(&glyph, &at, 1);
    painter.drawGlyphRun(QPointF(), run);
}

} // namespace

ClockLabel::ClockLabel(QWidget* parent) : QLabel(parent) {
    ResetCells();
}

ClockLabel::~ClockLabel() {
    DropSurface();
}

bool ClockLabel::DrawnByUs() const {
    // What the strip's label is; QLabel draws anything else itself.
    return isEnabled() && !text().isEmpty() && textFormat() == Qt::PlainText && !wordWrap() &&
           alignment() == Qt::AlignCenter && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
           focusPolicy() == Qt::NoFocus && textInteractionFlags() == Qt::NoTextInteraction &&
           !text().contains(u'&');
}

bool ClockLabel::Decorated() const {
    const QFont& f = font();
    return f.underline() || f.strikeOut() || f.overline();
}

// Cells hold the glyphs over the background: both must be one solid colour,
// and the text engine must draw no lines through or under the text (the glyph
// runs would end them a pixel off).
bool ClockLabel::CellsWanted() const {
    if (Decorated() || !autoFillBackground())
        return false;
    const QPalette& colors = palette();
    const QBrush& back = colors.brush(backgroundRole());
    const QBrush& fore = colors.brush(foregroundRole());
    return back.style() == Qt::SolidPattern && back.isOpaque() &&
           fore.style() == Qt::SolidPattern && fore.isOpaque();
}

// The cells were made for the colours and scale the label has now.
bool ClockLabel::CellsCurrent() const {
    if (!cells_.Usable || !CellsWanted() || cells_.Ratio != devicePixelRatioF())
        return false;
    const QPalette& colors = palette();
    return cells_.Fore == colors.brush(foregroundRole()).color().rgba() &&
           cells_.Back == colors.brush(backgroundRole()).color().rgba();
}

void ClockLabel::ResetCells() {
    if (surface_ && !cells_.Cells.empty())
        surface_->ForgetCells();
    cells_ = CellSet{};
    for (auto& phase : cells_.Digits)
        phase.fill(-1);
}

void ClockLabel::LayOut() {
    // A new line is painted whole.
    ForgetStale();
    if (line_.Layout) {
        std::erase_if(shapes_, [&](const Line& l) { return SameShape(l.Text, line_.Text); });
        if (shapes_.size() == KeptShapes)
            shapes_.erase(shapes_.begin());
        shapes_.push_back(std::move(line_));
    }
    line_ = Line{};
    // Copies of their own: the text shown may be a buffer the next tick writes.
    const QString shown = text();
    line_.Text = QString(shown.constData(), shown.size());
    line_.Layout = LayOutLine(QString(shown.constData(), shown.size()), font(), this);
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
    if (line_.OneGlyphPerChar) {
        const QList<quint32> glyphs = line_.Runs.front().glyphIndexes();
        line_.Glyphs.assign(glyphs.begin(), glyphs.end());
    }
    PlaceCells(line_);
    changed_.reserve(static_cast<std::size_t>(line_.Text.size()) + 1);
    sent_.reserve(static_cast<std::size_t>(line_.Text.size()) + 1);
    placed_.reserve(line_.Slots.size());
    glyphs_.reserve(line_.Slots.size());
    areas_.reserve(static_cast<std::size_t>(line_.Text.size()) + 1);
    dirty_ = false;
}

// Gives each glyph of `line` its cell, after making the cells of the font,
// colours and scale when they are new: a tick never renders one. The line
// keeps no slots when it cannot be drawn from cells.
void ClockLabel::PlaceCells(Line& line) {
    line.Slots.clear();
    if (!line.OneGlyphPerChar || !CellsWanted())
        return;
    const QGlyphRun& run = line.Runs.front();
    const QRawFont font = run.rawFont();
    const QList<QPointF> positions = run.positions();
    if (std::any_of(positions.begin(), positions.end(),
                    [&](const QPointF& p) { return p.y() != positions.front().y(); }))
        return;

    const qreal ratio = devicePixelRatioF();
    const qreal baseline = Fixed(ratio * (line.Origin.y() + positions.front().y()));
    const int baselineY = static_cast<int>(std::floor(baseline));
    const int baseline64 = static_cast<int>(std::lround((baseline - baselineY) * 64));
    const int phases = font.pixelSize() * ratio <= OnePlaceAbove ? Places : 1;
    const QRgb fore = palette().brush(foregroundRole()).color().rgba();
    const QRgb back = palette().brush(backgroundRole()).color().rgba();
    if (cells_.Fore != fore || cells_.Back != back || cells_.Ratio != ratio ||
        cells_.Baseline64 != baseline64 || cells_.Phases != phases) {
        ResetCells();
        // The kept lines' cells are gone with the old ones.
        shapes_.clear();
        cells_.Fore = fore;
        cells_.Back = back;
        cells_.Ratio = ratio;
        cells_.Baseline64 = baseline64;
        cells_.Phases = phases;
    }
    if (!cells_.Usable)
        return;

    // Every character a clock text can show, at every place within a pixel,
    // once per font, colours and scale: a figure one digit longer moves every
    // glyph after it to other places, and then needs no cell rendered.
    if (!cells_.Complete) {
        std::vector<quint32> glyphs = line.Glyphs;
        const QList<quint32> shown = font.glyphIndexesForString(Repertoire);
        glyphs.insert(glyphs.end(), shown.begin(), shown.end());
        std::sort(glyphs.begin(), glyphs.end());
        glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
        for (const quint32 glyph : glyphs)
            for (int phase = 0; phase < phases; ++phase)
                if (CellFor(font, glyph, phase) < 0)
                    return;
        cells_.Complete = true;
    }
    if (!digitsProbed_) {
        digits_ = ProbeDigits();
        digitsProbed_ = true;
    }
    for (int phase = 0; digits_ && phase < phases; ++phase)
        for (std::size_t d = 0; d < 10; ++d) {
            int& cell = cells_.Digits[static_cast<std::size_t>(phase)][d];
            if (cell < 0)
                cell = CellFor(font, (*digits_)[d], phase);
            if (cell < 0)
                return;
        }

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
        slot.Cell = CellFor(font, line.Glyphs[i], slot.Phase);
        if (slot.Cell < 0)
            return;
    }
    line.BaselineY = baselineY;
    line.Slots = std::move(placedSlots);
}

int ClockLabel::CellFor(const QRawFont& font, quint32 glyph, int phase) {
    const quint64 key = (quint64(glyph) << 2) | quint64(phase);
    if (const auto found = cells_.Index.constFind(key); found != cells_.Index.cend())
        return *found;
    Cell cell;
    if (!RenderCell(font, glyph, phase, cell)) {
        cells_.Usable = false;
        return -1;
    }
    if (!cell.Rows.empty()) {
        cells_.Left = std::min(cells_.Left, cell.Box.left());
        cells_.Right = std::max(cells_.Right, cell.Box.right() + 1);
    }
    cells_.Cells.push_back(std::move(cell));
    const int index = static_cast<int>(cells_.Cells.size()) - 1;
    cells_.Index.insert(key, index);
    return index;
}

// Renders `glyph` with Qt alone on a transparent image, at the middle of place
// `phase` within its pixel and on the line's baseline, and keeps the pixels it
// covers. False when Qt blends text otherwise than the cells can: the glyph
// drawn on the background then differs from its cell over the background.
bool ClockLabel::RenderCell(const QRawFont& font, quint32 glyph, int phase, Cell& cell) {
    const qreal ratio = cells_.Ratio;
    const QRectF ink = font.boundingRect(glyph);
    const QRectF inkOnDevice = Scaled(ink, ratio);
    const QPointF within((phase + 0.5) / cells_.Phases, cells_.Baseline64 / 64.0);
    // A margin for antialiasing and emboldening, grown while the ink reaches
    // the image's edge.
    for (int pad = 4; pad <= 256; pad *= 2) {
        // Image pixel (0, 0) is (left, top) from the pixel that holds the origin.
        const int left = static_cast<int>(std::floor(inkOnDevice.left())) - pad;
        const int top = static_cast<int>(std::floor(inkOnDevice.top())) - pad;
        const int width = static_cast<int>(std::ceil(inkOnDevice.right())) + pad + 1 - left;
        const int height = static_cast<int>(std::ceil(inkOnDevice.bottom())) + pad + 1 - top;
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        image.fill(0);
        const QPointF origin = QPointF(-left, -top) + within;
        DrawGlyph(image, ratio, font, glyph, origin, cells_.Fore);

        // The box of the pixels the glyph covers.
        int firstX = width;
        int lastX = -1;
        int firstY = height;
        int lastY = -1;
        for (int y = 0; y < height; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            int x = 0;
            while (x < width && qAlpha(row[x]) == 0)
                ++x;
            if (x == width)
                continue;
            int last = width - 1;
            while (qAlpha(row[last]) == 0)
                --last;
            firstX = std::min(firstX, x);
            lastX = std::max(lastX, last);
            firstY = std::min(firstY, y);
            lastY = y;
        }
        const QRect covered =
            lastX < 0 ? QRect() : QRect(QPoint(firstX, firstY), QPoint(lastX, lastY));
        if (!covered.isEmpty() && (covered.left() == 0 || covered.top() == 0 ||
                                   covered.right() == width - 1 || covered.bottom() == height - 1))
            continue;

        cell.Box = covered.translated(left, top);
        const int w = covered.width();
        const auto area = static_cast<std::size_t>(w) * static_cast<std::size_t>(covered.height());
        cell.Opaque.resize(area);
        cell.Cover.resize(area);
        cell.Rows.assign(static_cast<std::size_t>(covered.height()), {0, 0});
        for (int y = 0; y < covered.height(); ++y) {
            const QRgb* row =
                reinterpret_cast<const QRgb*>(image.constScanLine(covered.top() + y)) +
                covered.left();
            auto& [from, to] = cell.Rows[static_cast<std::size_t>(y)];
            for (int x = 0; x < w; ++x) {
                const std::size_t k = static_cast<std::size_t>(y) * w + x;
                const quint32 alpha = qAlpha(row[x]);
                // Cover alone must give the pixel back for a blend over a neighbour.
                if (row[x] != ByteMul(cells_.Fore, alpha))
                    return false;
                cell.Cover[k] = static_cast<quint8>(alpha);
                cell.Opaque[k] = Over(row[x], cells_.Back);
                if (alpha != 0) {
                    if (from == to)
                        from = static_cast<qint16>(x);
                    to = static_cast<qint16>(x + 1);
                }
            }
        }
        if (!cells_.Checked && !covered.isEmpty()) {
            cells_.Checked = true;
            QImage drawn(width, height, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(cells_.Back);
            DrawGlyph(drawn, ratio, font, glyph, origin, cells_.Fore);
            for (int y = 0; y < height; ++y) {
                const QRgb* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
                for (int x = 0; x < width; ++x) {
                    const bool inside = covered.contains(x, y);
                    const quint32 want =
                        inside ? cell.Opaque[static_cast<std::size_t>(y - covered.top()) * w +
                                             (x - covered.left())]
                               : cells_.Back;
                    if (row[x] != want)
                        return false;
                }
            }
        }
        return true;
    }
    return false;
}

// Lays out every digit between each pair of equal neighbours. The digits can
// be swapped in place when each has one glyph whatever stands beside it, and
// neither it nor the glyph after it moves with the digit chosen (no kerning
// with a neighbour, one advance for all ten).
std::optional<ClockLabel::DigitGlyphs> ClockLabel::ProbeDigits() const {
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

    DigitGlyphs digits{};
    constexpr int group = 21; // c 0 c 1 ... c 9 c
    for (int g = 0; g * group < probe.size(); ++g) {
        const int base = g * group;
        const qreal digitAt = at[base + 1].x() - at[base].x();
        const qreal nextAt = at[base + 2].x() - at[base].x();
        for (int d = 0; d < 10; ++d) {
            const int k = base + 2 * d + 1;
            if (g == 0)
                digits[static_cast<std::size_t>(d)] = glyphs[k];
            if (glyphs[k] != digits[static_cast<std::size_t>(d)] ||
                at[k].x() - at[k - 1].x() != digitAt || at[k + 1].x() - at[k - 1].x() != nextAt ||
                at[k].y() != at[k - 1].y())
                return std::nullopt;
        }
    }
    return digits;
}

// The label's device pixels.
QRect ClockLabel::DeviceRect() const {
    return Scaled(QRectF(rect()), devicePixelRatioF()).toAlignedRect();
}

// `device` grown to whole logical pixels, which is what a repaint or a flush
// of it touches.
QRect ClockLabel::Aligned(const QRect& device) const {
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1)
        return device & DeviceRect();
    const QRect logical = Scaled(QRectF(device), 1 / ratio).toAlignedRect();
    return Scaled(QRectF(logical), ratio).toAlignedRect() & DeviceRect();
}

QRegion ClockLabel::LogicalRegion() const {
    const qreal ratio = devicePixelRatioF();
    QRegion region;
    for (const QRect& r : sent_)
        region += ratio == 1 ? r : Scaled(QRectF(r), 1 / ratio).toAlignedRect();
    return region;
}

// Puts `text` in place of the laid-out text's digits; changed_ gets the device
// rectangles that the old digits' and the new ones' cells touch. False, and
// nothing changed, when the line is not drawn from cells or more than digits
// change.
bool ClockLabel::SwapDigitsIn(const QString& text) {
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
            cells_.Digits[static_cast<std::size_t>(line_.Slots[at].Phase)]
                         [text[i].unicode() - u'0'] < 0)
            return false;
    }

    changed_.clear();
    const auto placed = [&](int cell, const Slot& slot) {
        return cells_.Cells[static_cast<std::size_t>(cell)].Box.translated(slot.X, line_.BaselineY);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == line_.Text[i])
            continue;
        const auto at = static_cast<std::size_t>(i);
        const auto digit = static_cast<std::size_t>(text[i].unicode() - u'0');
        Slot& slot = line_.Slots[at];
        const int cell = cells_.Digits[static_cast<std::size_t>(slot.Phase)][digit];
        const QRect touched = Aligned(placed(slot.Cell, slot) | placed(cell, slot));
        if (!touched.isEmpty())
            changed_.push_back({touched, slot.Cell, cell, static_cast<int>(i)});
        slot.Cell = cell;
        line_.Glyphs[at] = digits[digit];
        line_.Text[i] = text[i];
    }
    // One rectangle for digits whose areas touch (the two of a figure, or
    // digits whose slanted glyphs reach into each other's columns).
    sent_.clear();
    for (const Change& change : changed_) {
        if (!sent_.empty() && sent_.back().adjusted(0, 0, 1, 0).intersects(change.Area))
            sent_.back() |= change.Area;
        else
            sent_.push_back(change.Area);
    }
    line_.RunStale = true;
    return true;
}

// Puts the kept line of `text`'s shape in place of the current one, which is
// kept in turn; false when there is none.
bool ClockLabel::TakeLineShapedLike(const QString& text) {
    const auto kept = std::find_if(shapes_.begin(), shapes_.end(),
                                   [&](const Line& l) { return SameShape(l.Text, text); });
    if (kept == shapes_.end())
        return false;
    // A line taken back is painted whole.
    ForgetStale();
    std::swap(line_, *kept);
    // The line just left is the one likeliest to come back.
    std::rotate(kept, kept + 1, shapes_.end());
    return true;
}

void ClockLabel::setText(const QString& text) {
    if (text == QLabel::text())
        return;
    Show(text);
}

void ClockLabel::SetLatin1Text(std::string_view text) {
    const QLatin1StringView latin1(text.data(), static_cast<qsizetype>(text.size()));
    if (QLabel::text() == latin1)
        return;
    QString& buffer = latin1_[nextLatin1_];
    nextLatin1_ ^= 1;
    // Written in place unless someone else holds a copy of it.
    if (!buffer.isDetached())
        buffer = QString();
    buffer.resize(latin1.size());
    QChar* out = buffer.data();
    for (qsizetype i = 0; i < latin1.size(); ++i)
        out[i] = QChar(static_cast<uchar>(text[static_cast<std::size_t>(i)]));
    Show(buffer);
}

void ClockLabel::Show(const QString& text) {
    const bool inPlace = DrawnByUs() && !dirty_ && line_.Text == QLabel::text() && CellsCurrent();
    bool swapped = inPlace && SwapDigitsIn(text);
    bool whole = false;
    // Another shape laid out before: its glyphs all move, but need no shaping.
    if (!swapped && inPlace && TakeLineShapedLike(text)) {
        swapped = SwapDigitsIn(text);
        whole = swapped;
        dirty_ = !swapped;
    }
    // QLabel::setText would repaint the whole label; the new cells are in place.
    const bool updatesWereOff = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    QLabel::setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, updatesWereOff);
    // A new shape is laid out at once and, drawn from cells, shown like a tick.
    if (!swapped && isVisible() && DrawnByUs()) {
        LayOut();
        whole = !line_.Slots.empty();
    }
    if (whole) {
        changed_.clear();
        changed_.push_back({DeviceRect()});
        sent_.clear();
        sent_.push_back(DeviceRect());
    } else if (!swapped) {
        dirty_ = dirty_ || line_.Text != text;
        update();
        return;
    }
    // Shown now: an update() is a posted event, which wakes the event loop
    // through its wake-up pipe and takes it round once more.
    if (!Present())
        repaint(LogicalRegion());
}

// Where the label lies on its window (in the window's logical pixels), when
// it lies there plainly: shown, whole within each parent, with no widget of
// its own and no sibling stacked over it, and on whole device pixels.
std::optional<QPoint> ClockLabel::PlaceOnWindow() const {
    const QWindow* handle = window()->windowHandle();
    if (!isVisible() || !updatesEnabled() || graphicsEffect() || !handle || !handle->isExposed() ||
        !backingStore())
        return std::nullopt;
    for (const QObject* child : children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible())
            return std::nullopt;
    QRect area = rect();
    for (const QWidget* w = this; !w->isWindow(); w = w->parentWidget()) {
        area.translate(w->pos());
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(area))
            return std::nullopt;
        const QObjectList& siblings = parent->children();
        for (auto s = std::find(siblings.begin(), siblings.end(), w) + 1; s < siblings.end(); ++s) {
            if (!(*s)->isWidgetType())
                continue;
            const auto* sibling = static_cast<const QWidget*>(*s);
            if (!sibling->isWindow() && sibling->isVisible() &&
                sibling->geometry().intersects(area))
                return std::nullopt;
        }
    }
    const QPointF onDevice = QPointF(area.topLeft()) * devicePixelRatioF();
    if (onDevice != QPointF(onDevice.toPoint()))
        return std::nullopt;
    return area.topLeft();
}

// Shows the last change at once: drawn by the window system from the cells it
// keeps when it can, otherwise written into the window's backing store and
// flushed, as a repaint would but without its painter and paint event. False
// when the label is not plainly on a shown window.
bool ClockLabel::Present() {
    if (changed_.empty())
        return true;
    const std::optional<QPoint> at = PlaceOnWindow();
    if (!at)
        return false;
    const bool whole = changed_.front().Slot < 0;
    if (DrawOnSurface(*at))
        return true;
    if (whole) {
        ForgetStale();
    } else {
        // What the window system drew before is not in the backing store
        // yet, and a change written there keeps the pixels around it.
        BringBackingStoreUp();
    }
    return WriteBackingStore(*at, changed_, true);
}

// The whole label is painted anew: nothing the window system drew is missing.
void ClockLabel::ForgetStale() {
    for (Slot& slot : line_.Slots)
        slot.Stale = QRect();
    stale_ = false;
    staleWhole_ = false;
}

// Composes `changes` into the window's backing store, the label's corner at
// `at`, and tells Qt that those pixels changed; with `flush`, sends them too.
// Without it Qt sends them with whatever it flushes next (an uncovered part of
// the window). False when the backing store is no plain 32-bit image.
bool ClockLabel::WriteBackingStore(QPoint at, std::span<const Change> changes, bool flush) {
    QWindow* handle = window()->windowHandle();
    QBackingStore* store = backingStore();
    const qreal ratio = devicePixelRatioF();
    QRegion region;
    for (const Change& change : changes)
        region += ratio == 1 ? change.Area : Scaled(QRectF(change.Area), 1 / ratio).toAlignedRect();
    region.translate(at);
    store->beginPaint(region);
    QImage* image = Image32(store->paintDevice());
    const QRect label = DeviceRect();
    const QPoint atOnDevice = (QPointF(at) * ratio).toPoint();
    const bool fits = image && image->devicePixelRatio() == ratio &&
                      image->rect().contains(label.translated(atOnDevice));
    // A surface with an alpha channel is cleared where it is painted.
    const bool onlyChanged = flush && !handle->format().hasAlpha();
    if (fits)
        for (const Change& change : changes)
            Compose(*image, atOnDevice, label, change, onlyChanged);
    store->endPaint();
    if (fits && flush)
        store->flush(region, handle);
    return fits;
}

// Draws the last digit swaps with the window system's glyph surface, made for
// the window the first time; the cells it does not hold yet go to it first.
// The backing store stays behind until the window is next uncovered.
bool ClockLabel::DrawOnSurface(QPoint at) {
    QWindow* handle = window()->windowHandle();
    if (surfaceWindow_ != handle || surfaceId_ != handle->winId()) {
        DropSurface();
        surfaceWindow_ = handle;
        surfaceId_ = handle->winId();
        surface_ = MakeGlyphSurface(*handle);
        if (surface_) {
            handle->installEventFilter(this);
            // All at once, the digits' included, so that no tick waits for one.
            for (Cell& cell : cells_.Cells)
                cell.OnSurface =
                    cell.Rows.empty()
                        ? -1
                        : surface_->AddCell(cell.Cover.data(), cell.Box.size(), cell.Box.width());
        }
    }
    if (!surface_ || !CellsCurrent())
        return false;
    const QPoint atOnDevice = (QPointF(at) * cells_.Ratio).toPoint();
    const QRect label = DeviceRect();
    glyphs_.clear();
    int last = -1;
    for (const Change& change : changed_) {
        PlaceAround(change, change.Area & label);
        for (const Placed& p : placed_) {
            if (p.Slot <= last)
                continue;
            Cell& cell = cells_.Cells[static_cast<std::size_t>(
                line_.Slots[static_cast<std::size_t>(p.Slot)].Cell)];
            if (cell.OnSurface < 0)
                cell.OnSurface = surface_->AddCell(cell.Cover.data(), cell.Box.size(), p.Width);
            if (cell.OnSurface < 0)
                return false;
            glyphs_.push_back({cell.OnSurface, QPoint(p.Left, p.Top) + atOnDevice});
            last = p.Slot;
        }
    }
    areas_.clear();
    for (const QRect& r : sent_)
        areas_.push_back(r.translated(atOnDevice));
    if (!surface_->Paint(areas_, cells_.Back, cells_.Fore, glyphs_))
        return false;
    for (const Change& change : changed_) {
        if (change.Slot < 0)
            staleWhole_ = true;
        else
            line_.Slots[static_cast<std::size_t>(change.Slot)].Stale |= change.Area;
    }
    stale_ = true;
    return true;
}

// Writes what the window system drew from its cells into the backing store
// too, before Qt shows any of it again; where it cannot, the label repaints.
void ClockLabel::BringBackingStoreUp() {
    if (!stale_)
        return;
    std::vector<Change> stale;
    if (staleWhole_)
        stale.push_back({DeviceRect()});
    for (const Slot& slot : line_.Slots)
        if (!staleWhole_ && !slot.Stale.isEmpty())
            stale.push_back({slot.Stale});
    ForgetStale();
    const std::optional<QPoint> at = PlaceOnWindow();
    if (stale.empty() || (at && WriteBackingStore(*at, stale, false)))
        return;
    const qreal ratio = devicePixelRatioF();
    for (const Change& change : stale)
        update(Scaled(QRectF(change.Area), 1 / ratio).toAlignedRect());
}

void ClockLabel::DropSurface() {
    if (surfaceWindow_)
        surfaceWindow_->removeEventFilter(this);
    surface_.reset();
    surfaceWindow_ = nullptr;
    surfaceId_ = 0;
}

bool ClockLabel::eventFilter(QObject* watched, QEvent* event) {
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
    return QLabel::eventFilter(watched, event);
}

// Composes `area` from the cells when the painter draws on a plain 32-bit
// image, whole device pixels from the label's corner; false otherwise.
bool ClockLabel::ComposeOnto(QPainter& painter, const QRegion& area) {
    if (line_.Slots.empty() || !CellsCurrent())
        return false;
    const QPaintEngine* engine = painter.paintEngine();
    QImage* image = Image32(engine ? engine->paintDevice() : nullptr);
    if (!image)
        return false;
    const qreal ratio = cells_.Ratio;
    const QTransform toSurface = painter.deviceTransform();
    if (toSurface.type() > QTransform::TxScale || toSurface.m11() != ratio ||
        toSurface.m22() != ratio || toSurface.dx() != std::round(toSurface.dx()) ||
        toSurface.dy() != std::round(toSurface.dy()))
        return false;
    const QPoint at(static_cast<int>(toSurface.dx()), static_cast<int>(toSurface.dy()));
    const QRect label = DeviceRect();
    for (const QRect& r : area)
        Compose(*image, at, label, {Aligned(Scaled(QRectF(r), ratio).toAlignedRect())}, false);
    return true;
}

// placed_ gets the cells whose boxes reach into `target`, in the line's
// order: for a swapped digit only its neighbours can, for anything else any
// glyph.
void ClockLabel::PlaceAround(const Change& change, const QRect& target) {
    placed_.clear();
    const auto place = [&](const Slot& slot, int index) {
        const Cell& cell = cells_.Cells[static_cast<std::size_t>(slot.Cell)];
        const int left = slot.X + cell.Box.left();
        const int top = line_.BaselineY + cell.Box.top();
        const int width = cell.Box.width();
        const int height = static_cast<int>(cell.Rows.size());
        if (height == 0 || left > target.right() || left + width <= target.left() ||
            top > target.bottom() || top + height <= target.top())
            return;
        placed_.push_back({cell.Rows.data(), cell.Opaque.data(), cell.Cover.data(), left, top,
                           width, height, index});
    };
    const int count = static_cast<int>(line_.Slots.size());
    if (change.Slot < 0) {
        for (int k = 0; k < count; ++k)
            place(line_.Slots[static_cast<std::size_t>(k)], k);
        return;
    }
    int first = change.Slot;
    while (first > 0 &&
           line_.Slots[static_cast<std::size_t>(first - 1)].X + cells_.Right > target.left())
        --first;
    for (int k = first; k < count; ++k) {
        const Slot& slot = line_.Slots[static_cast<std::size_t>(k)];
        if (k > change.Slot && slot.X + cells_.Left > target.right())
            break;
        place(slot, k);
    }
}

// Puts the change's area of the label together in `image`, where the label's
// corner (of device rectangle `label`) lies at `at`: the background, each
// glyph's cell copied where it alone has ink, and blended, in the line's
// order, where glyphs share a pixel, as Qt draws one glyph after the other.
// With `onlyChanged`, each row only where the change's old or new cell covers
// it: the rest of the area holds what it showed.
void ClockLabel::Compose(QImage& image, QPoint at, const QRect& label, const Change& change,
                         bool onlyChanged) {
    const QRect target = change.Area & label & image.rect().translated(-at);
    if (target.isEmpty())
        return;
    PlaceAround(change, target);
    // The old and new cells of a swapped digit, placed.
    std::array<Placed, 2> swapped{};
    const bool limited = onlyChanged && change.Slot >= 0;
    if (limited) {
        const Slot& slot = line_.Slots[static_cast<std::size_t>(change.Slot)];
        for (std::size_t k = 0; k < 2; ++k) {
            const Cell& cell =
                cells_.Cells[static_cast<std::size_t>(k == 0 ? change.Was : change.Now)];
            swapped[k] = {cell.Rows.data(),
                          nullptr,
                          nullptr,
                          slot.X + cell.Box.left(),
                          line_.BaselineY + cell.Box.top(),
                          0,
                          static_cast<int>(cell.Rows.size()),
                          change.Slot};
        }
    }
    const quint32 back = cells_.Back;
    const quint32 fore = cells_.Fore;
    // The painter's own pixels, or the backing store's: no copy to detach.
    uchar* const bits = const_cast<uchar*>(image.constBits());
    const qsizetype stride = image.bytesPerLine();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        int left = target.left();
        int right = target.right() + 1;
        if (limited) {
            int first = right;
            int last = left;
            for (const Placed& p : swapped) {
                const int cy = y - p.Top;
                if (static_cast<unsigned>(cy) >= static_cast<unsigned>(p.Height))
                    continue;
                const auto [from, to] = p.Rows[cy];
                if (from < to) {
                    first = std::min(first, p.Left + from);
                    last = std::max(last, p.Left + to);
                }
            }
            left = std::max(left, first);
            right = std::min(right, last);
            if (left >= right)
                continue;
        }
        quint32* const row = reinterpret_cast<quint32*>(bits + (y + at.y()) * stride) + at.x();
        int x = left; // what lies left of it is done
        for (const Placed& p : placed_) {
            const int cy = y - p.Top;
            if (static_cast<unsigned>(cy) >= static_cast<unsigned>(p.Height))
                continue;
            const auto [from, to] = p.Rows[cy];
            const int begin = std::max(p.Left + from, left);
            const int end = std::min(p.Left + to, right);
            if (begin >= end)
                continue;
            // Index of device column c in this row of the cell: base + c.
            const qsizetype base = qsizetype(cy) * p.Width - p.Left;
            if (begin > x) {
                std::fill(row + x, row + begin, back);
                x = begin;
            }
            for (int c = begin; c < std::min(x, end); ++c) {
                const quint32 cover = p.Cover[base + c];
                if (cover != 0)
                    row[c] = Over(ByteMul(fore, cover), row[c]);
            }
            if (end > x) {
                std::copy(p.Opaque + base + x, p.Opaque + base + end, row + x);
                x = end;
            }
        }
        if (x < right)
            std::fill(row + x, row + right, back);
    }
}

// The glyph runs follow the swaps when something draws them.
void ClockLabel::SyncRun() {
    if (!line_.RunStale || !line_.OneGlyphPerChar)
        return;
    line_.Runs.front().setGlyphIndexes(QList<quint32>(line_.Glyphs.begin(), line_.Glyphs.end()));
    line_.RunStale = false;
}

void ClockLabel::paintEvent(QPaintEvent* event) {
    if (!DrawnByUs()) {
        QLabel::paintEvent(event);
        return;
    }
    Guarded([this, event] {
        if (dirty_ || line_.Text != text())
            LayOut();
        if (event->region().contains(rect())) {
            ForgetStale();
            if (surface_)
                surface_->Withdraw();
        } else if (surface_ && surface_->DrawsOverWindow()) {
            // What lies over the window goes when the label is painted whole.
            update();
        }
        QPainter painter(this);
        // The pen QStyle::drawItemText gives a label's text.
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        // Lines through or under the text as the text engine draws them; the
        // glyph runs would end them a pixel off.
        if (Decorated()) {
            line_.Layout->lineAt(0).draw(&painter, line_.Origin);
            return;
        }
        if (ComposeOnto(painter, event->region()))
            return;
        SyncRun();
        for (const QGlyphRun& run : std::as_const(line_.Runs))
            painter.drawGlyphRun(line_.Origin, run);
    });
}

void ClockLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        digitsProbed_ = false;
        ResetCells();
        Forget();
        break;
    case QEvent::PaletteChange:
        ResetCells();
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

// Every line laid out so far was for another font, size or colour.
void ClockLabel::Forget() {
    // What the window system drew goes with the line: paint it all anew.
    if (stale_)
        update();
    ForgetStale();
    dirty_ = true;
    line_ = Line{};
    shapes_.clear();
}

void ClockLabel::resizeEvent(QResizeEvent* event) {
    Forget();
    QLabel::resizeEvent(event);
}

} // namespace orv
