// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Start-up: the single instance, signals, the session and the last save.

#include "Startup.h"

#include "Accessibility.h"
#include "Clock.h"
#include "CommandLine.h"
#include "Desktop.h"
#include "DesktopPlatform.h"
#include "Guard.h"
#include "InstanceLogging.h"
#include "PathBytes.h"
#include "Platform.h"
#include "ProgramIcon.h"
#include "SessionBuses.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "Translations.h"
#include "Version.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// How long a later start waits for the running copy's answer, and for its
// lock while that copy is ending or still starting: its last save may wait
// for the user to answer a message.
constexpr auto AnswerPatience = 2s;
constexpr auto LockPatience = 30s;
constexpr auto LockPoll = 25ms;
constexpr int NoDisplayExitCode = 3;
constexpr int NoHandoverExitCode = 4;
constexpr int NoStripExitCode = 1;

// SIGTERM, SIGINT and SIGHUP end the program as Exit does. The handler only
// notes the request and wakes the loop through a pipe; it also starts a grace
// timer, so that whatever the program is doing then (a message box, a
// toolkit stuck on a dead display) it is gone soon after, with exit code 0.
// A save is never cut: the grace waits for its end, however many signals
// come; only SIGKILL stops it, and then the old file stays whole.

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t terminationRequested = 0;
timer_t graceTimer{};
bool graceTimerMade = false;

void StartGraceTimer() {
    if (!graceTimerMade)
        return;
    itimerspec grace{};
    grace.it_value.tv_sec = 1;
    grace.it_value.tv_nsec = 500'000'000;
    ::timer_settime(graceTimer, 0, &grace, nullptr);
}

void OnGraceOver(int) {
    if (orv::SaveRunning()) {
        StartGraceTimer();
        return;
    }
    ::_exit(0);
}

void OnTerminationSignal(int) {
    const int savedErrno = errno;
    if (!terminationRequested) {
        terminationRequested = 1;
        StartGraceTimer();
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void CatchTerminationSignals() {
    // Restarted, a save's system calls never see the grace timer go off.
    struct sigaction graceOver {};
    graceOver.sa_handler = OnGraceOver;
    sigemptyset(&graceOver.sa_mask);
    graceOver.sa_flags = SA_RESTART;
    ::sigaction(SIGALRM, &graceOver, nullptr);
    sigevent expiry{};
    expiry.sigev_notify = SIGEV_SIGNAL;
    expiry.sigev_signo = SIGALRM;
    graceTimerMade = ::timer_create(CLOCK_MONOTONIC, &expiry, &graceTimer) == 0;

    // Without the pipe a signal still ends the program, by the grace timer.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        signalPipe[0] = signalPipe[1] = -1;

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

struct Running {
    orv::InstancePlace Place;                // of the lock and the socket
    std::unique_ptr<orv::InstanceLock> Lock; // none when no private folder could be had
    std::unique_ptr<orv::Desktop> Desktop;
    std::unique_ptr<orv::InstanceServer> Server;
    std::unique_ptr<QSocketNotifier> SignalNotifier;
    std::unique_ptr<TClockForm> Form;
};

Running* running = nullptr;

// While the toolkit opens the display its messages are held back: when it
// cannot, one line of ours says so instead of its lines and its abort. Later,
// its word that the X connection broke is the last moment before it ends the
// process with exit code 1; the orderly end runs there instead.

struct HeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

// The toolkit may call the handler from any of its threads.
QtMessageHandler toolkitHandler = nullptr;
std::atomic<bool> openingDisplay = false;
std::atomic<bool> endingForLostDisplay = false;
std::mutex heldMessagesMutex;
std::vector<HeldMessage> heldMessages; // under heldMessagesMutex

// What start-up says, in the user's language even before the toolkit is up.
QString Said(const char* text) {
    return orv::Translate("orvtimer", text);
}

QString WhyNoDisplay(const QString& fatal) {
    const std::lock_guard guard(heldMessagesMutex);
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return Said(
            QT_TRANSLATE_NOOP("orvtimer", "no display to show the clock on (DISPLAY is not set)"));
    for (const HeldMessage& held : heldMessages)
        if (held.Text.contains(QLatin1String("connect to display")))
            return Said(QT_TRANSLATE_NOOP("orvtimer", "cannot open display \"%1\""))
                .arg(QString::fromLocal8Bit(display));
    const QString cause = heldMessages.empty() ? fatal : heldMessages.front().Text;
    return Said(QT_TRANSLATE_NOOP("orvtimer", "the window system could not be started: %1"))
        .arg(cause.section(QLatin1Char('\n'), 0, 0));
}

[[noreturn]] void FailWithoutDisplay(const QString& fatal) {
    PrintToStderr(WhyNoDisplay(fatal));
    if (running && running->Lock)
        running->Lock->Release();
    std::fflush(nullptr);
    ::_exit(NoDisplayExitCode);
}

[[noreturn]] void EndForLostDisplay() {
    endingForLostDisplay = true;
    StartGraceTimer();                      // should the toolkit hang on its dead connection
    orv::SetAppErrorHandler(PrintToStderr); // no box without a display
    if (running) {
        running->Server.reset();
        if (running->Form)
            running->Form->Shutdown(); // the last save
        running->Form.reset();
        running->Lock.reset();
    }
    std::fflush(nullptr);
    ::_exit(0);
}

// The toolkit's Wayland reader thread ends the process with 1 as soon as
// its word of the lost connection returns, even while the main thread is
// ending: it waits here instead while the main thread runs the orderly end,
// or the grace timer ends the process.
[[noreturn]] void HoldWhileMainThreadEnds() {
    if (!endingForLostDisplay)
        StartGraceTimer();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (endingForLostDisplay)
                return;
            if (running)
                EndForLostDisplay();
            std::fflush(nullptr);
            ::_exit(1); // no clock to end: as the toolkit would
        },
        Qt::QueuedConnection);
    for (;;)
        ::pause();
}

bool OnMainThread() {
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Called by the toolkit: nothing may be thrown out of it.
void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context,
                      const QString& message) noexcept {
    if (openingDisplay) {
        if (type == QtFatalMsg)
            FailWithoutDisplay(message);
        try {
            const std::lock_guard guard(heldMessagesMutex);
            heldMessages.push_back({type, context.category, message});
        } catch (...) {
            // Out of memory: the message is lost, the start goes on.
        }
        return;
    }
    toolkitHandler(type, context, message);
    if (!orv::SaysDisplayLost(message))
        return;
    // Only the main thread looks at the running copy, and only it ends it.
    if (!OnMainThread())
        HoldWhileMainThreadEnds();
    if (!endingForLostDisplay && running)
        EndForLostDisplay();
}

void ReleaseHeldMessages() {
    const std::lock_guard guard(heldMessagesMutex);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.Category.constData());
        toolkitHandler(held.Type, context, held.Text);
    }
    heldMessages.clear();
}

