// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The strip's label, the glue between its cells, its line, their composition
// and the presenter that shows a change.

#include "ClockLabel.h"

#include "Desktop.h"
#include "Guard.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QWindow>

#include <algorithm>

namespace orv {

ClockLabel::ClockLabel(QWidget* parent)
    : QLabel(parent), presenter_(std::make_unique<BackingStorePresenter>(Presented())),
      plain_(qEnvironmentVariableIntValue("ORVTIMER_PLAIN_PAINT") == 1) {}

ClockLabel::~ClockLabel() = default;

void ClockLabel::UseDesktop(Desktop& desktop) {
    if (presenter_->ForgetStale())
        update();
    presenter_ = std::make_unique<GlyphSurfacePresenter>(
        Presented(), [&desktop](QWindow& window) { return desktop.MakeGlyphSurface(window); });
}

bool ClockLabel::DrawnByUs() const {
    // What the strip's label is; QLabel draws anything else itself.
    return !plain_ && isEnabled() && !text().isEmpty() && textFormat() == Qt::PlainText &&
           !wordWrap() && alignment() == Qt::AlignCenter && frameWidth() == 0 && margin() == 0 &&
           indent() <= 0 && focusPolicy() == Qt::NoFocus &&
           textInteractionFlags() == Qt::NoTextInteraction && !text().contains(u'&');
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

bool ClockLabel::CellsCurrent() const {
    if (!cells_.Usable() || !CellsWanted() || cells_.Look().Ratio != devicePixelRatioF())
        return false;
    const QPalette& colors = palette();
    return cells_.Look().Fore == colors.brush(foregroundRole()).color().rgba() &&
           cells_.Look().Back == colors.brush(backgroundRole()).color().rgba();
}

LineLook ClockLabel::Look() {
    const QPalette& colors = palette();
    return {.Font = font(),
            .Device = this,
            .Contents = contentsRect(),
            .Ratio = devicePixelRatioF(),
            .Label = DeviceRect(),
            .Fore = colors.brush(foregroundRole()).color().rgba(),
            .Back = colors.brush(backgroundRole()).color().rgba(),
            .Cells = CellsWanted()};
}

void ClockLabel::LayOut() {
    // A new line is painted whole.
    presenter_->ForgetStale();
    line_.LayOut(text(), Look());
}

// The label's device pixels.
QRect ClockLabel::DeviceRect() const {
    return Scaled(QRectF(rect()), devicePixelRatioF()).toAlignedRect();
}

QRegion ClockLabel::LogicalRegion() const {
    const qreal ratio = devicePixelRatioF();
    QRegion region;
    for (const QRect& r : line_.Sent())
        region += ratio == 1 ? r : Scaled(QRectF(r), 1 / ratio).toAlignedRect();
    return region;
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
    const bool inPlace =
        DrawnByUs() && !line_.Dirty() && line_.Current().Text == QLabel::text() && CellsCurrent();
    const qreal ratio = devicePixelRatioF();
    bool swapped = inPlace && line_.SwapDigitsIn(text, ratio, DeviceRect());
    bool whole = false;
    // Another shape laid out before: its glyphs all move, but need no shaping.
    if (!swapped && inPlace && line_.TakeShapedLike(text)) {
        // A line taken back is painted whole.
        presenter_->ForgetStale();
        swapped = line_.SwapDigitsIn(text, ratio, DeviceRect());
        whole = swapped;
        if (!swapped)
            line_.MarkDirty();
    }
    // QLabel::setText would repaint the whole label; the new cells are in place.
    const bool updatesWereOff = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    QLabel::setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, updatesWereOff);
    // A new shape is laid out at once and, drawn from cells, shown like a tick.
    if (!swapped && isVisible() && DrawnByUs()) {
        LayOut();
        whole = !line_.Current().Slots.empty();
    }
    if (whole) {
        line_.ChangedWhole(DeviceRect());
    } else if (!swapped) {
        if (line_.Current().Text != text)
            line_.MarkDirty();
        update();
        return;
    }
    // Shown now: an update() is a posted event, which wakes the event loop
    // through its wake-up pipe and takes it round once more.
    if (!presenter_->Present())
        repaint(LogicalRegion());
}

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

void ClockLabel::paintEvent(QPaintEvent* event) {
    if (!DrawnByUs()) {
        QLabel::paintEvent(event);
        return;
    }
    Guarded([this, event] {
        if (line_.Dirty() || line_.Current().Text != text())
            LayOut();
        if (event->region().contains(rect())) {
            presenter_->ForgetStale();
            presenter_->PaintedWhole();
        } else if (presenter_->ShowsOverWindow()) {
            // What lies over the window goes when the label is painted whole.
            update();
        }
        QPainter painter(this);
        // The pen QStyle::drawItemText gives a label's text.
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        const Line& line = line_.Current();
        // Lines through or under the text as the text engine draws them; the
        // glyph runs would end them a pixel off.
        if (Decorated()) {
            line.Layout->lineAt(0).draw(&painter, line.Origin);
            return;
        }
        if (!line.Slots.empty() && CellsCurrent() &&
            compositor_.ComposeOnto(painter, event->region(), DeviceRect()))
            return;
        line_.SyncRun();
        for (const QGlyphRun& run : std::as_const(line.Runs))
            painter.drawGlyphRun(line.Origin, run);
    });
}

void ClockLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        line_.ForgetDigits();
        cells_.Reset(CellLook{});
        Forget();
        break;
    case QEvent::PaletteChange:
        cells_.Reset(CellLook{});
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
    if (presenter_->ForgetStale())
        update();
    line_.Forget();
}

void ClockLabel::resizeEvent(QResizeEvent* event) {
    Forget();
    QLabel::resizeEvent(event);
}

} // namespace orv
