// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The strip's label: a QLabel for everything but its drawing (object name,
// font, palette, mouse events, text() for tests and accessibility), which it
// does itself. Each glyph is rendered once per font, colours and scale into a
// cell, at the place within a pixel where the line puts it, and the line is
// put together from the cells as a QLabel draws it. A new text that only
// changes digits is shown at once, with no paint event, no painter and no
// allocation: where the window system keeps glyphs (X11), it draws the new
// digits from the cells handed to it once; elsewhere the label copies the
// cells into the window's backing store and sends those pixels alone.

#include "GlyphSurface.h"

#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QRawFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTextLayout>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class QImage;
class QPainter;
class QWindow;

namespace orv {

class ClockLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClockLabel(QWidget* parent = nullptr);
    ~ClockLabel() override;

    // Hides QLabel::setText, which would repaint the whole label; through a
    // QLabel pointer the text still shows, only repainted in full.
    void setText(const QString& text);
    // The same for an 8-bit text, copied into one of two buffers the label
    // keeps: a text shown once a tick costs no allocation.
    void SetLatin1Text(std::string_view text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One glyph at one place within a pixel: its ink's box about the pixel
    // that holds the glyph's origin, the box's pixels over the background and
    // the glyph's coverage, and each row's first and last covered column.
    struct Cell {
        QRect Box;
        std::vector<quint32> Opaque;
        std::vector<quint8> Cover;
        std::vector<std::pair<qint16, qint16>> Rows; // [left, right) in Box's columns
        int OnSurface = -1; // its number on the glyph surface, once handed over
    };

    // The cells of the font, colours, scale and baseline laid out last.
    struct CellSet {
        QRgb Fore = 0;
        QRgb Back = 0;
        qreal Ratio = 0;
        int Baseline64 = -1; // the baseline below its device pixel row, in 1/64
        int Phases = 1;      // places within a pixel that a glyph can take
        bool Checked = false;
        bool Complete = false; // every character the clock can show, every place
        bool Usable = true;    // false where Qt blends text otherwise than the cells do
        // How far any cell reaches left and right of its origin's pixel.
        int Left = 0;
        int Right = 0;
        std::vector<Cell> Cells;
        QHash<quint64, int> Index;                   // glyph and phase -> Cells
        std::array<std::array<int, 10>, 4> Digits{}; // phase, digit -> Cells, -1 before made
    };

    // The glyphs of the ten digits, when they can stand in for each other
    // without moving any glyph.
    using DigitGlyphs = std::array<quint32, 10>;

    struct Slot {
        int X = 0; // device column of the pixel that holds the glyph's origin
        int Phase = 0;
        int Cell = -1;
        // Device pixels the window system drew but the backing store lacks.
        QRect Stale;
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
    struct Change {
        QRect Area; // device pixels, whole logical pixels
        int Was = -1;
        int Now = -1;
        int Slot = -1;
    };

    // A cell where one composition puts it.
    struct Placed {
        const std::pair<qint16, qint16>* Rows = nullptr;
        const quint32* Opaque = nullptr;
        const quint8* Cover = nullptr;
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        int Slot = -1;
    };

    void Show(const QString& text);
    bool DrawnByUs() const;
    bool Decorated() const;
    bool CellsWanted() const;
    bool CellsCurrent() const;
    void LayOut();
    void PlaceCells(Line& line);
    void ResetCells();
    int CellFor(const QRawFont& font, quint32 glyph, int phase);
    bool RenderCell(const QRawFont& font, quint32 glyph, int phase, Cell& cell);
    std::optional<DigitGlyphs> ProbeDigits() const;
    bool SwapDigitsIn(const QString& text);
    bool TakeLineShapedLike(const QString& text);
    QRect DeviceRect() const;
    QRect Aligned(const QRect& device) const;
    QRegion LogicalRegion() const;
    std::optional<QPoint> PlaceOnWindow() const;
    bool Present();
    bool WriteBackingStore(QPoint at, std::span<const Change> changes, bool flush);
    bool DrawOnSurface(QPoint at);
    void BringBackingStoreUp();
    void ForgetStale();
    void DropSurface();
    bool ComposeOnto(QPainter& painter, const QRegion& area);
    void PlaceAround(const Change& change, const QRect& target);
    void Compose(QImage& image, QPoint at, const QRect& label, const Change& change,
                 bool onlyChanged);
    void SyncRun();
    void Forget();

    Line line_;
    // Lines laid out before in this font and size for texts of other shapes
    // (a figure that gains a digit and loses it again): taken back, they save
    // shaping the text anew.
    std::vector<Line> shapes_;
    bool dirty_ = true;                 // the font, size or text changed otherwise
    std::optional<DigitGlyphs> digits_; // for the font laid out
    bool digitsProbed_ = false;
    CellSet cells_;
    // Kept from tick to tick, so that a tick allocates nothing: what the last
    // change touched, the cells one composition puts together, and the two
    // texts the tick writes by turns (QLabel keeps a reference to the one it
    // shows).
    std::vector<Change> changed_;
    std::vector<QRect> sent_; // device pixels shown for changed_
    std::vector<Placed> placed_;
    std::array<QString, 2> latin1_;
    std::size_t nextLatin1_ = 0;
    // The window system's own cells, on the native window they were made for.
    std::unique_ptr<GlyphSurface> surface_;
    QPointer<QWindow> surfaceWindow_;
    WId surfaceId_ = 0;
    std::vector<GlyphSurface::Glyph> glyphs_; // one paint's, kept
    std::vector<QRect> areas_;
    bool stale_ = false;      // some slot's Stale is not empty, or:
    bool staleWhole_ = false; // the backing store lacks the whole line
};

} // namespace orv
