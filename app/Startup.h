// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The program's main block: hand over to a running copy, or run the clock.

int RunOrvTimer(int argc, char** argv);
