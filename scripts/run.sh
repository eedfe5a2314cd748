#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Installs what building and running need, builds the app alone (no tests,
# no benchmarks), installs it to ~/.local and starts the clock.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/app -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/app -j"$(nproc)"
cmake --install build/app >/dev/null
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' build/app/CMakeCache.txt)
# man finds the page beside a bin folder on PATH.
case ":$PATH:" in
  *":$prefix/bin:"*) ;;
  *) echo "run.sh: add $prefix/bin to PATH for orvtimer and man orvtimer:" \
          "export PATH=\"$prefix/bin:\$PATH\"" >&2 ;;
esac
exec "$prefix/bin/orvtimer"
