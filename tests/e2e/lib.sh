# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# shellcheck shell=bash
# shellcheck disable=SC2034 # the scenarios read the names it sets
# Harness for driving the real orvtimer binary on a private Xvfb.
#
# A scenario script sources this file, defines functions named scenario_<name>
# and ends with `e2e_main "$@"`; it is run as `bash <script> <name> <orvtimer>`.
# Every test gets its own X display, copy of the binary (the settings file
# lives beside it) and session (seal.sh): home, XDG folders, runtime folder
# (where the single-instance lock lives) and temp folder, all in one folder,
# and no session bus. So tests run in parallel, read nothing of the user's
# session, and leave nothing running or behind, passed or failed. Every wait
# has a deadline.

set -euo pipefail
# shellcheck source-path=SCRIPTDIR
. "$(dirname "${BASH_SOURCE[0]}")/seal.sh"

SCREEN_W=1024
SCREEN_H=768
TITLE='Orvane Pro'
SECTION='[Orvane Pro 1.00]'
# A first run's file, the keys in order with their defaults; the settings
# tests check that the program saves exactly this.
EXAMPLE_INI="$(dirname "${BASH_SOURCE[0]}")/../settings/data/example.ini"
KEYS=()
DEFAULTS=()
while IFS='=' read -r key value; do
    KEYS+=("$key")
    DEFAULTS+=("$value")
done < <(grep '=' "$EXAMPLE_INI")
# The clock text of the default patterns, yy/mm/dd/www and hh:mm:ss.
DEFAULT_TEXT_RE='^   [0-9]{2}/[0-9]{2}/[0-9]{2}/(Sun|Mon|Tue|Wed|Thu|Fri|Sat)  [0-9]{2}:[0-9]{2}:[0-9]{2}   $'
RESOURCE_RE='  U:[0-9]{1,3}%  G:[0-9]{1,3}%'

# A sanitized build (E2E_SLOW=1) starts several times slower.
E2E_SLOW=${E2E_SLOW:-0}
WAIT=$((E2E_SLOW ? 60 : 20))

E2E_DIR=''
XVFB_PID=''
XVFB_SOCKET=''
XVFB_SOCKET_ID=''
WATCHDOG_PID=''
APP_PIDS=()
APP_PID=''

# The exit status CTest counts as a skip (SKIP_RETURN_CODE).
SKIP=77

# skip REASON: the scenario cannot run here; one line says why.
skip() {
    echo "SKIP: $*"
    exit "$SKIP"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() { echo "# $*"; }

now_ms() {
    local t=${EPOCHREALTIME/[.,]/}
    echo $((t / 1000))
}

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds or time is up.
wait_for() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
}

