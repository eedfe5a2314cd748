#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Peers that take the connection and never answer, or have stopped: a
# compositor, the session bus, the accessibility bus and its launcher. The
# strip shows and ticks within a few seconds whatever they do.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

# From the start to a strip that ticks, a peer that never answers included.
SHOWN_WITHIN=$((E2E_SLOW ? 30 : 8))

# mute_peer PATH: a Unix socket at PATH that accepts every connection and
# never says a word.
mute_peer() {
    /usr/bin/python3 -c '
import socket, sys
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(64)
held = []
while True:
    held.append(listener.accept()[0])
' "$1" >>"$E2E_DIR/peer.log" 2>&1 &
    APP_PIDS+=("$!")
    wait_for 5 test -S "$1" || fail "the mute peer did not listen at $1"
}

# expect_ticking_strip SECONDS: a strip within SECONDS of the start, whose
# text then changes within three seconds.
expect_ticking_strip() {
    local started=$1 deadline first now
    deadline=$((started + SHOWN_WITHIN * 1000))
    until STRIP=$(windows_named "^$TITLE\$") && [ -n "$STRIP" ]; do
        (($(now_ms) < deadline)) || fail "no strip within $SHOWN_WITHIN s: $(tail -n 3 "$E2E_DIR/app.log")"
        is_gone "$APP_PID" && fail "the start ended: $(tail -n 3 "$E2E_DIR/app.log")"
        sleep 0.1
    done
    note "strip after $(($(now_ms) - started)) ms"
    first=$(strip_pixels)
    deadline=$(($(now_ms) + 3000))
    while [ "$(strip_pixels)" = "$first" ]; do
        now=$(now_ms)
        ((now < deadline)) || fail "the strip does not tick"
        sleep 0.2
    done
}

# expect_said REGEX: the start said why, in a line of its log.
expect_said() {
    grep -qE "$1" "$E2E_DIR/app.log" || fail "the start did not say why: $(cat "$E2E_DIR/app.log")"
}

# A Wayland display that takes the connection and never answers, beside a
# working X display: the strip runs on X, and the start says why.
scenario_mute_compositor() {
    command -v import >/dev/null || fail "import is missing: install imagemagick"
    write_ini Left=250
    mute_peer "$XDG_RUNTIME_DIR/wayland-mute"
    local started
    started=$(now_ms)
    WAYLAND_DISPLAY=wayland-mute start_app
    expect_ticking_strip "$started"
    expect_said "wayland-mute.*did not answer"
    exit_via_menu
}

# The same display without X: one line that says what the strip needs, exit
# code 1, soon.
scenario_mute_compositor_alone() {
    mute_peer "$XDG_RUNTIME_DIR/wayland-0"
    local started rc=0 err=$E2E_DIR/alone.err
    started=$(now_ms)
    env -u DISPLAY timeout $((SHOWN_WITHIN + 5)) "$APP" 2>"$err" || rc=$?
    [ "$rc" -eq 1 ] || fail "exit code $rc, not 1: $(cat "$err")"
    (($(now_ms) - started < SHOWN_WITHIN * 1000)) || fail "it took $(($(now_ms) - started)) ms"
    grep -q "layer-shell" "$err" || fail "no word of what the strip needs: $(cat "$err")"
    ! compgen -G "$XDG_RUNTIME_DIR/orvtimer.*" >/dev/null || fail "a lock was left: $(ls "$XDG_RUNTIME_DIR")"
}

e2e_main "$@"
