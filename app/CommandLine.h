// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What the command line asks for besides the clock: help, the version,
// starting with the session.

#include <optional>

class QString;

// Writes "orvtimer: <message>" as one line on standard error.
void PrintToStderr(const QString& message);

// The exit code when the command line asks for something other than the
// clock; nothing when the clock is to run.
std::optional<int> AnswerCommandLine(int argc, char** argv);
