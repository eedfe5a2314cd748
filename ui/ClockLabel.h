// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The strip's label: a QLabel for everything but its drawing (object name,
// font, palette, mouse events, text() for tests and accessibility), which it
// does itself, pixel for pixel as a QLabel would: the line is laid out once per
// font or size, and a new text that only changes digits repaints those alone.

#include <QBrush>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QRegion>
#include <QString>
#include <QTextLayout>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

class ClockLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClockLabel(QWidget* parent = nullptr);

    // Hides QLabel::setText, which would repaint the whole label; through a
    // QLabel pointer the text still shows, only repainted in full.
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Digits that can stand in for each other without moving any glyph.
    struct DigitCells {
        std::array<quint32, 10> Glyphs{};
        std::array<QRectF, 10> Ink; // about the glyph's position
    };

    bool DrawnByUs() const;
    bool Decorated() const;
    void LayOut();
    std::optional<DigitCells> ProbeDigits() const;
    std::optional<QRegion> SwapDigits(const QString& text);

    struct Line {
        QString Text;                        // the text Runs holds the glyphs of
        std::unique_ptr<QTextLayout> Layout; // of Text before any digit was swapped
        QList<QGlyphRun> Runs;
        // The pixels each glyph can touch, antialiasing included, when there
        // is one run and a glyph per char.
        QList<QRect> Reach;
        QPointF Origin;    // where the line starts, as QPainter::drawText puts it
        bool OneGlyphPerChar = false;
        // The label's pixels as last drawn for this line, in the format of
        // the surface they go to, and the colours they were drawn in; Stale is
        // where they do not show Text yet. A figure that flips between two
        // widths (99 and 100) moves every glyph, but the other width's line
        // has its pixels ready here.
        QImage Drawn;
        QBrush DrawnBack, DrawnFore;
        QRegion Stale;
    };

    std::optional<QRegion> SwapDigitsIn(const QString& text);
    bool TakeLineShapedLike(const QString& text);
    void KeepOnlyLastDrawing();
    void DrawGlyphs(QPainter& painter, const QRegion& area);
    bool PaintFromDrawing(QPainter& painter, const QRegion& area);
    void Forget();

    Line line_;
    // Lines laid out before in this font and size for texts of other shapes
    // (a figure that gains a digit and loses it again): taken back, they save
    // shaping the text anew.
    std::vector<Line> shapes_;
    bool dirty_ = true;                // the font, size or text changed otherwise
    std::optional<DigitCells> digits_; // for the font laid out
    bool digitsProbed_ = false;
    // The glyphs of one paint; kept so that a tick allocates nothing.
    QList<quint32> paintGlyphs_;
    QList<QPointF> paintPositions_;
};

} // namespace orv
