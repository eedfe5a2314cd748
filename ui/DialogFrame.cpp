#include "DialogFrame.h"

#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace orv {
namespace {

// The frame the window manager last put around one of our windows. X11 tells
// a window its frame only after mapping it, so a new dialog borrows this one.
QMargins lastFrame;

QMargins KnownFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Centres the window with the frame it has, or else the last one seen.
void Centre(QWidget& window) {
    QMargins frame = KnownFrame(window);
    if (frame.isNull())
        frame = lastFrame;
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QSize outer = window.size().grownBy(frame);
        // A top-level window's position is that of its frame.
        window.move(screen->geometry().center() -
                    QPoint((outer.width() - 1) / 2, (outer.height() - 1) / 2));
    }
}

// Centres the dialog as it is shown, and notes the frame the window manager
// puts around it for the next one. Moving a window again once it is mapped
// lands it off by the frame under some window managers, so the first dialog
// of a run is centred with its client area only.
class ScreenCentring final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& window = static_cast<QWidget&>(*watched);
        if (event->type() == QEvent::Show) {
            Centre(window);
        } else if (window.isVisible()) {
            // The frame may become known with any event after mapping.
            const QMargins frame = KnownFrame(window);
            if (!frame.isNull())
                lastFrame = frame;
        }
        return false;
    }
};

} // namespace

void SetDialogFrame(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowModality(Qt::ApplicationModal);
}

void CentreOnScreen(QWidget& window) {
    Centre(window);
}

void CentreWhenShown(QDialog& dialog) {
    dialog.installEventFilter(new ScreenCentring(&dialog));
}

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

void ClickPanel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = contentsRect();
    if (!text().isEmpty()) {
        // QLabel pins a caption wider than itself to the left edge; a line as
        // wide as the text, centred on the panel, is cut evenly on both sides.
        QRect line(0, 0, std::max(room.width(), fontMetrics().horizontalAdvance(text())),
                   room.height());
        line.moveCenter(room.center());
        painter.setClipRect(room);
        style()->drawItemText(&painter, line, int(alignment()) | Qt::TextSingleLine, palette(),
                              isEnabled(), text(), foregroundRole());
        painter.setClipping(false);
    }
    if (!hasFocus())
        return;
    // A dotted inverted outline reads on any background colour.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(room.adjusted(2, 2, -3, -3));
}

} // namespace orv
