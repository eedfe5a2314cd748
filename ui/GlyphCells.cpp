// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Glyph cells rendered by Qt alone and checked against what Qt draws.

#include "GlyphCells.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Printable ASCII: every character a clock text can hold next to a digit.
constexpr char16_t FirstNeighbour = 0x20;
constexpr char16_t LastNeighbour = 0x7e;

constexpr int Places = 4;
constexpr qreal OnePlaceAbove = 256;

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

const QString Repertoire = QStringLiteral("0123456789 :/%UG SunMonTueWedThuFriSat ampmAMPM");

qreal Fixed(qreal v) {
    return std::trunc(v * 64) / 64;
}

QRectF Scaled(const QRectF& r, qreal by) {
    return QRectF(r.topLeft() * by, r.size() * by);
}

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

std::optional<DigitGlyphs> ProbeDigits(const QFont& font, QPaintDevice* device) {
    QString probe;
    for (char16_t c = FirstNeighbour; c <= LastNeighbour; ++c) {
        for (char16_t d = u'0'; d <= u'9'; ++d)
            probe.append(QChar(c)).append(QChar(d));
        probe.append(QChar(c));
    }
    const QList<QGlyphRun> runs = LayOutLine(probe, font, device)->glyphRuns();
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

int GlyphCells::PhasesFor(qreal devicePixelSize) {
    return devicePixelSize <= OnePlaceAbove ? Places : 1;
}

void GlyphCells::Reset(const CellLook& look) {
    if (!cells_.empty())
        ++generation_;
    look_ = look;
    checked_ = false;
    complete_ = false;
    usable_ = true;
    left_ = 0;
    right_ = 0;
    cells_.clear();
    index_.clear();
    for (auto& phase : digits_)
        phase.fill(-1);
}

bool GlyphCells::MakeRepertoire(const QRawFont& font, std::span<const quint32> shown) {
    if (complete_)
        return true;
    // Every character a clock text can show, at every place within a pixel,
    // once per font, colours and scale: a figure one digit longer moves every
    // glyph after it to other places, and then needs no cell rendered.
    std::vector<quint32> glyphs(shown.begin(), shown.end());
    const QList<quint32> more = font.glyphIndexesForString(Repertoire);
    glyphs.insert(glyphs.end(), more.begin(), more.end());
    std::sort(glyphs.begin(), glyphs.end());
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
    for (const quint32 glyph : glyphs)
        for (int phase = 0; phase < look_.Phases; ++phase)
            if (CellFor(font, glyph, phase) < 0)
                return false;
    complete_ = true;
    return true;
}

bool GlyphCells::MakeDigits(const QRawFont& font, const DigitGlyphs& digits) {
    for (int phase = 0; phase < look_.Phases; ++phase)
        for (std::size_t d = 0; d < 10; ++d) {
            int& cell = digits_[static_cast<std::size_t>(phase)][d];
            if (cell < 0)
                cell = CellFor(font, digits[d], phase);
            if (cell < 0)
                return false;
        }
    return true;
}

int GlyphCells::CellFor(const QRawFont& font, quint32 glyph, int phase) {
    const quint64 key = (quint64(glyph) << 2) | quint64(phase);
    if (const auto found = index_.constFind(key); found != index_.cend())
        return *found;
    if (!usable_)
        return -1;
    GlyphCell cell;
    if (!Render(font, glyph, phase, cell)) {
        usable_ = false;
        return -1;
    }
    if (!cell.Rows.empty()) {
        left_ = std::min(left_, cell.Box.left());
        right_ = std::max(right_, cell.Box.right() + 1);
    }
    cells_.push_back(std::move(cell));
    const int index = static_cast<int>(cells_.size()) - 1;
    index_.insert(key, index);
    return index;
}

// Renders `glyph` with Qt alone on a transparent image, at the middle of place
// `phase` within its pixel and on the line's baseline, and keeps the pixels it
// covers. False when Qt blends text otherwise than the cells can: the glyph
// drawn on the background then differs from its cell over the background.
bool GlyphCells::Render(const QRawFont& font, quint32 glyph, int phase, GlyphCell& cell) {
    const qreal ratio = look_.Ratio;
    const QRectF ink = font.boundingRect(glyph);
    const QRectF inkOnDevice = Scaled(ink, ratio);
    const QPointF within((phase + 0.5) / look_.Phases, look_.Baseline64 / 64.0);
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
        DrawGlyph(image, ratio, font, glyph, origin, look_.Fore);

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
                if (row[x] != ByteMul(look_.Fore, alpha))
                    return false;
                cell.Cover[k] = static_cast<quint8>(alpha);
                cell.Opaque[k] = Over(row[x], look_.Back);
                if (alpha != 0) {
                    if (from == to)
                        from = static_cast<qint16>(x);
                    to = static_cast<qint16>(x + 1);
                }
            }
        }
        if (!checked_ && !covered.isEmpty()) {
            checked_ = true;
            QImage drawn(width, height, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(look_.Back);
            DrawGlyph(drawn, ratio, font, glyph, origin, look_.Fore);
            for (int y = 0; y < height; ++y) {
                const QRgb* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
                for (int x = 0; x < width; ++x) {
                    const bool inside = covered.contains(x, y);
                    const quint32 want =
                        inside ? cell.Opaque[static_cast<std::size_t>(y - covered.top()) * w +
                                             (x - covered.left())]
                               : look_.Back;
                    if (row[x] != want)
                        return false;
                }
            }
        }
        return true;
    }
    return false;
}

} // namespace orv
