// Start-up: the single instance, signals, the session and the last save.

#include "Startup.h"

#include "Accessibility.h"
#include "Clock.h"
#include "Desktop.h"
#include "DesktopPlatform.h"
#include "Guard.h"
#include "Platform.h"
#include "ProgramIcon.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "Translations.h"
#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds HandoverPatience{700};
constexpr int UsageExitCode = 2;
constexpr int NoDisplayExitCode = 3;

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
    struct sigaction graceOver {};
    graceOver.sa_handler = OnGraceOver;
    sigemptyset(&graceOver.sa_mask);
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

void PrintToStderr(const QString& message) {
    std::fprintf(stderr, "orvtimer: %s\n", message.toLocal8Bit().constData());
}

// The exit code when the command line asks for something other than the clock.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // For the translations, and to name the executable in the usage line.
    int appArgc = 1;
    const QCoreApplication app(appArgc, argv);
    orv::InstallTranslations();
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "orvtimer", "A clock strip docked to the top or bottom edge of the screen."));
    // Not addHelpOption: its --help-all lists the toolkit's options, which this program refuses.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("orvtimer", "Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const bool parsed = parser.parse(arguments);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString error =
            parsed ? QCoreApplication::translate("orvtimer", "Unexpected argument '%1'.")
                         .arg(parser.positionalArguments().first())
                   : parser.errorText();
        PrintToStderr(
            error + u' ' +
            QCoreApplication::translate("orvtimer", "Usage: orvtimer [--help] [--version]"));
        return UsageExitCode;
    }
    if (parser.isSet(version)) {
        std::printf("%s\n%s", orv::ProgramNameAndVersion, orv::LicenceNotice);
        return 0;
    }
    if (!parser.isSet(help))
        return std::nullopt;
    std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
    return 0;
}

struct Running {
    QString folder;                          // of the lock and the socket
    std::unique_ptr<orv::InstanceLock> lock; // none when no private folder could be had
    std::unique_ptr<orv::Desktop> desktop;
    std::unique_ptr<orv::InstanceServer> server;
    std::unique_ptr<QSocketNotifier> signalNotifier;
    std::unique_ptr<TClockForm> form;
};

Running* running = nullptr;

// While the toolkit opens the display its messages are held back: when it
// cannot, one line of ours says so instead of its lines and its abort. Later,
// its word that the X connection broke is the last moment before it ends the
// process with exit code 1; the orderly end runs there instead.

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler toolkitHandler = nullptr;
bool openingDisplay = false;
bool endingForLostDisplay = false;
std::vector<HeldMessage> heldMessages;

QString WhyNoDisplay(const QString& fatal) {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("no display to show the clock on (DISPLAY is not set)");
    for (const HeldMessage& held : heldMessages)
        if (held.text.contains(QLatin1String("connect to display")))
            return QStringLiteral("cannot open display \"%1\"")
                .arg(QString::fromLocal8Bit(display));
    const QString cause = heldMessages.empty() ? fatal : heldMessages.front().text;
    return QStringLiteral("the window system could not be started: ") +
           cause.section(QLatin1Char('\n'), 0, 0);
}

[[noreturn]] void FailWithoutDisplay(const QString& fatal) {
    PrintToStderr(WhyNoDisplay(fatal));
    if (running && running->lock)
        running->lock->Release();
    std::fflush(nullptr);
    ::_exit(NoDisplayExitCode);
}

[[noreturn]] void EndForLostDisplay() {
    endingForLostDisplay = true;
    StartGraceTimer();                      // should the toolkit hang on its dead connection
    orv::SetAppErrorHandler(PrintToStderr); // no box without a display
    if (running) {
        running->form.reset(); // the last save
        running->server.reset();
        running->lock.reset();
    }
    std::fflush(nullptr);
    ::_exit(0);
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
            heldMessages.push_back({type, context.category, message});
        } catch (...) {
            // Out of memory: the message is lost, the start goes on.
        }
        return;
    }
    toolkitHandler(type, context, message);
    if (!endingForLostDisplay && running && orv::SaysDisplayLost(message) && OnMainThread())
        EndForLostDisplay();
}

void ReleaseHeldMessages() {
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        toolkitHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}

// The lock file records the application name, and Qt takes a lock for stale
// when that name is not the holder's executable. So the lock is taken under
// the executable's name; the title is set afterwards.
QString ExecutableName(const char* argv0) {
    const QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(target.isEmpty() ? QString::fromLocal8Bit(argv0) : target).fileName();
}

// The orderly end, as by Exit: the strip closes, every loop ends, and the
// last save follows once the loop has returned.
void EndProgram() {
    if (ClockForm)
        ClockForm->close();
    QCoreApplication::exit(0);
}

void ShowRunningStrip() {
    if (!ClockForm || !running)
        return;
    ClockForm->show();
    ClockForm->raise();
    ClockForm->activateWindow();
    running->desktop->RaiseModalDialog(); // a window manager may have hidden it
}

// True when this copy is to run the clock; otherwise the running copy was
// asked to show its strip.
bool BecomePrimary(Running& state) {
    state.folder = orv::InstanceFolder();
    if (state.folder.isEmpty()) {
        PrintToStderr(QStringLiteral("no private folder for the single-instance lock; "
                                     "another copy may start"));
        return true;
    }
    state.lock = std::make_unique<orv::InstanceLock>(state.folder);
    if (state.lock->TryBecomePrimary())
        return true;
    if (!terminationRequested)
        orv::AskRunningCopyToShow(state.folder, HandoverPatience);
    return false;
}

void NameApplication() {
    QApplication::setApplicationName(QStringLiteral("Orvane Pro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvtimer"));
    QApplication::setWindowIcon(orv::ProgramIcon());
}

void ListenForLaterStarts(Running& state) {
    if (state.lock && state.lock->Held())
        state.server = std::make_unique<orv::InstanceServer>(state.folder, ShowRunningStrip);
}

// SIGTERM, SIGINT and SIGHUP, and the session manager's requests.
void ConnectEndings(QApplication& app, Running& state) {
    if (signalPipe[0] >= 0) {
        state.signalNotifier =
            std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(state.signalNotifier.get(), &QSocketNotifier::activated, [] {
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
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        orv::Guarded([] {
            if (ClockForm)
                ClockForm->close();
        });
    });
}

void RunClock(QApplication& app, Running& state) {
    ClockFormEnv env;
    env.Separators = orv::ReadLocaleSeparators();
    env.Desktop = state.desktop.get();
    state.form = std::make_unique<TClockForm>(std::move(env));
    state.form->show();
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
    state.form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.server.reset();
    state.signalNotifier.reset();
}

} // namespace

int RunOrvTimer(int argc, char** argv) {
    CatchTerminationSignals(); // first: a signal at any later moment ends in order
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        return *answered;
    orv::PrepareDesktopPlatform();
    QCoreApplication::setApplicationName(ExecutableName(argc > 0 ? argv[0] : ""));

    Running state;
    running = &state;
    if (!BecomePrimary(state) || terminationRequested) {
        running = nullptr;
        return 0;
    }

    toolkitHandler = qInstallMessageHandler(OnToolkitMessage);
    orv::InstallAccessibility(); // before a screen reader can ask for the application
    openingDisplay = true;
    QApplication app(argc, argv);
    openingDisplay = false;
    ReleaseHeldMessages();

    NameApplication();
    orv::InstallTranslations();
    state.desktop = orv::MakeDesktop();
    ListenForLaterStarts(state);
    ConnectEndings(app, state);
    if (!terminationRequested)
        RunClock(app, state);
    EndClock(state);
    running = nullptr;
    return 0;
}
