#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The strip on a desktop of two monitors. Xvfb shows one RandR monitor
# whatever xrandr says, so these run on Xorg with the dummy driver: one
# large screen that xrandr splits into two RandR 1.5 monitors, which Qt
# takes for two screens, and which xrandr takes away and brings back as a
# monitor being unplugged and plugged in again.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

# The screen, and the two monitors on it: the primary on the left, a smaller
# one on its right.
SCREEN_W=3200
SCREEN_H=1200
A=(0 0 1920 1080)
B=(1920 0 1280 1024)

# Replaces Xvfb in e2e_init: Xorg on the dummy driver, on a display of its
# own, with its log in the test's folder; the harness ends it like Xvfb.
start_xvfb() {
    command -v Xorg >/dev/null && command -v xrandr >/dev/null ||
        skip "Xorg or xrandr is missing: install xserver-xorg-core xserver-xorg-video-dummy" \
            "x11-xserver-utils (scripts/deps.sh --test)"
    local conf=$E2E_DIR/xorg.conf fifo=$E2E_DIR/displayfd display=''
    cat >"$conf" <<CONF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 65536
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "${SCREEN_W}x$SCREEN_H" 100.0 $SCREEN_W 3208 3216 3224 $SCREEN_H 1201 1202 1203
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual $SCREEN_W $SCREEN_H
        Modes "${SCREEN_W}x$SCREEN_H"
    EndSubSection
EndSection
CONF
    mkfifo "$fifo"
    Xorg -config "$conf" -noreset -nolisten tcp -logfile "$E2E_DIR/xorg.log" -displayfd 3 \
        3>"$fifo" >"$E2E_DIR/xorg-out.log" 2>&1 &
    XVFB_PID=$!
    read -r -t 15 display <"$fifo" || true
    [ -n "$display" ] || skip "Xorg with the dummy driver did not start here: $(
        grep -h -m1 -E '\(EE\)|Fatal|denied|not permitted' "$E2E_DIR"/xorg*.log 2>/dev/null)"
    export DISPLAY=":$display"
    set_monitor A "${A[@]}" DUMMY0
    set_monitor B "${B[@]}" none
    xrandr --output DUMMY0 --primary >/dev/null
    wait_for 5 monitors_are 2 || fail "xrandr shows no two monitors: $(xrandr --listmonitors)"
}

# set_monitor NAME X Y WIDTH HEIGHT OUTPUTS
set_monitor() {
    xrandr --setmonitor "$1" "$4/$(($4 / 4))x$5/$(($5 / 4))+$2+$3" "$6" >/dev/null
}

monitors_are() { [ "$(xrandr --listmonitors | sed -n 's/^Monitors: //p')" = "$1" ]; }

# drag_to_point X Y: a drag in move mode, pressed 10 px into the strip, to the
# screen point X, Y.
drag_to_point() {
    local x y h
    read -r x y _ h <<<"$(geometry "$STRIP")"
    menu m
    xdotool mousemove --sync $((x + 10)) $((y + h / 2)) mousedown 1
    xdotool mousemove --sync $((($1 + x + 10) / 2)) $((($2 + y + h / 2) / 2))
    xdotool mousemove --sync "$1" "$2"
    xdotool mouseup 1
}

# on_monitor NAME: the strip lies wholly on the monitor.
on_monitor() {
    local -n m=$1
    echo "x >= ${m[0]} && y >= ${m[1]} && x + w <= ${m[0]} + ${m[2]} && y + h <= ${m[1]} + ${m[3]}"
}

# The strip docks to the top and the bottom edge of each monitor, where a
# drag takes it, and the file holds each place.
scenario_monitors_dock() {
    write_ini Left=100 TopSide=1
    start_strip
    wait_geometry "$STRIP" "x == 100 && y == 0" >/dev/null
    local g x
    drag_to_point 2500 900
    g=$(wait_geometry "$STRIP" "$(on_monitor B) && y + h == ${B[1]} + ${B[3]}")
    note "on the bottom of the right monitor: $g"
    x=${g%% *}
    expect_ini Left="$x" TopSide=0
    drag_to_point 2500 100
    wait_geometry "$STRIP" "$(on_monitor B) && x == $x && y == ${B[1]}" >/dev/null
    expect_ini Left="$x" TopSide=1
    drag_to_point 600 1000
    g=$(wait_geometry "$STRIP" "$(on_monitor A) && y + h == ${A[1]} + ${A[3]}")
    note "on the bottom of the primary: $g"
    x=${g%% *}
    expect_ini Left="$x" TopSide=0
    exit_via_menu
    expect_ini Left="$x" TopSide=0
}

# Unplugged, the right monitor takes the strip with it: the strip shows on
# the primary, and goes back to where the user put it when the monitor
# comes back. The file keeps the user's place throughout.
scenario_monitors_unplug() {
    write_ini Left=2100 TopSide=0
    start_strip
    local place g
    place=$(wait_geometry "$STRIP" "x == 2100 && y + h == ${B[1]} + ${B[3]}")
    xrandr --delmonitor B >/dev/null
    wait_for 5 monitors_are 1 || fail "the right monitor is still there: $(xrandr --listmonitors)"
    g=$(wait_geometry "$STRIP" "$(on_monitor A) && y + h == ${A[3]}")
    note "unplugged: strip at $g"
    set_monitor B "${B[@]}" none
    wait_for 5 monitors_are 2 || fail "the right monitor did not come back"
    wait_geometry "$STRIP" "x == 2100 && y + h == ${B[1]} + ${B[3]}" >/dev/null
    [ "$(geometry "$STRIP")" = "$place" ] || fail "back at $(geometry "$STRIP"), not at $place"
    exit_via_menu
    expect_ini Left=2100 TopSide=0
}

# A place off every monitor (a file from a larger desktop) shows the whole
# strip on the nearest monitor; the file keeps the place.
scenario_monitors_off_every() {
    write_ini Left=5000 TopSide=1
    start_strip
    local g
    g=$(wait_geometry "$STRIP" "$(on_monitor B) && x + w == ${B[0]} + ${B[2]} && y == 0")
    note "Left=5000: strip at $g"
    exit_via_menu
    expect_ini Left=5000 TopSide=1
}

e2e_main "$@"
