#include "Clock.h"
#include "ui_Clock.h"

#include "About.h"
#include "Appearance.h"
#include "DesktopHints.h"
#include "Guard.h"
#include "Platform.h"
#include "Pref.h"
#include "ProgramIcon.h"
#include "Settings.h"
#include "SettingsHooks.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <utility>

QPointer<TClockForm> ClockForm;

namespace {

constexpr int TickInterval = 900; // ms

TClockForm::MessageSink& MessageSinkForTesting() {
    static TClockForm::MessageSink sink;
    return sink;
}

// A dialog lives until its handler ends, then goes when the loop next runs.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <class Dialog> using DialogHandle = std::unique_ptr<Dialog, DeleteLater>;

// /proc has nothing new to tell when asked twice within one kernel tick, as
// the first tick and the fitting right after it do; the strip then keeps the
// figures it last had instead of showing 0% and being fitted to that.
class LastFigures final : public orv::ResourceSource {
public:
    explicit LastFigures(orv::ResourceSource& source) : source_(source) {}
    void GetFreeResources(std::uint16_t& UserFree, std::uint16_t& GdiFree) override {
        source_.GetFreeResources(user_, gdi_);
        UserFree = user_;
        GdiFree = gdi_;
    }

private:
    orv::ResourceSource& source_;
    std::uint16_t user_ = 0;
    std::uint16_t gdi_ = 0;
};

} // namespace

TClockForm::TClockForm(ClockFormEnv env, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::TClockForm>()), env_(std::move(env)) {
    ui_->setupUi(this);
    clockLabel_ = ui_->ClockLabel;
    setWindowIcon(orv::ProgramIcon());

    if (!env_.Clock) {
        ownClock_ = std::make_unique<orv::SystemClock>();
        env_.Clock = ownClock_.get();
    }
    if (!env_.Resources) {
        ownResources_ = std::make_unique<orv::ProcResources>();
        env_.Resources = ownResources_.get();
    }
    figures_ = std::make_unique<LastFigures>(*env_.Resources);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(TickInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { orv::Guarded([this] { Timer1Timer(); }); });

    // No shortcuts on these actions: Ctrl+C belongs to FormKeyDown.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Move1 = AddMenuItem("Move1", QStringLiteral("&Move"), &TClockForm::BeginMove);
    Preference1 =
        AddMenuItem("Preference1", QStringLiteral("&Preference..."), &TClockForm::Preference1Click);
    About1 = AddMenuItem("About1", QStringLiteral("&About..."), &TClockForm::About1Click);
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Exit1 = AddMenuItem("Exit1", QStringLiteral("E&xit"), &TClockForm::Exit1Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { orv::Guarded([this] { EndMove(); }); });

    // A new resolution or monitor layout would leave the strip in mid-air or
    // on no monitor at all; it follows its edge.
    orv::WatchScreenLayout(this, [this] {
        if (fields_.Moving)
            return;
        move(orv::LeftKeptOnMonitor(orv::ScreenLayout(), x(), width()), y());
        Dock();
    });
    orv::MakeDesktopStrip(*this);

    clockLabel_->installEventFilter(this);
    ApplyLabelColors();
    ClockForm = this;
    Timer1->start();
    FormCreate();
}

TClockForm::~TClockForm() {
    // From here on nothing may show or close the strip (a later start, a
    // signal during the last save's message).
    const bool current = ClockForm == this;
    if (current)
        ClockForm = nullptr;
    Timer1->stop();
    clockLabel_->removeEventFilter(this);
    FormDestroy();
    if (current)
        orv::SetAppErrorHandler({});
}

QAction* TClockForm::AddMenuItem(const char* name, const QString& caption,
                                 void (TClockForm::*handler)()) {
    QAction* item = PopupMenu1->addAction(caption);
    item->setObjectName(QLatin1String(name));
    connect(item, &QAction::triggered, this,
            [this, handler] { orv::Guarded([this, handler] { (this->*handler)(); }); });
    return item;
}

void TClockForm::SetMessageSinkForTesting(MessageSink sink) {
    MessageSinkForTesting() = std::move(sink);
}

void TClockForm::FormCreate() {
    orv::SetAppErrorHandler([this](const QString& message) { ShowAppException(message); });
    orv::Guarded([this] {
        LoadSettings();
        fields_.Moving = false;
        Timer1Timer();
        FitWindowToText();
        Dock();
    });
}

void TClockForm::FormDestroy() {
    // An end in move mode (a signal, a logout) must not store the swapped colours.
    orv::Guarded([this] { EndMove(); });
    orv::Guarded([this] { SaveSettings(); });
}

QString TClockForm::SettingsPath() const {
    return env_.SettingsPath.isEmpty() ? orv::SettingsFilePath() : env_.SettingsPath;
}

void TClockForm::LoadSettings() {
    orv::ClockFields fields = fields_;
    orv::Appearance appearance;
    orv::LoadSettings(SettingsPath(), fields, appearance);
    try {
        ApplyLoaded(fields, appearance);
    } catch (...) {
        orv::ApplyDefaultSettings(fields, appearance);
        ApplyLoaded(fields, appearance);
    }
}

void TClockForm::ApplyLoaded(const orv::ClockFields& fields, const orv::Appearance& appearance) {
    fields_.TopSide = fields.TopSide;
    fields_.TimeFormat = fields.TimeFormat;
    fields_.DateFormat = fields.DateFormat;
    fields_.DisplayResource = fields.DisplayResource;
    SetStayOnTop(appearance.StayOnTop);
    SetLabelColor(appearance.BackgroundColor);
    SetLabelFont(appearance.Font);
    move(appearance.Left, y());
}