// From the moment the copy starts to end, later starts no longer hear from
// it and wait for its lock instead, which it keeps until the last save is done.
void StopAnsweringLaterStarts() {
    if (running && running->Server)
        running->Server->Close();
}

// The orderly end, as by Exit: the strip closes, every loop ends, and the
// last save follows once the loop has returned.
void EndProgram() {
    StopAnsweringLaterStarts();
    if (ClockForm)
        ClockForm->close();
    QCoreApplication::exit(0);
}

bool ShowRunningStrip() {
    if (!ClockForm || !running)
        return false;
    ClockForm->show();
    ClockForm->raise();
    // A window manager may have hidden the open dialog.
    if (!running->Desktop->RaiseModalDialog())
        running->Desktop->GiveFocus(*ClockForm);
    return true;
}

enum class Start { Clock, HandedOver, GaveUp };

// The lock's path as the kernel's bytes, in whatever encoding the message is printed.
QString LockInMessage(const orv::InstancePlace& place) {
    return orv::RawBytesForMessage(orv::PathToBytes(place.LockPath()));
}

// Whether this copy is to run the clock; otherwise the running copy has shown
// its strip, or it neither answers nor ends.
Start BecomePrimary(Running& state) {
    state.Place = orv::FindInstancePlace(orv::InstanceEnv::FromProcess());
    if (state.Place.Folder.isEmpty()) {
        PrintToStderr(Said(QT_TRANSLATE_NOOP(
            "orvtimer", "no private folder for the single-instance lock; another copy may start")));
        return Start::Clock;
    }
    state.Lock = std::make_unique<orv::InstanceLock>(state.Place);
    const auto deadline = std::chrono::steady_clock::now() + LockPatience;
    bool saidEnding = false;
    for (;;) {
        switch (state.Lock->TryTake()) {
        case orv::InstanceLock::Outcome::Taken:
            return Start::Clock;
        case orv::InstanceLock::Outcome::Unusable:
            PrintToStderr(
                Said(QT_TRANSLATE_NOOP("orvtimer",
                                       "no single-instance lock at %1; another copy may start"))
                    .arg(LockInMessage(state.Place)));
            return Start::Clock;
        case orv::InstanceLock::Outcome::HeldByLiveCopy:
            break;
        }
        if (terminationRequested)
            return Start::HandedOver;
        const auto now = std::chrono::steady_clock::now();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        const orv::Answer answer = orv::AskRunningCopyToShow(
            state.Place, std::clamp(left, 1ms, std::chrono::milliseconds(AnswerPatience)));
        if (answer == orv::Answer::Shown) {
            qCInfo(lcInstance) << "the running copy has shown its strip";
            return Start::HandedOver;
        }
        if (answer == orv::Answer::Ending && !saidEnding) {
            qCInfo(lcInstance) << "the running copy is ending; waiting for its lock";
            saidEnding = true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            PrintToStderr(
                Said(QT_TRANSLATE_NOOP("orvtimer", "another copy holds %1 but neither shows its "
                                                   "strip nor ends; gave up after %2 s"))
                    .arg(LockInMessage(state.Place),
                         QString::number(std::chrono::seconds(LockPatience).count())));
            return Start::GaveUp;
        }
        std::this_thread::sleep_for(LockPoll);
    }
}

