#include "Startup.h"

#include "Clock.h"
#include "DesktopHints.h"
#include "Guard.h"
#include "Platform.h"
#include "ProgramIcon.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds HandoverPatience{700};

// A Wayland client can neither place itself nor stay on top, so the strip
// runs through XWayland unless the user chose a platform.
void PreferXcbOnWayland() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// The lock file records the application name, and Qt takes a lock for stale
// when that name is not the holder's executable. So the lock is taken under
// the executable's name; the title is set afterwards.
QString ExecutableName(const char* argv0) {
    const QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(target.isEmpty() ? QString::fromLocal8Bit(argv0) : target).fileName();
}

int signalPipe[2] = {-1, -1};
bool endRequested = false;

void OnTerminationSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

bool InstallTerminationSignals() {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    return true;
}

// The orderly end, as by Exit: the strip closes, every loop ends, and the
// last save follows once the loop has returned.
void EndProgram() {
    endRequested = true;
    if (ClockForm)
        ClockForm->close();
    QCoreApplication::exit(0);
}

void ShowRunningStrip() {
    if (!ClockForm)
        return;
    ClockForm->show();
    ClockForm->raise();
    ClockForm->activateWindow();
    orv::RaiseModalDialog(); // a window manager may have hidden it
}

} // namespace

int RunOrvTimer(int argc, char** argv) {
    PreferXcbOnWayland();
    QCoreApplication::setApplicationName(ExecutableName(argc > 0 ? argv[0] : ""));

    const QString folder = orv::InstanceFolder();
    orv::InstanceLock lock(folder);
    if (!lock.TryBecomePrimary()) {
        QCoreApplication app(argc, argv);
        orv::AskRunningCopyToShow(folder, HandoverPatience);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Pro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvtimer"));
    QApplication::setWindowIcon(orv::ProgramIcon());

    std::unique_ptr<orv::InstanceServer> server;
    if (lock.Held())
        server = std::make_unique<orv::InstanceServer>(folder, ShowRunningStrip);

    std::unique_ptr<QSocketNotifier> signalNotifier;
    if (InstallTerminationSignals()) {
        signalNotifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(signalNotifier.get(), &QSocketNotifier::activated, [] {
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

    ClockFormEnv env;
    env.Separators = orv::ReadLocaleSeparators();
    auto form = std::make_unique<TClockForm>(std::move(env));
    form->show();
    if (!endRequested)
        app.exec();

    // The last save runs here, while a refusal can still be shown.
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
