// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The clock strip: its state, tick, fitting, docking, menu, keys and move mode.

#include "Clock.h"

#include "ui_Clock.h"

#include "About.h"
#include "Accessibility.h"
#include "Choosers.h"
#include "Desktop.h"
#include "DesktopPlatform.h"
#include "DialogFrame.h"
#include "Guard.h"
#include "LatinKeys.h"
#include "Logging.h"
#include "PathBytes.h"
#include "Platform.h"
#include "Pref.h"
#include "ProgramIcon.h"
#include "QtValues.h"
#include "Settings.h"
#include "SettingsPath.h"
#include "TimeZoneWatch.h"
#include "ToolTip.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <utility>

QPointer<TClockForm> ClockForm;

namespace {

constexpr int TickInterval = 900; // ms

// A dialog lives until its handler ends, then goes when the loop next runs.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <class Dialog> using DialogHandle = std::unique_ptr<Dialog, DeleteLater>;

} // namespace

TClockForm::TClockForm(ClockFormEnv env, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::TClockForm>()), env_(std::move(env)) {
    orv::InstallAccessibility();
    ui_->setupUi(this);
    // The program sets the application's icon, which every window shows;
    // decoding it again would cost the start as much as the first time.
    if (QApplication::windowIcon().isNull())
        setWindowIcon(orv::ProgramIcon());

    if (!env_.Clock) {
        ownClock_ = std::make_unique<orv::SystemClock>();
        env_.Clock = ownClock_.get();
    }
    if (!env_.Resources) {
        ownResources_ = std::make_unique<orv::ProcResources>();
        env_.Resources = ownResources_.get();
    }
    if (!env_.Desktop) {
        ownDesktop_ = orv::MakeDesktop();
        env_.Desktop = ownDesktop_.get();
    }
    if (!env_.Choosers) {
        ownChoosers_ = std::make_unique<orv::StandardChoosers>(Desktop());
        env_.Choosers = ownChoosers_.get();
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(TickInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { orv::Guarded([this] { Timer1Timer(); }); });

    // No shortcuts on these actions: Ctrl+C belongs to FormKeyDown. (The
    // class named for lupdate, which loses it in this constructor.)
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setAccessibleName(TClockForm::tr("Orvane Pro menu"));
    AddMenuItem("Move1", TClockForm::tr("&Move"), &TClockForm::BeginMove);
    AddMenuItem("Preference1", TClockForm::tr("&Preference..."), &TClockForm::Preference1Click);
    AddMenuItem("About1", TClockForm::tr("&About..."), &TClockForm::About1Click);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    AddMenuItem("Exit1", TClockForm::tr("E&xit"), &TClockForm::Exit1Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this,
            [this] { orv::Guarded([this] { EndMove(false); }); });
    // Once the item chosen has run (Move), or nothing was chosen.
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] { orv::Guarded([this] { orv::RefocusStrip(*this); }); });
    });

    // A new resolution or monitor layout would leave the strip in mid-air or
    // on no monitor at all; it follows its edge. The Left the user chose
    // stays, so that the strip goes back there when the monitors do.
    Desktop().WatchMonitors(this, [this] {
        if (!state_.Fields.Moving)
            Dock();
    });
    Desktop().MakeStrip(*this);
    Desktop().MakeStripMenu(*PopupMenu1);
    // A new time zone shows at once; move mode shows no time.
    orv::WatchTimeZone(this, [this] {
        if (!state_.Fields.Moving)
            Timer1Timer();
    });
    new orv::LatinKeys(Desktop(), this);

    Label()->UseDesktop(Desktop());
    Label()->installEventFilter(this);
    // The desktop's new colours, where the strip shows system colours: Qt
    // tells the application of them.
    qApp->installEventFilter(this);
    toolTip_ = new orv::ToolTipOnDemand(*Label(), [this] {
        const std::optional<orv::LocalDateTime> now = env_.Clock->Now();
        if (!now)
            return QString(); // a moment the clock cannot tell: no tip
        return orv::StripToolTip(*now, QLocale(),
                                 state_.Fields.DisplayResource
                                     ? std::optional(env_.Resources->LastFreeResources())
                                     : std::nullopt);
    });
    ApplyLabelColors();
    ClockForm = this;
    Timer1->start();
    FormCreate();
}

