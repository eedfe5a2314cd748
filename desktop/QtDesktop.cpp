// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The monitors, the strip's place and stacking, and the dialogs, through Qt.

#include "QtDesktop.h"

#include "Guard.h"
#include "Logging.h"

#include <QApplication>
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

MonitorLayout ScreenLayout() {
    MonitorLayout layout;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect g = screen->geometry();
        layout.Monitors.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    layout.Primary = std::max<int>(0, screens.indexOf(QGuiApplication::primaryScreen()));
    return layout;
}

QMargins AssumedFrame(const QWidget& window) {
    const QMargins frame = KnownFrame(window);
    return frame.isNull() ? lastFrame : frame;
}

// Places a dialog beside the strip each time it is shown, with the frame the
// window manager last drew; places it again when the first frame of a run
// turns out to differ, or the dialog takes another size once shown (a
// message box lays itself out only then).
class BesideStrip final : public QObject {
public:
    BesideStrip(QWidget& dialog, QWidget* strip, const Desktop& desktop)
        : QObject(&dialog), strip_(strip), desktop_(desktop) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        Guarded([&] { Follow(static_cast<QWidget&>(*watched), *event); });
        return false;
    }

private:
    void Follow(QWidget& window, const QEvent& event) {
        if (event.type() == QEvent::Show) {
            frame_ = AssumedFrame(window);
            size_ = window.size();
            // A top-level widget's position is that of its frame, once the
            // frame is known; until then Qt takes it for the window's own.
            window.move(KnownFrame(window).isNull() ? Inside(window) : Corner(window));
            return;
        }
        if (!window.isVisible())
            return;
        // The frame may become known with any event after mapping.
        const QMargins frame = KnownFrame(window);
        const bool newFrame = !frame.isNull() && frame != frame_;
        if (!newFrame && window.size() == size_)
            return;
        if (newFrame)
            lastFrame = frame_ = frame;
        size_ = window.size();
        // Deferred until the window manager's placement has reached Qt.
        QMetaObject::invokeMethod(
            this,
            [this, &window] {
                Guarded([this, &window] {
                    if (QWindow* handle = window.windowHandle())
                        handle->setPosition(Inside(window));
                });
            },
            Qt::QueuedConnection);
    }

    // Where the frame's top left corner goes.
    QPoint Corner(const QWidget& window) const {
        const QSize outer = window.size().grownBy(frame_);
        Rect strip;
        if (strip_ && strip_->isVisible()) {
            const QRect g = strip_->frameGeometry();
            strip = {g.x(), g.y(), g.width(), g.height()};
        }
        const Point corner = DialogPlace(desktop_.Monitors(), strip, outer.width(), outer.height());
        qCDebug(lcDesktop) << "dialog" << window.windowTitle() << "of" << outer << "with its frame"
                           << "placed at" << corner.X << corner.Y << "beside the strip at"
                           << strip.X << strip.Y << strip.Width << strip.Height;
        return {corner.X, corner.Y};
    }

    // Where the window itself goes, inside that frame.
    QPoint Inside(const QWidget& window) const {
        return Corner(window) + QPoint(frame_.left(), frame_.top());
    }

    QPointer<QWidget> strip_;
    const Desktop& desktop_;
    QMargins frame_;
    QSize size_;
};

// QWidget::destroy is protected, yet only a new native window takes a new
// stacking flag before it is mapped.
struct NativeWindow : QWidget {
    static void Drop(QWidget& widget) { (widget.*&NativeWindow::destroy)(true, true); }
};

} // namespace

MonitorLayout QtDesktop::Monitors() const {
    return ScreenLayout();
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
    new BesideStrip(dialog, strip_, *this);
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

void QtDesktop::GiveFocus(QWidget& window) {
    if (window.isVisible())
        window.activateWindow();
}

StripFrame QtDesktop::FrameStrip(QWidget&, QRect shown, bool) {
    return {shown.size(), QPoint(0, 0)};
}

void QtDesktop::MakeStripMenu(QWidget&) {}

std::unique_ptr<GlyphSurface> QtDesktop::MakeGlyphSurface(QWindow&) {
    return nullptr;
}

} // namespace orv