e2e_cleanup() {
    local rc=$?
    set +e
    local pid
    for pid in "${APP_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null; done
    for pid in "${APP_PIDS[@]}"; do
        wait_for 5 is_gone "$pid" || kill -KILL "$pid" 2>/dev/null
    done
    [ -n "$XVFB_PID" ] && kill -TERM "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    [ -n "$WATCHDOG_PID" ] && kill -TERM "$WATCHDOG_PID" 2>/dev/null && wait "$WATCHDOG_PID" 2>/dev/null
    if [ "$rc" -ne 0 ] && [ -n "$E2E_DIR" ]; then
        for f in "$E2E_DIR"/*.log; do
            [ -s "$f" ] && { echo "--- $(basename "$f")"; tail -n 40 "$f"; }
        done >&2
    fi
    end_session "$E2E_DIR" ORV_E2E_RUN
    remove_stale_socket
    exit "$rc"
}

start_xvfb() {
    local fifo=$E2E_DIR/displayfd display=''
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset \
        3>"$fifo" >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    # The server writes its display number once it accepts connections.
    read -r -t 15 display <"$fifo" || fail "Xvfb did not report a display"
    [ -n "$display" ] || fail "Xvfb did not start"
    export DISPLAY=":$display"
    XVFB_SOCKET=/tmp/.X11-unix/X$display
    XVFB_SOCKET_ID=$(stat -c %d:%i:%z "$XVFB_SOCKET") || XVFB_SOCKET_ID=''
}

# A server killed outright leaves its socket behind (it takes no lock when it
# picks its own display). The socket is still ours while it is the same file:
# a new server on that display makes its own.
remove_stale_socket() {
    [ -n "$XVFB_SOCKET_ID" ] && is_gone "$XVFB_PID" || return 0
    [ "$(stat -c %d:%i:%z "$XVFB_SOCKET" 2>/dev/null)" = "$XVFB_SOCKET_ID" ] && rm -f "$XVFB_SOCKET"
}

# e2e_init ORVTIMER: the display, the temp folder and the copy of the binary.
e2e_init() {
    local bin=$1 tool
    for tool in Xvfb xdotool xclip xprop xwininfo; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing: install xvfb xdotool xclip x11-utils (scripts/deps.sh --test)"
    done
    [ -x "$bin" ] || fail "no executable at $bin"
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/orv-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 143' TERM INT HUP
    seal_session "$E2E_DIR" ORV_E2E_RUN
    # Past its TIMEOUT CTest ends a scenario with SIGKILL, and all it started
    # stays behind; ending itself a little earlier, it still cleans up.
    if [ -n "${E2E_DEADLINE:-}" ]; then
        (sleep "$E2E_DEADLINE" && echo "FAIL: still running after $E2E_DEADLINE s" >&2 &&
            kill -TERM $$) &
        WATCHDOG_PID=$!
    fi
    export LC_ALL=C.UTF-8 LANG=C.UTF-8
    start_xvfb
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    APP_DIR=$E2E_DIR/app
    mkdir "$APP_DIR"
    cp "$bin" "$APP_DIR/orvtimer"
    # The translations, where the copy looks for them as the original does.
    local translations
    translations=$(dirname "$bin")/../share/orvtimer/translations
    if [ -d "$translations" ]; then
        mkdir -p "$E2E_DIR/share/orvtimer"
        cp -r "$translations" "$E2E_DIR/share/orvtimer/"
    fi
    APP=$APP_DIR/orvtimer
    INI=$APP_DIR/OrvTimer.ini
}

# e2e_main SCENARIO APP: runs one scenario; a script whose scenarios need
# another set-up names its function in E2E_INIT.
e2e_main() {
    [ $# -eq 2 ] || fail "usage: $0 <scenario> <path to orvtimer>"
    declare -F "scenario_$1" >/dev/null || fail "no scenario $1"
    "${E2E_INIT:-e2e_init}" "$2"
    "scenario_$1"
    echo "PASS: $1"
}

# --- the settings file ---

# ini_lines KEY=VALUE...: the section and the fourteen keys in order, the
# defaults with the given values in their place.
ini_lines() {
    local -A v
    local i kv
    for i in "${!KEYS[@]}"; do v[${KEYS[i]}]=${DEFAULTS[i]}; done
    for kv; do
        [ -n "${v[${kv%%=*}]+set}" ] || fail "unknown key in $kv"
        v[${kv%%=*}]=${kv#*=}
    done
    echo "$SECTION"
    for i in "${KEYS[@]}"; do echo "$i=${v[$i]}"; done
}

write_ini() { ini_lines "$@" >"$INI"; }

ini_matches() { [ "$(tr -d '\r' <"$INI" 2>/dev/null | grep -v '^[[:space:]]*$')" = "$1" ]; }

# expect_ini KEY=VALUE...: the file comes to hold exactly the section and the
# keys (the program may still be writing it).
expect_ini() {
    local want
    want=$(ini_lines "$@")
    wait_for 5 ini_matches "$want" ||
        fail "settings file differs (< expected, > written):"$'\n'"$(diff <(echo "$want") "$INI" 2>&1)"
}

ini_checksum() { sha256sum "$INI" | cut -d' ' -f1; }

# --- processes ---

is_gone() { ! kill -0 "$1" 2>/dev/null; }

# start_app: runs the copy in the background; its pid is APP_PID.
start_app() {
    "$APP" >>"$E2E_DIR/app.log" 2>&1 &
    APP_PID=$!
    APP_PIDS+=("$APP_PID")
}

# wrap_app COMMAND...: from now on start_app runs the copy through COMMAND
# (which ends by running its last argument, the copy), so that what COMMAND
# sets reaches the clock alone, not the X tools of the test. The pid stays
# the copy's: each step execs the next.
wrap_app() {
    local wrapper=$APP_DIR/wrapped
    {
        echo '#!/usr/bin/env bash'
        printf 'exec'
        printf ' %q' "$@" "$APP_DIR/orvtimer"
        echo
    } >"$wrapper"
    chmod +x "$wrapper"
    APP=$wrapper
}

# expect_exit PID SECONDS: the process ends in time with exit code 0.
expect_exit() {
    wait_for "$2" is_gone "$1" || fail "process $1 still runs after $2 s"
    local rc=0
    wait "$1" || rc=$?
    [ "$rc" -eq 0 ] || fail "process $1 exited with $rc"
}

# --- windows ---

# windows_named REGEX: the ids of the mapped windows whose name matches.
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

strip_windows() { windows_named "^$TITLE\$"; }

one_strip() { [ "$(strip_windows | wc -l)" -eq 1 ]; }

# wait_window REGEX [SECONDS]: prints the id of the one mapped window named so.
wait_window() {
    local ids=''
    local deadline=$(($(now_ms) + ${2:-$WAIT} * 1000))
    while :; do
        ids=$(windows_named "$1")
        [ -n "$ids" ] && break
        (($(now_ms) < deadline)) || fail "no window named /$1/ within ${2:-$WAIT} s"
        sleep 0.05
    done
    [ "$(wc -l <<<"$ids")" -eq 1 ] || fail "more than one window named /$1/: $ids"
    echo "$ids"
}

no_window() { [ -z "$(windows_named "$1")" ]; }

wait_no_window() {
    wait_for "${2:-$WAIT}" no_window "$1" || fail "window /$1/ is still mapped"
}

# geometry ID: "x y width height" of a window on the screen.
geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# wait_geometry ID AWK-CONDITION: waits until the geometry (x y w h) fits,
# since the window may be moved after it is mapped.
wait_geometry() {
    local id=$1 cond=$2 g
    local deadline=$(($(now_ms) + 5000))
    while :; do
        g=$(geometry "$id")
        awk -v g="$g" "BEGIN { split(g, a, \" \"); x = a[1]; y = a[2]; w = a[3]; h = a[4];
                              exit !($cond) }" && { echo "$g"; return; }
        (($(now_ms) < deadline)) || fail "window geometry $g does not meet: $cond"
        sleep 0.05
    done
}

# The exact WM_NAME and _NET_WM_NAME of a window, one per line.
window_names() {
    xprop -id "$1" WM_NAME _NET_WM_NAME | sed -n 's/^[A-Z_]*NAME([A-Z_0-9]*) = "\(.*\)"$/\1/p'
}

expect_title() {
    local names
    names=$(window_names "$1")
    [ "$names" = "$2"$'\n'"$2" ] || fail "window $1 is titled '$names', not exactly '$2'"
}

focus() {
    timeout 5 xdotool windowfocus --sync "$1" || fail "cannot focus window $1"
}

# key ID KEYS...: focuses the window, then types the keys through XTEST. The
# pause lets a button that an accelerator clicked finish its click animation.
key() {
    local id=$1
    shift
    focus "$id"
    xdotool key --delay 150 "$@"
}

# click ID X Y BUTTON: a click at window-relative X, Y. (No --sync: it waits
# forever when the pointer is already there.)
click() {
    xdotool mousemove --window "$1" "$2" "$3" click "$4"
}


# --- the strip ---

# start_strip: starts the copy and waits for its strip; the id is STRIP.
start_strip() {
    start_app
    STRIP=$(wait_window "^$TITLE\$")
}

clipboard() { timeout 5 xclip -selection clipboard -o 2>/dev/null; }

# copy_text [NOT]: Ctrl+C on the strip, again each half second until the
# clipboard holds a text other than NOT (the clock must tick on for that).
copy_text() {
    local prev=${1-} text='' i
    local deadline=$(($(now_ms) + 5000))
    while (($(now_ms) < deadline)); do
        key "$STRIP" ctrl+c
        for i in 1 2 3 4 5; do
            text=$(clipboard) || text=''
            [ -n "$text" ] && [ "$text" != "$prev" ] && { printf '%s' "$text"; return; }
            sleep 0.1
        done
    done
    fail "Ctrl+C put no new text on the clipboard (it holds '$text'; focus on $(xdotool getwindowfocus), strip $STRIP)"
}

# menu CHOICE: right-clicks the strip and picks an item by its accelerator.
# Returns once the menu is gone: until the program has handled the key, the
# menu still grabs the pointer, and a press meant for the strip would go to it.
menu() {
    local w h
    read -r _ _ w h <<<"$(geometry "$STRIP")"
    click "$STRIP" $((w / 2)) $((h / 2)) 3
    wait_for 5 popup_open || fail "the context menu did not open"
    xdotool key "$1"
    wait_for "$WAIT" popup_closed || fail "the context menu is still open after '$1'"
}

# An override-redirect window of the app is mapped: the popup menu.
popup_open() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

popup_closed() { ! popup_open; }

# exit_via_menu [KEY]: Exit from the context menu (by x, or the key given);
# the program ends with 0.
exit_via_menu() {
    menu "${1:-x}"
    expect_exit "$APP_PID" "$WAIT"
}

# --- more displays, and what the screen shows ---

# another_xvfb: starts one more X server, which the cleanup ends with the
# copies; its display is OTHER_DISPLAY.
another_xvfb() {
    local fifo display=''
    fifo=$(mktemp -u "$E2E_DIR/displayfd.XXXXXX")
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset \
        3>"$fifo" >>"$E2E_DIR/xvfb.log" 2>&1 &
    APP_PIDS+=("$!")
    read -r -t 15 display <"$fifo" || fail "the other Xvfb did not report a display"
    [ -n "$display" ] || fail "the other Xvfb did not start"
    OTHER_DISPLAY=":$display"
}

# strip_pixels: a checksum of what the screen shows where the strip is.
strip_pixels() {
    local x y w h
    read -r x y w h <<<"$(geometry "$STRIP")"
    import -window root -crop "${w}x${h}+${x}+${y}" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# expect_prop ID PROPERTY REGEX: the window's property matches.
expect_prop() {
    local value
    value=$(xprop -id "$1" "$2")
    [[ $value =~ $3 ]] || fail "window $1: $value does not match /$3/"
}

# drag_to Y [X]: a drag in move mode from 10 px into the strip (or from
# screen column X) straight up or down to screen row Y.
drag_to() {
    local x y h
    read -r x y _ h <<<"$(geometry "$STRIP")"
    x=${2:-$((x + 10))}
    if [ -n "${2:-}" ]; then
        # The menu of the text, where the band is wider than it.
        xdotool mousemove "$x" $((y + h / 2)) click 3
        wait_for 5 popup_open || fail "the context menu did not open"
        xdotool key m
        wait_for "$WAIT" popup_closed || fail "the context menu is still open"
    else
        menu m
    fi
    xdotool mousemove --sync "$x" $((y + h / 2)) mousedown 1
    xdotool mousemove --sync "$x" $((($1 + y + h / 2) / 2))
    xdotool mousemove --sync "$x" "$1"
    xdotool mouseup 1
}