TClockForm::~TClockForm() {
    // Without Shutdown (a strip a test made and drops), nothing is saved.
    if (Detach())
        orv::SetAppErrorHandler({});
    Label()->removeEventFilter(this);
}

void TClockForm::Shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    const bool current = Detach();
    FormDestroy();
    if (current)
        orv::SetAppErrorHandler({});
}

// From here on nothing may show or close the strip (a later start, a signal
// during the last save's message) and no tick runs. True when it was the one
// shown.
bool TClockForm::Detach() {
    const bool current = ClockForm == this;
    if (current)
        ClockForm = nullptr;
    Timer1->stop();
    return current;
}

void TClockForm::AddMenuItem(const char* name, const QString& caption,
                             void (TClockForm::*handler)()) {
    QAction* item = PopupMenu1->addAction(caption);
    item->setObjectName(QLatin1String(name));
    connect(item, &QAction::triggered, this,
            [this, handler] { orv::Guarded([this, handler] { (this->*handler)(); }); });
}

orv::ClockLabel* TClockForm::Label() const {
    return ui_->ClockLabel;
}

void TClockForm::FormCreate() {
    orv::SetAppErrorHandler([this](const QString& message) { ShowAppException(message); });
    orv::Guarded([this] {
        LoadSettings();
        state_.Fields.Moving = false;
        Timer1Timer();
        FitWindowToText();
        Dock();
    });
}

void TClockForm::FormDestroy() {
    // The state holds the real colours in move mode too, so an end there
    // (a signal, a logout) stores what the user chose.
    orv::Guarded([this] { SaveSettings(); });
}

orv::SettingsPlace TClockForm::SettingsPath() const {
    return env_.SettingsPath.isEmpty() ? orv::FindSettingsPlace()
                                       : orv::SettingsPlace{.File = env_.SettingsPath};
}

void TClockForm::LoadSettings() {
    try {
        SetState(orv::LoadSettings(SettingsPath()));
    } catch (const orv::SettingsPathError& e) {
        // No place for the file: the clock runs on defaults, and says why
        // once the strip is up.
        SetState(orv::DefaultClockState());
        QTimer::singleShot(0, this, [message = QString::fromUtf8(e.what())] {
            orv::Guarded([&message] { orv::ReportAppException(message); });
        });
    }
}

void TClockForm::SetState(const orv::ClockState& state) {
    state_ = state;
    ShowState();
}

void TClockForm::ShowState() {
    Label()->setFont(orv::ToQFont(state_.Look.Font));
    ApplyLabelColors();
    Desktop().SetStayOnTop(*this, state_.Look.StayOnTop);
    Dock();
}

void TClockForm::SaveSettings() {
    orv::SaveSettings(SettingsPath(), state_);
}

QString TClockForm::ComposeClockText() const {
    // The clock text is 8-bit: one character per byte.
    return QString::fromLatin1(
        orv::ComposeClockText(state_.Fields, *env_.Clock, env_.Separators, *env_.Resources));
}

void TClockForm::Timer1Timer() {
    // Composed into the same buffer every tick; the label compares it with
    // its caption and copies it only when it differs.
    orv::ComposeClockText(state_.Fields, *env_.Clock, env_.Separators, *env_.Resources, tickText_);
    Label()->SetLatin1Text(tickText_);
    if (toolTip_)
        toolTip_->Follow();
}

void TClockForm::FitWindowToText() {
    const QString text = ComposeClockText();
    Label()->setText(text);
    const QFontMetrics metrics(Label()->font());
    const QSize size(metrics.horizontalAdvance(text), metrics.lineSpacing());
    // A fixed size also spares each new text a layout request to the form.
    Label()->setFixedSize(size);
    FrameStrip(ShownAt());
}

