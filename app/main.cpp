// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The program's entry point.

#include "Startup.h"

int main(int argc, char** argv) {
    return RunOrvTimer(argc, argv);
}
