# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# shellcheck shell=bash
# The strip on Wayland compositors with no X server of ours: headless sway,
# which offers the layer shell, and headless weston, which does not (with
# and without its XWayland). Each scenario runs its own compositor with a
# private runtime folder; compositors refuse to run as root, so as root the
# compositor, the clock and the tools run as an unprivileged user.
#
#   bash wayland.sh <scenario> <orvtimer>; ORV_WLPOINTER names the pointer tool.

# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

OUTPUT_W=1024
OUTPUT_H=768
NAVY=000080   # the default background, as grim's PPM has it (RGB)
YELLOW=ffff00 # the default text colour

COMP_PID=''
POINTER_PID=''
XWAYLAND_DISPLAY=''
WL_ENV=()
RUN_AS=()

# The pids of the processes that run in this test's runtime folder.
session_pids() {
    [ -n "$E2E_DIR" ] || return 0
    local p
    for p in /proc/[0-9]*; do
        tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qxF "XDG_RUNTIME_DIR=$E2E_DIR/run" &&
            echo "${p#/proc/}"
    done
    return 0
}

wl_cleanup() {
    local rc=$?
    set +e
    local pid
    for pid in "${APP_PIDS[@]}" $POINTER_PID; do kill -TERM "$pid" 2>/dev/null; done
    for pid in "${APP_PIDS[@]}" $POINTER_PID; do
        wait_for 5 is_gone "$pid" || kill -KILL "$pid" 2>/dev/null
    done
    # A compositor ended by SIGTERM takes its sockets and its X server with it.
    if [ -n "$COMP_PID" ]; then
        kill -TERM "$COMP_PID" 2>/dev/null
        wait_for 10 is_gone "$COMP_PID" || kill -KILL "$COMP_PID" 2>/dev/null
        wait "$COMP_PID" 2>/dev/null
    fi
    # Anything still running in this test's session (a compositor's helper)
    # goes too, by its pid.
    local stray
    for stray in $(session_pids); do kill -KILL "$stray" 2>/dev/null; done
    if [ -n "$XWAYLAND_DISPLAY" ]; then
        local n=${XWAYLAND_DISPLAY#:}
        wait_for 5 test ! -e "/tmp/.X$n-lock" ||
            { echo "removing the X server's leftovers of :$n" >&2; rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"; }
    fi
    if [ "$rc" -ne 0 ] && [ "$rc" -ne "$SKIP" ] && [ -n "$E2E_DIR" ]; then
        for f in "$E2E_DIR"/*.log; do
            [ -s "$f" ] && { echo "--- $(basename "$f")"; tail -n 40 "$f"; }
        done >&2
    fi
    [ -n "$E2E_DIR" ] && rm -rf "$E2E_DIR"
    exit "$rc"
}

# as_user COMMAND...: runs COMMAND as the test's user, in the session's
# environment alone. In the background, spawn keeps the pid the command's:
# a function's would be that of a subshell, which a signal ends alone.
as_user() {
    "${RUN_AS[@]}" env -i "${WL_ENV[@]}" "$@"
}

# spawn LOG COMMAND...: as_user in the background; its pid is SPAWNED.
spawn() {
    local log=$1
    shift
    "${RUN_AS[@]}" env -i "${WL_ENV[@]}" "$@" >>"$log" 2>&1 &
    SPAWNED=$!
}

wl_init() {
    local bin=$1 tool
    for tool in sway weston grim wl-paste wtype jq swaymsg; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing: install sway weston grim wl-clipboard wtype jq (scripts/deps.sh --test)"
    done
    [ -x "$bin" ] || fail "no executable at $bin"
    [ -x "${ORV_WLPOINTER:-}" ] || fail "ORV_WLPOINTER names no pointer tool: ${ORV_WLPOINTER:-unset}"
    # A short name: the clock's socket, named after the compositor's socket
    # path, must fit in the runtime folder beside it.
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/wl.XXXXXX")
    trap wl_cleanup EXIT
    trap 'exit 143' TERM INT
    chmod 0755 "$E2E_DIR"
    mkdir -m 0700 "$E2E_DIR/run"
    mkdir "$E2E_DIR/home" "$E2E_DIR/shots"
    mkdir -m 0700 "$E2E_DIR/tmp"
    APP_DIR=$E2E_DIR/app
    mkdir "$APP_DIR"
    cp "$bin" "$APP_DIR/orvtimer"
    cp "$ORV_WLPOINTER" "$E2E_DIR/wlpointer"
    APP=$APP_DIR/orvtimer
    INI=$APP_DIR/OrvTimer.ini
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody "$E2E_DIR/run" "$E2E_DIR/home" "$E2E_DIR/shots" "$E2E_DIR/tmp" "$APP_DIR"
        RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        "${RUN_AS[@]}" test -x "$APP" ||
            skip "the unprivileged user cannot reach $E2E_DIR (set TMPDIR to a folder open to all)"
    fi
    WL_ENV=(PATH=/usr/local/bin:/usr/bin:/bin HOME="$E2E_DIR/home" XDG_RUNTIME_DIR="$E2E_DIR/run"
        XDG_CONFIG_HOME="$E2E_DIR/home/.config" XDG_DATA_HOME="$E2E_DIR/home/.local/share"
        XDG_CACHE_HOME="$E2E_DIR/home/.cache" TMPDIR="$E2E_DIR/tmp" LC_ALL=C.UTF-8 LANG=C.UTF-8
        DBUS_SESSION_BUS_ADDRESS=disabled: QT_LOGGING_RULES=orv.desktop.info=true
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
        UBSAN_OPTIONS="${UBSAN_OPTIONS:-}")
}

wl_main() { E2E_INIT=wl_init e2e_main "$@"; }

# settings KEY=VALUE...: the settings file, the clock's to write.
settings() {
    write_ini "$@"
    [ ${#RUN_AS[@]} -eq 0 ] || chown nobody "$INI"
}

# --- compositors ---

socket_in_run() { compgen -G "$E2E_DIR/run/$1" >/dev/null; }

# start_sway CONFIG-LINE...: headless sway without XWayland; one output of
# OUTPUT_W x OUTPUT_H unless the lines say otherwise.
start_sway() {
    {
        echo "xwayland disable"
        echo "output HEADLESS-1 mode ${OUTPUT_W}x${OUTPUT_H} position 0 0"
        echo "seat seat0 hide_cursor 100"
        printf '%s\n' "$@"
    } >"$E2E_DIR/sway.cfg"
    spawn "$E2E_DIR/sway.log" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_RENDERER=pixman sway -c "$E2E_DIR/sway.cfg"
    COMP_PID=$SPAWNED
    wait_for "$WAIT" socket_in_run 'sway-ipc.*.sock' || fail "sway did not start"
    wait_for "$WAIT" socket_in_run 'wayland-*[0-9]' || fail "sway opened no Wayland socket"
    local wayland ipc
    wayland=$(cd "$E2E_DIR/run" && compgen -G 'wayland-*[0-9]' | head -n 1)
    ipc=$(compgen -G "$E2E_DIR/run/sway-ipc.*.sock" | head -n 1)
    WL_ENV+=(WAYLAND_DISPLAY="$wayland" SWAYSOCK="$ipc")
    # A pointer plugged in all along: clients keep theirs as the moves come
    # and go.
    spawn "$E2E_DIR/pointer.log" "$E2E_DIR/wlpointer" hold
    POINTER_PID=$SPAWNED
}

# start_weston [--xwayland]: headless weston, which has no layer shell, in a
# mount namespace whose /tmp/.X11-unix is its own: its XWayland cannot take
# the socket of another X server that starts beside it (the lock files in
# /tmp stay shared, and clients reach the server by its abstract socket).
start_weston() {
    unshare -m --propagation private true 2>/dev/null ||
        skip "no private mount namespace here (unshare -m needs CAP_SYS_ADMIN)"
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare -m --propagation private sh -c \
        'mount -t tmpfs -o mode=1777 orv-x11-unix /tmp/.X11-unix && exec "$@"' sh \
        "${RUN_AS[@]}" env -i "${WL_ENV[@]}" weston --backend=headless-backend.so --use-pixman \
        --socket=wl-orv --idle-time=0 --width="$OUTPUT_W" --height="$OUTPUT_H" "$@" \
        >>"$E2E_DIR/weston.log" 2>&1 &
    COMP_PID=$!
    wait_for "$WAIT" socket_in_run wl-orv || fail "weston did not start"
    WL_ENV+=(WAYLAND_DISPLAY=wl-orv)
    if [ "${1:-}" = --xwayland ]; then
        wait_for "$WAIT" grep -q 'xserver listening on display' "$E2E_DIR/weston.log" ||
            fail "weston started no XWayland"
        XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
            "$E2E_DIR/weston.log" | head -n 1)
    fi
}

# --- the clock ---

start_clock() {
    spawn "$E2E_DIR/app.log" "$APP"
    APP_PID=$SPAWNED
    APP_PIDS+=("$APP_PID")
}

# The workspace of OUTPUT (HEADLESS-1 unless given): "x y width height".
workspace_rect() {
    as_user swaymsg -t get_workspaces |
        jq -r --arg o "${1:-HEADLESS-1}" \
            '.[] | select(.output == $o) | "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"'
}

workspace_is() { [ "$(workspace_rect "${2:-HEADLESS-1}")" = "$1" ]; }

# wait_workspace "X Y W H" [OUTPUT]: the compositor leaves that much to windows.
wait_workspace() {
    wait_for "$WAIT" workspace_is "$@" ||
        fail "workspace of ${2:-HEADLESS-1} is \"$(workspace_rect "${2:-HEADLESS-1}")\", not \"$1\""
}

# The strip's height as it told the compositor.
band_height() {
    sed -n 's/.*strip band on .* height \([0-9]*\) .*/\1/p' "$E2E_DIR/app.log" | tail -n 1
}

has_band() { [ -n "$(band_height)" ]; }

wait_band() {
    wait_for "$WAIT" has_band || fail "the strip got no band"
    STRIP_H=$(band_height)
}

# pixel X Y: the colour at a point of the layout, as rrggbb.
pixel() {
    as_user grim -t ppm -g "$1,$2 1x1" - | tail -c 3 | od -An -tx1 | tr -d ' \n'
}

pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }

wait_pixel() {
    wait_for "$WAIT" pixel_is "$1" "$2" "$3" || fail "pixel $1,$2 is $(pixel "$1" "$2"), not $3"
}

pointer() { as_user "$E2E_DIR/wlpointer" extent "$OUTPUT_W" "$OUTPUT_H" "$@"; }

# keys WTYPE-ARGS...: typed on a keyboard that is there long enough for the
# focused client to take it up.
keys() { as_user wtype -s 300 "$@"; }

window_titled() { as_user swaymsg -t get_tree | jq -e --arg t "$1" '.. | objects | select(.name? == $t)' >/dev/null; }

# The clock's first tick moves the strip to its settings' place: the left
# edge's background shows where Left says.
start_strip() {
    start_clock
    wait_band
    local y=1
    [ "${1:-top}" = top ] || y=$((OUTPUT_H - STRIP_H + 1))
    wait_pixel "$((LEFT + 1))" "$y" "$NAVY"
}

# The clock has loaded no GL stack (Mesa, its compiler, a GL driver): it
# draws in shared memory.
expect_no_gl_stack() {
    local gl
    gl=$(grep -oE '[^/]*(libGL\.so|_mesa\.so|libglapi|libgbm|libLLVM|_dri\.so)[^/ ]*$' \
        "/proc/$APP_PID/maps" | sort -u | tr '\n' ' ' || true)
    [ -z "$gl" ] || fail "the clock mapped a GL stack: $gl"
}

# The clock said nothing on standard error but its own log lines.
expect_quiet() {
    local said
    said=$(grep -v '^orv\.' "$E2E_DIR/app.log" || true)
    [ -z "$said" ] || fail "the clock said: $said"
}

# --- scenarios ---

# Docked at the top: the workspace starts at the strip's height, the strip
# stands at Left and its pixels change with every second.
scenario_sway_top() {
    LEFT=232
    settings Left=$LEFT TopSide=1
    start_sway
    start_strip top
    wait_workspace "0 $STRIP_H $OUTPUT_W $((OUTPUT_H - STRIP_H))"
    [ "$(pixel $((LEFT - 2)) 1)" != "$NAVY" ] || fail "the band left of the strip is not see-through"
    # A 900 ms tick shows a new second up to 900 ms late, so two changes can
    # lie 1.8 s apart.
    as_user grim -g "$LEFT,0 400x$STRIP_H" "$E2E_DIR/shots/a.png"
    sleep 1.9
    as_user grim -g "$LEFT,0 400x$STRIP_H" "$E2E_DIR/shots/b.png"
    ! cmp -s "$E2E_DIR/shots/a.png" "$E2E_DIR/shots/b.png" || fail "the strip did not change in 1.9 s"
    grep -q 'Wayland compositor with layer shell' "$E2E_DIR/app.log" || fail "no layer-shell choice logged"
}

# Later starts that name the same display another way (./wayland-1,
# ../run/wayland-1, the socket's absolute path, the runtime folder with a
# trailing slash or through a link) hand over to the running strip.
scenario_sway_spellings() {
    LEFT=232
    settings Left=$LEFT TopSide=1
    start_sway
    start_strip top
    local first=$APP_PID wayland spelling limit=$((E2E_SLOW ? 10 : 3))
    wayland=$(cd "$E2E_DIR/run" && compgen -G 'wayland-*[0-9]' | head -n 1)
    ln -s run "$E2E_DIR/run-link"
    for spelling in "WAYLAND_DISPLAY=./$wayland" "WAYLAND_DISPLAY=../run/$wayland" \
        "WAYLAND_DISPLAY=$E2E_DIR/run/$wayland" "XDG_RUNTIME_DIR=$E2E_DIR/run/" \
        "XDG_RUNTIME_DIR=$E2E_DIR/run-link"; do
        note "later start with $spelling"
        spawn "$E2E_DIR/later.log" "$spelling" "$APP"
        APP_PIDS+=("$SPAWNED")
        expect_exit "$SPAWNED" "$limit"
    done
    is_gone "$first" && fail "the running copy ended"
    [ "$(grep -c 'strip band on' "$E2E_DIR/later.log")" -eq 0 ] ||
        fail "a later start made a band of its own: $(cat "$E2E_DIR/later.log")"
}

# A compositor that has stopped: the start gives up on it within seconds,
# says why and what the strip needs, and leaves no lock behind.
scenario_sway_stopped() {
    settings Left=100
    start_sway
    kill -STOP "$COMP_PID"
    local started rc=0 limit=$((E2E_SLOW ? 30 : 8))
    started=$(now_ms)
    spawn "$E2E_DIR/app.log" timeout $((limit + 5)) "$APP"
    wait "$SPAWNED" || rc=$?
    kill -CONT "$COMP_PID"
    [ "$rc" -eq 1 ] || fail "exit code $rc, not 1: $(cat "$E2E_DIR/app.log")"
    (($(now_ms) - started < limit * 1000)) || fail "it took $(($(now_ms) - started)) ms"
    grep -q 'did not answer within' "$E2E_DIR/app.log" || fail "no word why: $(cat "$E2E_DIR/app.log")"
    grep -q 'layer-shell' "$E2E_DIR/app.log" || fail "no word of what is needed"
    ! compgen -G "$E2E_DIR/run/orvtimer.*" >/dev/null || fail "left: $(ls "$E2E_DIR/run")"
}

# Docked at the bottom: the workspace is shortened by the strip's height.
scenario_sway_bottom() {
    LEFT=100
    settings Left=$LEFT TopSide=0
    start_sway
    start_strip bottom
    wait_workspace "0 0 $OUTPUT_W $((OUTPUT_H - STRIP_H))"
    [ "$(pixel $((LEFT + 1)) $((OUTPUT_H - STRIP_H - 2)))" != "$NAVY" ] ||
        fail "the strip reaches above its band"
}

# A right click opens the menu at the click; its accelerator opens the
# preferences, a toplevel the compositor places; Exit ends the clock, which
# saves its settings.
scenario_sway_menu() {
    LEFT=300
    settings Left=$LEFT TopSide=1
    start_sway
    start_strip top
    local x=$((LEFT + 40)) below=$((STRIP_H + 12))
    local before
    before=$(pixel "$x" "$below")
    pointer move "$x" 5 press right wait 30 release right
    wait_for "$WAIT" eval '[ "$(pixel '"$x"' '"$below"')" != "$before" ]' ||
        fail "no menu under the click"
    [ "$(pixel $((x + 300)) "$below")" = "$before" ] || fail "the menu is not at the click"
    keys p
    wait_for "$WAIT" window_titled "Orvane Pro  Preference" || fail "no preferences dialog"
    expect_no_gl_stack
    expect_quiet
    # Its close box, as the compositor offers it.
    as_user swaymsg '[title="^Orvane Pro  Preference$"]' kill >/dev/null
    wait_for "$WAIT" eval '! window_titled "Orvane Pro  Preference"' || fail "the dialog stays"
    rm -f "$INI"
    pointer move "$x" 5 press right wait 30 release right
    wait_for "$WAIT" eval '[ "$(pixel '"$x"' '"$below"')" != "$before" ]' ||
        fail "no menu under the second click"
    keys x
    expect_exit "$APP_PID" "$WAIT"
    expect_ini Left=$LEFT TopSide=1
}

# Move mode: "Drag me!" in swapped colours, the strip follows the pointer
# across the middle of the output to the bottom edge, and the release saves
# the new Left.
scenario_sway_move() {
    LEFT=200
    settings Left=$LEFT TopSide=1
    start_sway
    start_strip top
    pointer move $((LEFT + 20)) 5 press right wait 30 release right
    keys m
    wait_pixel $((LEFT + 1)) 1 "$YELLOW"
    pointer move $((LEFT + 30)) 5 press left wait 50 move 400 200 wait 50 move 600 500 wait 50 \
        move 620 700 wait 100
    local left=$((620 - 30))
    wait_pixel $((left + 1)) $((OUTPUT_H - STRIP_H + 1)) "$YELLOW"
    wait_workspace "0 0 $OUTPUT_W $((OUTPUT_H - STRIP_H))"
    pointer release left
    wait_pixel $((left + 1)) $((OUTPUT_H - STRIP_H + 1)) "$NAVY"
    expect_ini Left=$left TopSide=0
}

# Ctrl+C puts the text shown on the clipboard once a click gave the strip the
# keys; in move mode Esc ends the mode and saves nothing.
scenario_sway_keys() {
    LEFT=150
    settings Left=$LEFT TopSide=1
    start_sway
    start_strip top
    pointer move $((LEFT + 20)) 5 press left wait 30 release left
    keys -M ctrl c -m ctrl
    local text=''
    wait_for "$WAIT" eval 'text=$(as_user wl-paste -n 2>/dev/null); [ -n "$text" ]' ||
        fail "Ctrl+C put nothing on the clipboard"
    [[ $text =~ $DEFAULT_TEXT_RE ]] || fail "the clipboard holds \"$text\""
    local sum
    sum=$(ini_checksum)
    pointer move $((LEFT + 20)) 5 press right wait 30 release right
    keys m
    wait_pixel $((LEFT + 1)) 1 "$YELLOW"
    keys -k Escape
    wait_pixel $((LEFT + 1)) 1 "$NAVY"
    [ "$(ini_checksum)" = "$sum" ] || fail "Esc in move mode saved the settings"
}

# drawn_at_full_scale W H: the strip's physical pixels, two by two, are not
# all pairs alike, as a picture blown up from scale 1 (or one not drawn yet) is.
drawn_at_full_scale() {
    local w=$1 h=$2
    as_user grim -t ppm -g "$LEFT,0 ${w}x$h" - | tail -c $((w * 2 * h * 2 * 3)) |
        od -An -v -tx1 -w$((w * 2 * 3)) >"$E2E_DIR/shots/strip.hex"
    awk -v w=$((w * 2)) '
        { for (i = 0; i < w; i++) px[NR - 1, i] = $(3 * i + 1) $(3 * i + 2) $(3 * i + 3) }
        END {
            for (r = 0; r + 1 < NR; r += 2)
                for (c = 0; c + 1 < w; c += 2)
                    if (px[r, c] != px[r + 1, c] || px[r, c] != px[r, c + 1] || px[r, c] != px[r + 1, c + 1])
                        exit 0
            exit 1
        }' "$E2E_DIR/shots/strip.hex"
}

# On an output of scale 2 the strip is drawn at twice the pixels from its
# first frame, not a scale-1 picture blown up.
scenario_sway_hidpi() {
    LEFT=40
    settings Left=$LEFT TopSide=1
    OUTPUT_W=512 OUTPUT_H=384
    start_sway "output HEADLESS-1 mode 1024x768 scale 2"
    start_clock
    wait_band
    wait_workspace "0 $STRIP_H 512 $((384 - STRIP_H))"
    # Waited for: the band may be mapped before its first frame is drawn.
    wait_for "$WAIT" drawn_at_full_scale 120 "$STRIP_H" ||
        fail "the strip is a scale-1 picture blown up"
}

# A tick's digits, drawn on a surface of the clock's own over the band, are
# the pixels Qt paints for the same text, at scale 1 and 2: each time after a
# tick the output changes width, so that Qt paints the band anew, whole, and
# the label's pixels stay as they were. The clock's time is frozen and moved
# on by the test.
scenario_sway_digits() {
    local faketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
    [ -r "$faketime" ] || fail "$faketime is missing: install faketime (scripts/deps.sh --test)"
    LEFT=40
    settings Left=$LEFT TopSide=1 DateFormat=YYMMDDWWW TimeFormat=HHMMSS
    local now=$E2E_DIR/home/now scale shot=0
    chmod 0755 "$E2E_DIR/home"
    for scale in 1 2; do
        OUTPUT_W=$((1024 / scale)) OUTPUT_H=$((768 / scale))
        start_sway "output HEADLESS-1 mode 1024x768 scale $scale"
        echo "2027-01-04 12:59:59" >"$now"
        spawn "$E2E_DIR/app.log" TZ=UTC LD_PRELOAD="$faketime" FAKETIME_TIMESTAMP_FILE="$now" \
            FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
            ASAN_OPTIONS="detect_leaks=0:verify_asan_link_order=0" "$APP"
        APP_PID=$SPAWNED
        APP_PIDS+=("$APP_PID")
        wait_band
        wait_pixel "$((LEFT + 1))" 1 "$NAVY"
        local width=1024 text
        for text in "13:00:00" "13:00:01"; do
            local before=$E2E_DIR/shots/$shot.ppm ticked=$E2E_DIR/shots/$shot.tick.ppm
            local whole=$E2E_DIR/shots/$shot.whole.ppm
            shot=$((shot + 1))
            sleep 1
            as_user grim -t ppm -g "$LEFT,0 300x$STRIP_H" "$before"
            echo "2027-01-04 $text" >"$now"
            wait_for "$WAIT" eval 'as_user grim -t ppm -g "$LEFT,0 300x$STRIP_H" "$ticked" &&
                ! cmp -s "$before" "$ticked"' || fail "the strip did not show $text"
            grep -q "digits on a surface of their own.* at scale $scale" "$E2E_DIR/app.log" ||
                fail "the tick to $text was not drawn on the digits' surface at scale $scale"
            width=$((width == 1024 ? 1000 : 1024))
            as_user swaymsg output HEADLESS-1 mode "${width}x768" >/dev/null
            wait_workspace "0 $STRIP_H $((width / scale)) $((768 / scale - STRIP_H))"
            sleep 1
            as_user grim -t ppm -g "$LEFT,0 300x$STRIP_H" "$whole"
            cmp -s "$ticked" "$whole" ||
                fail "at scale $scale the tick to $text drew other pixels than Qt's painting of the band"
        done
        kill -TERM "$APP_PID"
        expect_exit "$APP_PID" "$WAIT"
        kill -TERM "$POINTER_PID" "$COMP_PID"
        wait "$POINTER_PID" "$COMP_PID" 2>/dev/null || true
        POINTER_PID='' COMP_PID=''
        sed -i '/strip band on/d' "$E2E_DIR/app.log"
    done
}

# start_nested_sway: a second sway inside the first, its two outputs
# windows of the first: closing one of them unplugs that output, which a
# headless output cannot be. The clock and the tools then talk to it.
start_nested_sway() {
    start_sway 'for_window [title="^wlroots - "] floating enable'
    {
        echo "xwayland disable"
        echo "output WL-1 mode 640x480 position 0 0"
        echo "output WL-2 mode 640x480 position 640 0"
    } >"$E2E_DIR/nested.cfg"
    PARENT_ENV=("${WL_ENV[@]}")
    spawn "$E2E_DIR/nested.log" WLR_BACKENDS=wayland WLR_WL_OUTPUTS=2 WLR_RENDERER=pixman \
        WLR_LIBINPUT_NO_DEVICES=1 sway -c "$E2E_DIR/nested.cfg"
    NESTED_PID=$SPAWNED
    APP_PIDS+=("$NESTED_PID")
    local ipc="$E2E_DIR/run/sway-ipc.*.$NESTED_PID.sock"
    wait_for "$WAIT" socket_in_run "sway-ipc.*.$NESTED_PID.sock" || fail "the nested sway did not start"
    ipc=$(compgen -G "$ipc" | head -n 1)
    local parent_socket nested=''
    parent_socket=$(printf '%s\n' "${WL_ENV[@]}" | sed -n 's/^WAYLAND_DISPLAY=//p')
    nested_socket() {
        nested=$(cd "$E2E_DIR/run" && compgen -G 'wayland-*[0-9]' | grep -vxF "$parent_socket" | head -n 1)
        [ -n "$nested" ]
    }
    wait_for "$WAIT" nested_socket || fail "the nested sway opened no socket"
    WL_ENV+=(WAYLAND_DISPLAY="$nested" SWAYSOCK="$ipc")
    wait_for "$WAIT" eval '[ -n "$(workspace_rect WL-2)" ]' || fail "the nested sway has no WL-2"
}

# Two outputs: the strip docks on the one that holds Left and reserves its
# band there; when that output goes, it moves to the other one, as on X11.
scenario_sway_outputs() {
    LEFT=700
    settings Left=$LEFT TopSide=1
    start_nested_sway
    start_clock
    wait_band
    wait_workspace "640 $STRIP_H 640 $((480 - STRIP_H))" WL-2
    wait_workspace "0 0 640 480" WL-1
    local nested=("${WL_ENV[@]}")
    WL_ENV=("${PARENT_ENV[@]}")
    as_user swaymsg '[title="^wlroots - WL-2$"]' kill >/dev/null
    WL_ENV=("${nested[@]}")
    wait_for "$WAIT" eval '[ -z "$(workspace_rect WL-2)" ]' || fail "WL-2 is still there"
    wait_workspace "0 $STRIP_H 640 $((480 - STRIP_H))" WL-1
    kill -TERM "$APP_PID"
    expect_exit "$APP_PID" "$WAIT"
    # Shown on the output left, while the place the user chose is kept.
    local left
    left=$(sed -n 's/^Left=//p' "$INI" | tr -d '\r')
    [ "$left" = "$LEFT" ] || fail "Left $left was saved, not the user's $LEFT"
}

# Always on Top puts the strip on the overlay layer, above a full-screen
# window; without it the strip is on the top layer, under one.
scenario_sway_layers() {
    LEFT=200
    start_sway
    local topmost
    for topmost in 1 0; do
        settings Left=$LEFT TopSide=1 TopMost=$topmost
        start_strip top
        pointer move $((LEFT + 20)) 5 press right wait 30 release right
        keys p
        wait_for "$WAIT" window_titled "Orvane Pro  Preference" || fail "no preferences dialog"
        as_user swaymsg '[title="^Orvane Pro  Preference$"]' fullscreen enable >/dev/null
        if [ "$topmost" = 1 ]; then
            sleep 0.5
            wait_pixel $((LEFT + 1)) 1 "$NAVY"
        else
            wait_for "$WAIT" eval '! pixel_is '$((LEFT + 1))' 1 '"$NAVY" ||
                fail "the strip stays above the full-screen dialog"
        fi
        as_user swaymsg '[title="^Orvane Pro  Preference$"]' kill >/dev/null
        kill -TERM "$APP_PID"
        expect_exit "$APP_PID" "$WAIT"
        sed -i '/strip band on/d' "$E2E_DIR/app.log"
    done
}

# Weston has no layer shell: with its XWayland the strip runs there, with
# the X11 window hints.
scenario_weston_xwayland() {
    settings Left=300 TopSide=1
    start_weston --xwayland
    WL_ENV+=(DISPLAY="$XWAYLAND_DISPLAY")
    start_clock
    wait_for "$WAIT" grep -q 'X11 desktop' "$E2E_DIR/app.log" || fail "the strip is not on X11"
    grep -q 'without layer shell.*XWayland' "$E2E_DIR/app.log" || fail "no XWayland choice logged"
    wait_for "$WAIT" eval 'as_user xdotool search --onlyvisible --name "^$TITLE\$" >/dev/null 2>&1' ||
        fail "no strip window on XWayland"
    kill -TERM "$APP_PID"
    expect_exit "$APP_PID" "$WAIT"
    expect_ini Left=300 TopSide=1
}

# Weston without XWayland and no DISPLAY: one line says what the strip needs,
# exit status 1, nothing written.
scenario_weston_no_x() {
    start_weston
    local rc=0 err
    err=$(as_user "$APP" 2>&1 >/dev/null) || rc=$?
    [ "$rc" -eq 1 ] || fail "exit status $rc, not 1"
    [ "$(grep -c . <<<"$(grep -v '^orv\.' <<<"$err")")" -eq 1 ] || fail "not one line: $err"
    grep -q 'needs X11 or XWayland' <<<"$err" || fail "the line says: $err"
    [ ! -e "$INI" ] || fail "the settings file was written"
}

wl_main "$@"