// Shows the strip at the Left the user chose, or as near as the monitors
// allow; only a drag changes that Left.
void TClockForm::Dock() {
    const orv::MonitorLayout monitors = Desktop().Monitors();
    const int left = state_.Look.Left;
    const orv::StripPlace place =
        orv::ShownPlace(monitors, left, Label()->width(), Label()->height(), state_.Fields.TopSide);
    if (place.Fitted != orv::Fit::None) {
        const orv::Rect& m = monitors.Monitors[std::size_t(place.Monitor)];
        qCInfo(lcDesktop).nospace()
            << "strip of " << Label()->width() << " pixels at Left " << left
            << (place.Fitted == orv::Fit::OffEveryMonitor ? " is on no monitor"
                : place.Fitted == orv::Fit::BesidePanel   ? " lies under a panel"
                                                          : " runs past the right edge")
            << ": shown at " << place.Left << "," << place.Top << " on monitor " << place.Monitor
            << " (" << m.Width << "x" << m.Height << " at " << m.X << "," << m.Y << "); Left "
            << left << " kept for when the monitors change";
    }
    PlaceStrip(QPoint(place.Left, place.Top));
}

// The label is the strip the user sees; its window may be a wider band.
QPoint TClockForm::ShownAt() const {
    return pos() + Label()->pos();
}

void TClockForm::FrameStrip(QPoint shownAt) {
    const orv::StripFrame frame =
        Desktop().FrameStrip(*this, QRect(shownAt, Label()->size()), state_.Fields.TopSide);
    setFixedSize(frame.Window);
    Label()->move(frame.Content);
}

void TClockForm::PlaceStrip(QPoint shownAt) {
    FrameStrip(shownAt);
    Desktop().PlaceStrip(*this, shownAt, state_.Fields.TopSide);
}

// What is drawn: the state's colours, swapped while in move mode.
void TClockForm::ApplyLabelColors() {
    orv::Color back = state_.Look.BackgroundColor;
    orv::Color text = state_.Look.Font.FontColor;
    if (state_.Fields.Moving)
        std::swap(back, text);
    orv::SetPaletteColor(*Label(), QPalette::Window, orv::ToQColor(back));
    orv::SetPaletteColor(*Label(), QPalette::WindowText, orv::ToQColor(text));
    setPalette(Label()->palette());
}

void TClockForm::keyPressEvent(QKeyEvent* event) {
    orv::Guarded([&] { FormKeyDown(event->key(), event->modifiers()); });
    QWidget::keyPressEvent(event);
}

void TClockForm::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
    const Qt::KeyboardModifiers held = shift & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    // The menu keys do what a right click does, in move mode too.
    if ((key == Qt::Key_Menu && held == Qt::NoModifier) ||
        (key == Qt::Key_F10 && held == Qt::ShiftModifier)) {
        PopupAtStrip();
        return;
    }
    if (state_.Fields.Moving) {
        if (key == Qt::Key_Escape)
            EndMove();
        return;
    }
    if (key == Qt::Key_C && held == Qt::ControlModifier)
        QGuiApplication::clipboard()->setText(Label()->text());
}

void TClockForm::Exit1Click() {
    close();
}

void TClockForm::About1Click() {
    AboutBox = new TAboutBox(Desktop(), nullptr);
    const DialogHandle<TAboutBox> box(AboutBox);
    box->exec();
    Desktop().GiveFocus(*this);
}

void TClockForm::Preference1Click() {
    PrefDlg = new TPrefDlg(state_, Desktop(), *env_.Choosers,
                           [this](const orv::ClockState& edited) { PrefDlgOK(edited); });
    const DialogHandle<TPrefDlg> dialog(PrefDlg);
    const bool ok = dialog->exec() == QDialog::Accepted;
    Desktop().GiveFocus(*this);
    if (ok)
        FitWindowToText();
}

// The dialog's choices become the state, shown and saved; the caller then
// fits the strip to the new text, even when the save was refused.
void TClockForm::PrefDlgOK(const orv::ClockState& edited) {
    SetState(edited);
    SaveSettings();
}

