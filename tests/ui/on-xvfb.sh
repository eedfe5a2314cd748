#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Runs a QtTest program on the xcb platform of a private Xvfb, which goes when
# the program ends: usage on-xvfb.sh <program> [arguments]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR/../e2e
. "$(dirname "$0")/../e2e/lib.sh"
[ $# -ge 1 ] || fail "usage: $0 <program> [arguments]"
command -v Xvfb >/dev/null || fail "Xvfb is missing: install xvfb (scripts/deps.sh --test)"
# Wide enough for a 72 pt strip at twice the scale.
SCREEN_W=4400
SCREEN_H=600
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/orv-xvfb.XXXXXX")
trap e2e_cleanup EXIT
trap 'exit 143' TERM INT
start_xvfb
mkdir -m 0700 "$E2E_DIR/run"
export XDG_RUNTIME_DIR=$E2E_DIR/run QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER
"$@"
