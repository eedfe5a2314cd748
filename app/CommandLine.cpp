// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The command line: --help, --version and --autostart answer without the
// display, the settings or the lock.

#include "CommandLine.h"

#include "Autostart.h"
#include "LocaleText.h"
#include "PathBytes.h"
#include "SettingsPath.h"
#include "Translations.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr int FailureExitCode = 1;
constexpr int UsageExitCode = 2;

// Standard output is flushed here, so that a full disk or a closed pipe is
// reported rather than lost at exit.
int Answered() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    PrintToStderr(QCoreApplication::translate("orvtimer", "cannot write to standard output: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return FailureExitCode;
}

// The entry must start this very copy, which must still be where the kernel
// says it started from.
std::optional<QString> TurnAutostartOnForThisCopy() {
    std::string why;
    const std::optional<std::string> executable = orv::ExecutablePath(why);
    if (!executable)
        return QCoreApplication::translate("orvtimer", "cannot tell where this executable is") +
               QStringLiteral(": ") + orv::RawBytesForMessage(why);
    if (!orv::IsRunningExecutable(*executable))
        return QStringLiteral("this executable, %1, was deleted or replaced since it started; "
                              "an entry would not start it")
            .arg(orv::RawBytesForMessage(*executable));
    return orv::TurnAutostartOn(*executable);
}

int AnswerAutostart(const QStringList& words) {
    if (words.isEmpty()) {
        std::printf("autostart: %s\n", orv::AutostartIsOn() ? "on" : "off");
        return Answered();
    }
    const std::optional<QString> failure = words.first() == QLatin1String("on")
                                               ? TurnAutostartOnForThisCopy()
                                               : orv::TurnAutostartOff();
    if (failure) {
        PrintToStderr(*failure);
        return FailureExitCode;
    }
    return 0;
}

} // namespace

void PrintToStderr(const QString& message) {
    std::fprintf(stderr, "orvtimer: %s\n", orv::TextForTheLocale(message).c_str());
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << orv::PathFromBytes(argv[i]); // an odd byte is echoed back as it came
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
    const QCommandLineOption autostart(
        QStringLiteral("autostart"),
        QCoreApplication::translate(
            "orvtimer",
            "With on, starts the clock with each session; with off, no longer; alone, tells "
            "which."));
    parser.addOption(autostart);
    parser.addPositionalArgument(
        QStringLiteral("on|off"),
        QCoreApplication::translate("orvtimer", "The word for --autostart."),
        QStringLiteral("[on|off]"));
    const bool parsed = parser.parse(arguments);
    const QStringList words = parser.positionalArguments();
    QString error;
    if (!parsed)
        error = parser.errorText();
    else if (!words.isEmpty() && !parser.isSet(autostart))
        error =
            QCoreApplication::translate("orvtimer", "Unexpected argument '%1'.").arg(words.first());
    else if (words.size() > 1 || (words.size() == 1 && words.first() != QLatin1String("on") &&
                                  words.first() != QLatin1String("off")))
        error = QCoreApplication::translate("orvtimer", "--autostart takes on or off, not '%1'.")
                    .arg(words.join(u' '));
    if (!error.isEmpty()) {
        PrintToStderr(
            error + u' ' +
            QCoreApplication::translate(
                "orvtimer", "Usage: orvtimer [--help] [--version] [--autostart [on|off]]"));
        return UsageExitCode;
    }
    if (parser.isSet(version)) {
        std::printf("%s\n%s", orv::ProgramNameAndVersion, orv::LicenceNotice);
        return Answered();
    }
    if (parser.isSet(help)) {
        const QString settings =
            QCoreApplication::translate("orvtimer", "Settings file: %1")
                .arg(orv::RawBytesForMessage(orv::PrintableSettingsFilePath()));
        std::fputs(orv::TextForTheLocale(parser.helpText(), orv::Lines::Many).c_str(), stdout);
        std::printf("\n%s\n", orv::TextForTheLocale(settings).c_str());
        return Answered();
    }
    if (parser.isSet(autostart))
        return AnswerAutostart(words);
    return std::nullopt;
}
