// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What the command line asks for besides the clock: help, the version,
// starting with the session.

#include <QByteArray>

#include <optional>

class QString;

// What the toolkit's own options on the command line ask of the window
// system: -platform and -display (empty when not given).
struct ToolkitChoices {
    QByteArray Platform;
    QByteArray Display;
};

// Writes "orvtimer: <message>" as one line on standard error.
void PrintToStderr(const QString& message);

// The exit code when the command line asks for something other than the
// clock; nothing when the clock is to run, with `toolkit` filled in. Qt's
// standard options (-display, -platform, -style, ...) are accepted and left
// in argv for QApplication.
std::optional<int> AnswerCommandLine(int argc, char** argv, ToolkitChoices& toolkit);
