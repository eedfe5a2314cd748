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
#include <QList>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Turns the arguments into an exit code, or into nothing when the clock is to run.
// AnswerCommandLine parses and checks them first, then serves one request: text on standard
// output, or a change to the autostart entry. Answers that print end in Answered, so a failed
// write changes the exit code, while failures and usage errors go through PrintToStderr.
constexpr int FailureExitCode = 1;
constexpr int UsageExitCode = 2;

// Standard output is flushed here, so that a full disk or a closed pipe is
// reported rather than lost at exit.
int Answered() {
    // Both checks count: the flush covers what is still buffered, while ferror keeps an error from
    // an earlier write that a later successful flush would hide.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    PrintToStderr(QCoreApplication::translate("orvtimer", "cannot write to standard output: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return FailureExitCode;
}

// The entry must start this very copy, which must still be where the kernel
// says it started from.
std::optional<QString> TurnAutostartOnForThisCopy() {
    QString why;
    std::optional<std::string> executable = orv::ExecutablePath(why);
    if (executable && !orv::IsRunningExecutable(*executable)) {
        why = QCoreApplication::translate("orvtimer",
                                          "%1 was deleted or replaced since this copy started")
                  .arg(orv::RawBytesForMessage(*executable));
        executable.reset();
    }
    if (!executable)
        return QCoreApplication::translate("orvtimer", "cannot tell where this executable is: %1")
            .arg(why);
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

// The options every Qt program takes, left to the toolkit, which reads them
// from the command line itself; hidden from --help like in other programs.
QList<QCommandLineOption> ToolkitOptions() {
    QList<QCommandLineOption> options;
    for (const char* name :
         {"display", "platform", "platformpluginpath", "platformtheme", "plugin", "style",
          "stylesheet", "session", "geometry", "qwindowgeometry", "title", "qwindowtitle", "icon",
          "qwindowicon", "name", "visual", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    }
    for (const char* name : {"reverse", "widgetcount", "sync", "nograb", "dograb", "testability"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    }
    return options;
}

} // namespace

void PrintToStderr(const QString& message) {
    std::fprintf(stderr, "orvtimer: %s\n", orv::TextForTheLocale(message).c_str());
}

std::optional<int> AnswerCommandLine(int argc, char** argv, ToolkitChoices& toolkit) {
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << orv::PathFromBytes(argv[i]); // an odd byte is echoed back as it came
    // For the translations; the usage line names the program as it is
    // installed, not as the path typed.
    static char name[] = "orvtimer";
    static char* appArgv[] = {name, nullptr};
    int appArgc = 1;
    const QCoreApplication app(appArgc, appArgv);
    orv::InstallTranslations();
    QCommandLineParser parser;
    // "-display :1" is one option with its value, as in every Qt program,
    // not the letters d, i, s, p, l, a and y.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(ToolkitOptions());
    parser.setApplicationDescription(QCoreApplication::translate(
        "orvtimer", "A clock strip docked to the top or bottom edge of the screen."));
    // Not addHelpOption: its --help-all lists the toolkit's options, which this program refuses.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("orvtimer", "Displays this help."));
    parser.addOption(help);
    // Not addVersionOption: its text is Qt's, in another register than ours in some languages.
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("orvtimer", "Displays version information."));
    parser.addOption(version);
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
        const QString settings = QCoreApplication::translate("orvtimer", "Settings file: %1")
                                     .arg(orv::PrintableSettingsFilePath());
        std::fputs(orv::TextForTheLocale(parser.helpText(), orv::Lines::Many).c_str(), stdout);
        std::printf("\n%s\n", orv::TextForTheLocale(settings).c_str());
        return Answered();
    }
    if (parser.isSet(autostart))
        return AnswerAutostart(words);
    toolkit.Platform =
        QByteArray::fromStdString(orv::PathToBytes(parser.value(QStringLiteral("platform"))));
    toolkit.Display =
        QByteArray::fromStdString(orv::PathToBytes(parser.value(QStringLiteral("display"))));
    return std::nullopt;
}