void TClockForm::ShowAppException(const QString& raw) {
    const QString message = orv::BytesShownInWindow(raw);
    if (env_.ShowMessage) {
        env_.ShowMessage(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, tr("Error"), message, QMessageBox::Ok);
    Desktop().MakeStripDialog(box);
    box.exec();
}

void TClockForm::BeginMove() {
    if (state_.Fields.Moving)
        return;
    state_.Fields.Moving = true;
    Timer1->stop();
    // Clock text like the idle text and the day names: the same in every
    // language, and as narrow as the strip is sure to be.
    Label()->setText(QStringLiteral("Drag me!"));
    SwapLabelColors();
    orv::AnnounceStrip(*this);
}

void TClockForm::EndMove(bool announce) {
    if (!state_.Fields.Moving)
        return;
    SwapLabelColors();
    Timer1->start();
    // Cleared before the tick, so that a failing tick cannot leave the mode
    // half ended (colours back, yet still moving).
    state_.Fields.Moving = false;
    Timer1Timer();
    if (announce)
        orv::AnnounceStrip(*this);
}

// Only what is drawn changes places; the state keeps the real colours.
void TClockForm::SwapLabelColors() {
    QPalette palette = Label()->palette();
    const QColor back = palette.color(QPalette::Window);
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    palette.setColor(QPalette::WindowText, back);
    Label()->setPalette(palette);
    setPalette(palette);
}

bool TClockForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        orv::Guarded([this] { ApplyLabelColors(); });
    if (watched != Label())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        if (mouse.button() == Qt::RightButton)
            orv::Guarded([&] { PopupAt(mouse.globalPosition().toPoint()); });
        else
            orv::Guarded([&] { ClockLabelMouseDown(mouse.button(), LabelPoint(mouse)); });
        return true;
    }
    case QEvent::MouseMove: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        orv::Guarded(
            [&] { ClockLabelMouseMove(mouse.buttons(), mouse.modifiers(), LabelPoint(mouse)); });
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        orv::Guarded([&] { ClockLabelMouseUp(mouse.button(), LabelPoint(mouse)); });
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// Worked out from the global position: the window-relative position that
// X reports lags behind a move we have just made, which would make the
// strip jitter while it follows the pointer.
QPoint TClockForm::LabelPoint(const QMouseEvent& event) const {
    return Label()->mapFromGlobal(event.globalPosition()).toPoint();
}

void TClockForm::PopupAt(QPoint globalPos) {
    const int width = PopupMenu1->sizeHint().width();
    PopupMenu1->popup(QPoint(globalPos.x() - width / 2, globalPos.y()));
}

// Centred under the strip docked at the top, over it at the bottom, with the
// first item chosen, so that the arrow keys and a screen reader start there.
void TClockForm::PopupAtStrip() {
    const QPoint centre = mapToGlobal(QPoint(width() / 2, 0));
    const int top = state_.Fields.TopSide ? centre.y() + height()
                                          : centre.y() - PopupMenu1->sizeHint().height();
    PopupAt(QPoint(centre.x(), top));
    PopupMenu1->setActiveAction(PopupMenu1->actions().value(0));
}

void TClockForm::ClockLabelMouseDown(Qt::MouseButton, QPoint at) {
    if (state_.Fields.Moving)
        state_.Fields.DragX = static_cast<std::int16_t>(at.x());
}

void TClockForm::ClockLabelMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                                     QPoint at) {
    constexpr Qt::KeyboardModifiers shiftKeys =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (!state_.Fields.Moving || buttons != Qt::LeftButton || (shift & shiftKeys))
        return;
    const QPoint pointer = Label()->mapToGlobal(at);
    const orv::DragPlace place =
        orv::DraggedPlace(Desktop().Monitors(), ShownAt().x() + at.x() - state_.Fields.DragX,
                          Label()->width(), Label()->height(), {pointer.x(), pointer.y()});
    state_.Fields.TopSide = place.TopSide;
    state_.Look.Left = static_cast<std::int16_t>(place.Left);
    PlaceStrip(QPoint(place.Left, place.Top));
}

void TClockForm::ClockLabelMouseUp(Qt::MouseButton, QPoint) {
    if (!state_.Fields.Moving)
        return;
    EndMove();
    state_.Fields.DragX = 0;
    // Where the window system docks a band only when it is mapped, the new
    // edge takes effect now; elsewhere the strip stays where it is.
    PlaceStrip(ShownAt());
    SaveSettings();
}
