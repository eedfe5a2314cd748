#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# How the program ends when it is told to, or when its display goes away or
# was never there: exit code, the last save, nothing left behind.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

# A signal ends the program within 2 s (more for a sanitized build).
SIGNAL_END=$((E2E_SLOW ? 4 : 2))

# The process runs our binary and catches SIGTERM: before that moment the
# dynamic loader is still at work, and a signal ends any program there.
catches_term() {
    local line name='' caught=''
    mapfile -t STATUS <"/proc/$1/status" 2>/dev/null || return 1
    for line in "${STATUS[@]}"; do
        case $line in
        Name:*) name=${line#Name:$'\t'} ;;
        SigCgt:*) caught=${line#SigCgt:$'\t'} ;;
        esac
    done
    [ "$name" = orvtimer ] && [ -n "$caught" ] && ((0x$caught & 1 << 14))
}

# The program has a socket open beyond the standard streams (which it
# inherits): its first is the connection to the display.
has_socket() {
    local fd
    for fd in "/proc/$1/fd/"*; do
        case ${fd##*/} in 0 | 1 | 2) continue ;; esac
        [ -S "$fd" ] && return 0
    done
    return 1
}

# expect_signal_end PID WHAT: the process ends with 0 soon after the signal.
expect_signal_end() {
    wait_for "$SIGNAL_END" is_gone "$1" || fail "$2: still running $SIGNAL_END s after SIGTERM"
    local rc=0
    wait "$1" || rc=$?
    [ "$rc" -eq 0 ] || fail "$2: exit code $rc"
}

# SIGTERM at fifty moments of the first 100 ms: every run ends with 0, and
# the settings file holds the same settings (saved at most once, never cut).
# The moments count from when the program catches the signal, which must be
# before it opens the display.
scenario_early_sigterm() {
    write_ini Left=321 TopSide=0
    local want i delay deadline
    want=$(ini_lines Left=321 TopSide=0)
    for i in $(seq 5); do
        start_app
        deadline=$(($(now_ms) + 5000))
        until has_socket "$APP_PID"; do
            (($(now_ms) < deadline)) || fail "the program never opened the display"
        done
        catches_term "$APP_PID" ||
            fail "the display was opened before SIGTERM was caught: $(printf '%s\n' "${STATUS[@]}" | grep -E '^(Name|SigCgt):')"
        kill -TERM "$APP_PID"
        expect_signal_end "$APP_PID" "SIGTERM as the display opens"
    done
    for i in $(seq 0 49); do
        delay=$(printf '0.%03d' $((i * 2)))
        start_app
        # No sleep in this loop: the point is to hit the earliest moments.
        deadline=$(($(now_ms) + 5000))
        until catches_term "$APP_PID"; do
            (($(now_ms) < deadline)) || fail "run $i: the program never caught SIGTERM"
        done
        sleep "$delay"
        kill -TERM "$APP_PID"
        expect_signal_end "$APP_PID" "run $i (SIGTERM ${delay}s after the handler)"
        ini_matches "$want" || fail "run $i: the settings file changed: $(cat "$INI")"
    done
}

# The X server dies under the running strip: the last state is saved, the
# lock and the socket are removed, and the program ends with 0.
scenario_lost_display() {
    write_ini Left=410 TopSide=0
    start_strip
    wait_geometry "$STRIP" "x == 410 && y + h == $SCREEN_H" >/dev/null
    rm "$INI"
    kill -KILL "$XVFB_PID"
    expect_exit "$APP_PID" "$WAIT"
    expect_ini Left=410 TopSide=0
    [ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "left in the runtime folder: $(ls -A "$XDG_RUNTIME_DIR")"
}

# A signal while the settings file cannot be written: no box waits for an
# answer, the refusal goes to stderr in the user's language, the file stays
# as it was.
scenario_signal_refused_save() {
    write_ini Left=200
    chmod 0444 "$INI"
    local sum lang want
    sum=$(ini_checksum)
    # LANG | the refusal, %s the file
    while IFS='|' read -r lang want; do
        : >"$E2E_DIR/app.log"
        LANG=$lang LC_ALL='' start_strip
        kill -TERM "$APP_PID"
        expect_signal_end "$APP_PID" "refused save under $lang"
        # shellcheck disable=SC2059 # the table holds the format
        grep -qxF "orvtimer: $(printf "$want" "$INI")" "$E2E_DIR/app.log" ||
            fail "$lang: the refusal is not on stderr as '$want': $(cat "$E2E_DIR/app.log")"
        [ "$(ini_checksum)" = "$sum" ] || fail "$lang: the read-only file was changed"
    done <<'TABLE'
C.UTF-8|Cannot write to %s
en_US.UTF-8|Cannot write to %s
de_DE.UTF-8|%s kann nicht geschrieben werden
ja_JP.UTF-8|%s に書き込めません
TABLE
}

is_traced() { ! grep -q '^TracerPid:[[:space:]]*0$' "/proc/$1/status"; }

# A last save slower than the grace after a signal runs to its end: further
# signals wait for it too, and the file is then whole. strace holds each
# fsync for 3 s, past the 1.5 s grace.
scenario_slow_last_save() {
    command -v strace >/dev/null || fail "strace is needed to slow the save"
    write_ini Left=517 TopSide=0
    start_strip
    rm "$INI"
    strace -qq -f -o /dev/null -p "$APP_PID" -e trace=fsync,fdatasync \
        -e inject=fsync,fdatasync:delay_enter=3000000 &
    local tracer=$! started
    wait_for 5 is_traced "$APP_PID" || fail "strace did not attach"
    started=$(now_ms)
    kill -TERM "$APP_PID"
    sleep 1
    kill -TERM "$APP_PID"
    sleep 1
    kill -INT "$APP_PID"
    expect_exit "$APP_PID" 10
    (($(now_ms) - started >= 3000)) || fail "the save was not held up: the test proves nothing"
    wait "$tracer" 2>/dev/null || true
    expect_ini Left=517 TopSide=0
}

# The signals that end the program and the grace timer that follows them
# restart the system calls they interrupt: a save is never cut short by one.
scenario_signals_restart() {
    command -v strace >/dev/null || fail "strace is needed to read the signal handlers"
    local log=$E2E_DIR/sigaction.log signal
    strace -qq -o "$log" -e trace=rt_sigaction "$APP" --version >/dev/null ||
        fail "--version failed under strace"
    for signal in SIGALRM SIGTERM SIGINT SIGHUP; do
        grep -qE "^rt_sigaction\($signal, \{sa_handler=0x[0-9a-f]+, .*SA_RESTART" "$log" ||
            fail "$signal: $(grep -F "($signal," "$log" || echo 'no handler')"
    done
}

# Exit with a file that cannot be written shows the error box; a signal then
# still ends the program, rather than leaving it behind the box.
scenario_signal_during_box() {
    write_ini Left=200
    chmod 0444 "$INI"
    start_strip
    menu x
    wait_window '^Error$' 5 >/dev/null
    kill -TERM "$APP_PID"
    expect_signal_end "$APP_PID" "error box of the last save"
}

# No display, or one that cannot be opened: one line on stderr, exit code 3,
# no abort, no lock left, the settings file untouched.
scenario_no_display() {
    write_ini Left=200
    local sum n=900 rc out err
    sum=$(ini_checksum)
    while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    out=$E2E_DIR/out.log
    err=$E2E_DIR/err.log
    for display in '' ":$n" 'not-a-display'; do
        rc=0
        if [ -z "$display" ]; then
            env -u DISPLAY "$APP" >"$out" 2>"$err" || rc=$?
        else
            DISPLAY=$display "$APP" >"$out" 2>"$err" || rc=$?
        fi
        [ "$rc" -eq 3 ] || fail "DISPLAY='$display': exit code $rc: $(cat "$err")"
        [ "$(wc -l <"$err")" -eq 1 ] || fail "DISPLAY='$display': not one line on stderr:"$'\n'"$(cat "$err")"
        grep -q '^orvtimer: .*display' "$err" || fail "DISPLAY='$display': stderr says '$(cat "$err")'"
        [ ! -s "$out" ] || fail "DISPLAY='$display': printed '$(cat "$out")'"
        note "DISPLAY='$display': $(cat "$err")"
    done
    [ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "left in the runtime folder: $(ls -A "$XDG_RUNTIME_DIR")"
    [ "$(ini_checksum)" = "$sum" ] || fail "the settings file was changed"
}

e2e_main "$@"
