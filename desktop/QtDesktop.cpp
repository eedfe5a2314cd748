// The monitors, the strip's place and stacking, and the dialogs, through Qt.

#include "QtDesktop.h"

#include "Guard.h"
#include "Logging.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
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

// QWidget::destroy is protected, yet only a new native window takes a new
// stacking flag before it is mapped.
struct NativeWindow : QWidget {
    static void Drop(QWidget& widget) { (widget.*&NativeWindow::destroy)(true, true); }
};

} // namespace

MonitorLayout QtDesktop::Monitors() const {
    MonitorLayout layout;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect g = screen->geometry();
        layout.Monitors.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    layout.Primary = std::max<int>(0, screens.indexOf(QGuiApplication::primaryScreen()));
    return layout;
}

void QtDesktop::WatchMonitors(QObject* context, std::function<void()> onChange) {
    onChange = [changed = std::move(onChange)] { Guarded(changed); };
    auto watch = [context, onChange](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, context, onChange);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, context, [watch, onChange](QScreen* s) {
        watch(s);
        onChange();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, context, onChange);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, context, onChange);
}

void QtDesktop::MakeStrip(QWidget& strip) {
    strip_ = &strip;
    strip.setAttribute(Qt::WA_ShowWithoutActivating);
}

void QtDesktop::PlaceStrip(QWidget& strip, QPoint topLeft, bool) {
    strip.move(topLeft);
}

void QtDesktop::SetStayOnTop(QWidget& strip, bool on) {
    if (strip.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    qCInfo(lcDesktop) << (on ? "strip kept above other windows" : "strip in ordinary stacking");
    // The flag takes a new native window. Made here, while the strip is
    // hidden, it gets the desktop hints before it is first mapped: window
    // managers read the window type only then.
    const bool wasVisible = strip.isVisible();
    const QPoint place = strip.pos();
    if (wasVisible)
        strip.hide();
    NativeWindow::Drop(strip);
    strip.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    strip.move(place);
    if (wasVisible)
        strip.show();
}

void QtDesktop::MakeStripDialog(QWidget& dialog) {
    dialog.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    dialog.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    if (!dialog.parentWidget() && strip_ && strip_->windowHandle()) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(strip_->windowHandle());
    }
}

void QtDesktop::CentreDialog(QWidget& dialog) {
    dialog.installEventFilter(new ScreenCentring(&dialog));
}

bool QtDesktop::RaiseModalDialog() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return false;
    if (dialog->isMinimized())
        dialog->showNormal();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return true;
}

StripFrame QtDesktop::FrameStrip(QWidget&, QRect shown, bool) {
    return {shown.size(), QPoint(0, 0)};
}

void QtDesktop::MakeStripMenu(QWidget&) {}

} // namespace orv
