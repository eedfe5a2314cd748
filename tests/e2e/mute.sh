#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Peers that take the connection and never answer, or have stopped: a
# compositor, the session bus, the accessibility bus and its launcher. The
# strip shows and ticks within a few seconds whatever they do.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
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

# A session bus that takes the connection and never answers: the strip
# shows and ticks, and a later start still hands over to it.
scenario_mute_session_bus() {
    command -v import >/dev/null || fail "import is missing: install imagemagick"
    write_ini Left=250
    mute_peer "$E2E_DIR/bus"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_DIR/bus QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    local started first
    started=$(now_ms)
    start_app
    expect_ticking_strip "$started"
    expect_said "session bus.*did not answer"
    first=$APP_PID
    start_app
    expect_exit "$APP_PID" $((SHOWN_WITHIN + 2))
    APP_PID=$first
    one_strip || fail "not exactly one strip: $(strip_windows)"
    exit_via_menu
}

# An accessibility bus named in AT_SPI_BUS_ADDRESS that never answers.
scenario_mute_accessibility_bus() {
    command -v import >/dev/null || fail "import is missing: install imagemagick"
    write_ini Left=250
    mute_peer "$E2E_DIR/a11y"
    export AT_SPI_BUS_ADDRESS=unix:path=$E2E_DIR/a11y QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    local started
    started=$(now_ms)
    start_app
    expect_ticking_strip "$started"
    expect_said "accessibility bus.*did not answer"
    exit_via_menu
}

# A real session bus whose accessibility launcher has stopped (the toolkit
# would ask it whether a screen reader runs), then one whose accessibility
# bus itself has.
scenario_stopped_accessibility() {
    command -v import >/dev/null || fail "import is missing: install imagemagick"
    command -v dbus-run-session >/dev/null && [ -x "$BUS_LAUNCHER" ] ||
        fail "dbus-run-session or $BUS_LAUNCHER is missing: install dbus and at-spi2-core"
    write_ini Left=250
    local fifo=$E2E_DIR/bus.fifo holder address launcher started daemon
    mkfifo "$fifo"
    dbus-run-session -- bash -c 'echo "$$ $DBUS_SESSION_BUS_ADDRESS" >&3; exec sleep 600' \
        3>"$fifo" >"$E2E_DIR/bus.log" 2>&1 &
    read -r -t 10 holder address <"$fifo" || fail "dbus-run-session gave no bus"
    APP_PIDS+=("$holder")
    export DBUS_SESSION_BUS_ADDRESS=$address GSETTINGS_BACKEND=memory
    "$BUS_LAUNCHER" --launch-immediately >>"$E2E_DIR/bus.log" 2>&1 &
    launcher=$!
    APP_PIDS+=("$launcher")
    wait_for 10 pgrep -P "$launcher" dbus-daemon >/dev/null || fail "no accessibility bus"
    daemon=$(pgrep -P "$launcher" dbus-daemon)

    kill -STOP "$launcher"
    started=$(now_ms)
    start_app
    expect_ticking_strip "$started"
    expect_said "accessibility service.*did not answer"
    exit_via_menu
    kill -CONT "$launcher"

    # Asked whether a reader runs, the launcher says no; told one does, the
    # toolkit goes to the accessibility bus.
    kill -STOP "$daemon"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    started=$(now_ms)
    start_app
    expect_ticking_strip "$started"
    expect_said "accessibility bus.*did not answer"
    exit_via_menu
    kill -CONT "$daemon"
}

e2e_main "$@"
