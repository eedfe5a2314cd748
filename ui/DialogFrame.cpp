// The dialogs' shared frame, centring, clickable panel and palette setter.

#include "DialogFrame.h"

#include "DesktopHints.h"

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

// Where the top left corner of the window's frame goes for the frame to be
// centred on the screen that holds the mouse pointer.
QPoint CentredFrameCorner(const QWidget& window, QMargins frame) {
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return window.pos();
    const QSize outer = window.size().grownBy(frame);
    return screen->geometry().center() - QPoint((outer.width() - 1) / 2, (outer.height() - 1) / 2);
}

QMargins AssumedFrame(const QWidget& window) {
    const QMargins frame = KnownFrame(window);
    return frame.isNull() ? lastFrame : frame;
}

// Centres the dialog as it is shown, with the frame the window manager last
// drew; when the first frame of a run turns out to differ, centres it again.
class ScreenCentring final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& window = static_cast<QWidget&>(*watched);
        if (event->type() == QEvent::Show) {
            assumed_ = AssumedFrame(window);
            // A top-level widget's position is that of its frame.
            window.move(CentredFrameCorner(window, assumed_));
            return false;
        }
        if (!window.isVisible())
            return false;
        // The frame may become known with any event after mapping.
        const QMargins frame = KnownFrame(window);
        if (frame.isNull() || frame == assumed_)
            return false;
        lastFrame = assumed_ = frame;
        // Deferred until the window manager's placement has reached Qt. The
        // window keeps the frame-corner gravity of its first placement, so
        // the corner asked for is that of the frame; moving the widget would
        // add the frame a second time.
        QMetaObject::invokeMethod(
            this,
            [&window, frame] {
                if (QWindow* handle = window.windowHandle())
                    handle->setPosition(CentredFrameCorner(window, frame));
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QMargins assumed_;
};

} // namespace

void SetDialogFrame(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    MakeStripDialog(dialog);
}

void CentreOnScreen(QDialog& dialog) {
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