void TClockForm::SaveSettings() {
    orv::Appearance appearance;
    appearance.BackgroundColor = labelColor_;
    appearance.Font = labelFont_;
    appearance.Left = static_cast<std::int16_t>(x());
    appearance.StayOnTop = StayOnTop();
    orv::SaveSettings(SettingsPath(), fields_, appearance, y());
}

QString TClockForm::ComposeClockText() const {
    // The clock text is 8-bit: one character per byte.
    return QString::fromLatin1(
        orv::ComposeClockText(fields_, *env_.Clock, env_.Separators, *figures_));
}

void TClockForm::Timer1Timer() {
    const QString text = ComposeClockText();
    if (text != clockLabel_->text())
        clockLabel_->setText(text);
}

void TClockForm::FitWindowToText() {
    const QString text = ComposeClockText();
    clockLabel_->setText(text);
    const QFontMetrics metrics(clockLabel_->font());
    const QSize size(metrics.horizontalAdvance(text), metrics.lineSpacing());
    setFixedSize(size);
    clockLabel_->setGeometry(QRect(QPoint(0, 0), size));
}

void TClockForm::Dock() {
    move(x(), orv::DockedTop(orv::ScreenLayout(), x(), height(), fields_.TopSide));
}

bool TClockForm::StayOnTop() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TClockForm::SetStayOnTop(bool on) {
    if (StayOnTop() == on)
        return;
    // Changing the flag destroys the native window and hides the form.
    const bool wasVisible = isVisible();
    const QPoint place = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    move(place);
    if (wasVisible)
        show();
}

orv::Color TClockForm::LabelColor() const {
    return labelColor_;
}

void TClockForm::SetLabelColor(orv::Color c) {
    labelColor_ = c;
    ApplyLabelColors();
}

orv::FontDesc TClockForm::LabelFont() const {
    return labelFont_;
}

void TClockForm::SetLabelFont(const orv::FontDesc& font) {
    labelFont_ = font;
    clockLabel_->setFont(orv::ToQFont(font));
    ApplyLabelColors();
}

void TClockForm::ApplyLabelColors() {
    QPalette palette = clockLabel_->palette();
    palette.setColor(QPalette::Window, orv::ToQColor(labelColor_));
    palette.setColor(QPalette::WindowText, orv::ToQColor(labelFont_.FontColor));
    clockLabel_->setPalette(palette);
    setPalette(palette);
}

void TClockForm::keyPressEvent(QKeyEvent* event) {
    orv::Guarded([&] { FormKeyDown(event->key(), event->modifiers()); });
    QWidget::keyPressEvent(event);
}

void TClockForm::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
    if (fields_.Moving) {
        if (key == Qt::Key_Escape)
            EndMove();
        return;
    }
    const Qt::KeyboardModifiers held = shift & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (key == Qt::Key_C && held == Qt::ControlModifier)
        QGuiApplication::clipboard()->setText(clockLabel_->text());
}

void TClockForm::Exit1Click() {
    close();
}

void TClockForm::About1Click() {
    AboutBox = new TAboutBox(nullptr);
    const DialogHandle<TAboutBox> box(AboutBox);
    orv::MakeStripDialog(*box);
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
}

void TClockForm::Preference1Click() {
    PrefDlg = new TPrefDlg(nullptr);
    const DialogHandle<TPrefDlg> dialog(PrefDlg);
    orv::MakeStripDialog(*dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (dialog->exec() == QDialog::Accepted)
        FitWindowToText();
}

void TClockForm::ShowAppException(const QString& message) {
    if (MessageSinkForTesting()) {
        MessageSinkForTesting()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::Ok);
    orv::MakeStripDialog(box);
    box.exec();
}

void TClockForm::BeginMove() {
    if (fields_.Moving)
        return;
    fields_.Moving = true;
    Timer1->stop();
    clockLabel_->setText(QStringLiteral("Drag me!"));
    SwapLabelColors();
}

void TClockForm::EndMove() {
    if (!fields_.Moving)
        return;
    SwapLabelColors();
    Timer1->start();
    // Cleared before the tick, so that a failing tick cannot leave the mode
    // half ended (colours back, yet still moving).
    fields_.Moving = false;
    Timer1Timer();
}

void TClockForm::SwapLabelColors() {
    std::swap(labelColor_, labelFont_.FontColor);
    ApplyLabelColors();
}

bool TClockForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != clockLabel_)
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
    return clockLabel_->mapFromGlobal(event.globalPosition()).toPoint();
}

void TClockForm::PopupAt(QPoint globalPos) {
    const int width = PopupMenu1->sizeHint().width();
    PopupMenu1->popup(QPoint(globalPos.x() - width / 2, globalPos.y()));
}

void TClockForm::ClockLabelMouseDown(Qt::MouseButton, QPoint at) {
    if (fields_.Moving)
        fields_.DragX = static_cast<std::int16_t>(at.x());
}

void TClockForm::ClockLabelMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                                     QPoint at) {
    constexpr Qt::KeyboardModifiers shiftKeys =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (!fields_.Moving || buttons != Qt::LeftButton || (shift & shiftKeys))
        return;
    const QPoint pointer = clockLabel_->mapToGlobal(at);
    const orv::DragPlace place = orv::DraggedPlace(orv::ScreenLayout(), x() + at.x() - fields_.DragX,
                                                   width(), height(), {pointer.x(), pointer.y()});
    fields_.TopSide = place.TopSide;
    move(place.Left, place.Top);
}

void TClockForm::ClockLabelMouseUp(Qt::MouseButton, QPoint) {
    if (!fields_.Moving)
        return;
    EndMove();
    fields_.DragX = 0;
    SaveSettings();
}
