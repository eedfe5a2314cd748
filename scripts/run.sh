#!/usr/bin/env bash
# Installs what is missing, builds, installs to ~/.local and starts the clock.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
cmake --install build/default >/dev/null
exec "${CMAKE_INSTALL_PREFIX:-$HOME/.local}/bin/orvtimer"
