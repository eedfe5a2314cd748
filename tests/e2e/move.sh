#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Move mode: the strip follows a drag and docks at the pointer's half.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

scenario_drag() {
    write_ini Left=100 TopSide=1
    start_strip
    local x w h press_x=10 to_x=410 to_y=600 left
    read -r x _ w h <<<"$(wait_geometry "$STRIP" 'x == 100 && y == 0')"
    menu m
    # Press at 10 px into the strip, drag down past the middle and sideways.
    xdotool mousemove --sync $((x + press_x)) $((h / 2)) mousedown 1
    local step
    for step in 1 2 3 4 5; do
        xdotool mousemove --sync $((x + press_x + (to_x - x - press_x) * step / 5)) \
            $((h / 2 + (to_y - h / 2) * step / 5))
        sleep 0.05
    done
    xdotool mouseup 1
    left=$((to_x - press_x))
    wait_geometry "$STRIP" "x == $left && y == $SCREEN_H - $h && w == $w" >/dev/null
    expect_ini Left=$left TopSide=0
    local text
    text=$(copy_text)
    [[ $text =~ $DEFAULT_TEXT_RE ]] || fail "after the drag the strip shows '$text'"
    exit_via_menu
    expect_ini Left=$left TopSide=0
}

e2e_main "$@"