void NameApplication() {
    QApplication::setApplicationName(QStringLiteral("Orvane Pro"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(orv::DesktopEntryId));
    QApplication::setWindowIcon(orv::ProgramIcon());
}

// Once the strip exists, so that every request that is answered has a strip
// to show.
void ListenForLaterStarts(Running& state) {
    if (state.Lock && state.Lock->Held())
        state.Server = std::make_unique<orv::InstanceServer>(state.Place, ShowRunningStrip);
}

// SIGTERM, SIGINT and SIGHUP, and the session manager's requests.
void ConnectEndings(QApplication& app, Running& state) {
    if (signalPipe[0] >= 0) {
        state.SignalNotifier =
            std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(state.SignalNotifier.get(), &QSocketNotifier::activated, [] {
            char drained[16];
            while (::read(signalPipe[0], drained, sizeof drained) > 0) {
            }
            orv::Guarded(EndProgram);
        });
    }
    // The session manager asks this before a logout, which the user may
    // still cancel, and at checkpoints: keep the strip's place now, and end
    // only when told to (SIGTERM, SIGHUP, or the display going away).
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [](QSessionManager&) {
        orv::Guarded([] {
            if (ClockForm)
                ClockForm->SaveSettings();
        });
    });
    // Exit closes the strip; the loop ends a pass later, and a request to
    // show it must not be answered in between.
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, [] {
        orv::Guarded([] {
            if (!ClockForm || !ClockForm->isVisible())
                StopAnsweringLaterStarts();
        });
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        orv::Guarded([] {
            StopAnsweringLaterStarts();
            if (ClockForm)
                ClockForm->close();
        });
    });
}

void RunClock(QApplication& app, Running& state) {
    ClockFormEnv env;
    env.Separators = orv::ReadLocaleSeparators();
    env.Desktop = state.Desktop.get();
    state.Form = std::make_unique<TClockForm>(std::move(env));
    state.Form->show();
    ListenForLaterStarts(state);
#if defined(__GLIBC__)
    // Start-up frees much of what it took (the font configuration, the
    // probe of the digits at the first tick), but the C library keeps
    // freed pages unless asked; the strip then runs all day.
    QTimer::singleShot(std::chrono::seconds(3), [] { ::malloc_trim(0); });
#endif
    if (!terminationRequested)
        app.exec();
}

// The last save runs here, while a refusal can still be shown; after a
// signal nobody may be there to answer a box, so it goes to stderr.
void EndClock(Running& state) {
    if (terminationRequested)
        orv::SetAppErrorHandler(PrintToStderr);
    StopAnsweringLaterStarts();
    if (state.Form)
        state.Form->Shutdown();
    state.Form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.Server.reset();
    state.SignalNotifier.reset();
    // Qt objects all, to go before the application does.
    state.Desktop.reset();
}

} // namespace

int RunOrvTimer(int argc, char** argv) {
    CatchTerminationSignals(); // first: a signal at any later moment ends in order
    ToolkitChoices toolkit;
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, toolkit))
        return *answered;
    // Before the lock: a start that would wait on a bus never holds it.
    orv::BusCheck buses;
    if (const std::optional<const char*> refused =
            orv::PrepareDesktopPlatform(toolkit.Platform, toolkit.Display)) {
        PrintToStderr(Said(*refused));
        return NoStripExitCode;
    }
    buses.LeaveOutMuteBuses();

    Running state;
    running = &state;
    const Start start = BecomePrimary(state);
    if (start != Start::Clock || terminationRequested) {
        running = nullptr;
        return start == Start::GaveUp && !terminationRequested ? NoHandoverExitCode : 0;
    }

    toolkitHandler = qInstallMessageHandler(OnToolkitMessage);
    orv::InstallAccessibility(); // before a screen reader can ask for the application
    openingDisplay = true;
    QApplication app(argc, argv);
    openingDisplay = false;
    ReleaseHeldMessages();

    NameApplication();
    orv::InstallTranslations();
    state.Desktop = orv::MakeDesktop();
    ConnectEndings(app, state);
    if (!terminationRequested)
        RunClock(app, state);
    EndClock(state);
    running = nullptr;
    return 0;
}
