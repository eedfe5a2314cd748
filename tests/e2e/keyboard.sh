#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The keyboard alone: the menu keys on the strip, the menu and the
# preferences dialog by Tab, arrows, Space and Enter, and the shortcuts and
# accelerators under a Latin and a Cyrillic keyboard layout.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

PREF_TITLE="$TITLE  Preference"

# The override-redirect window of the app: the open menu.
popup_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && { echo "$id"; return 0; }
    done
    return 1
}

# open_by_keys KEY: the key on the strip opens the menu centred under the
# strip docked at the top, or over it at the bottom.
open_by_keys() {
    local sx sy sw sh mx my mw mh
    key "$STRIP" "$1"
    wait_for 5 popup_open || fail "$1 opened no menu"
    read -r sx sy sw sh <<<"$(geometry "$STRIP")"
    read -r mx my mw mh <<<"$(geometry "$(popup_window)")"
    local centre=$((sx + sw / 2)) middle=$((mx + mw / 2))
    ((middle - centre <= 1 && centre - middle <= 1)) ||
        fail "$1: menu centred at $middle, the strip at $centre"
    if ((sy == 0)); then
        ((my == sy + sh)) || fail "$1: menu at y $my, not under the strip ($sy+$sh)"
    else
        ((my + mh == sy)) || fail "$1: menu ends at y $((my + mh)), not over the strip at $sy"
    fi
}

# Shift+F10 and the Menu key open the menu where the strip is; the arrows
# and Enter pick an item; Tab reaches the two panels of the preferences,
# which open their choosers with Space; back from a chooser, Enter on its
# panel presses OK.
scenario_menu_keys() {
    write_ini TopSide=1
    start_strip
    open_by_keys shift+F10
    xdotool key Escape
    wait_for 5 popup_closed || fail "Escape left the menu open"
    open_by_keys Menu
    # The first item is chosen; Down goes to Preference...
    xdotool key Down Return
    local dialog chooser
    dialog=$(wait_window "^$PREF_TITLE\$")
    # Tab order: notebook tab, date, time, the two check boxes, background.
    key "$dialog" Tab Tab Tab Tab Tab space
    chooser=$(wait_window '^Select Color$' 5)
    key "$chooser" Escape
    wait_no_window '^Select Color$' 5
    key "$dialog" Tab space
    chooser=$(wait_window '^Font$' 5)
    key "$chooser" Escape
    wait_no_window '^Font$' 5
    key "$dialog" Return
    wait_no_window "^$PREF_TITLE\$" 5
    exit_via_menu
    expect_ini TopSide=1

    write_ini TopSide=0
    start_strip
    open_by_keys Menu
    xdotool key x
    expect_exit "$APP_PID" "$WAIT"
}

# expect_chooser DIALOG KEYS TITLE: the keys in the preferences open the
# chooser of that title, which Escape closes again.
expect_chooser() {
    local chooser
    key "$1" "$2"
    chooser=$(wait_window "^$3\$" 5) || fail "$LAYOUT: $2 opened no '$3'"
    key "$chooser" Escape
    wait_no_window "^$3\$" 5
}

# Shortcuts and accelerators with each keyboard layout, the first group in
# force: each key is typed as the layout in force gives it (on the keys of
# P, F, B and X).
scenario_layouts() {
    command -v setxkbmap >/dev/null || fail "setxkbmap is missing: install x11-xkb-utils"
    local p f b x dialog
    # layouts | the letters on the keys P F B X
    while IFS='|' read -r LAYOUT p f b x; do
        setxkbmap -layout "$LAYOUT" || fail "setxkbmap -layout $LAYOUT"
        write_ini
        start_strip
        menu "$p"
        dialog=$(wait_window "^$PREF_TITLE\$")
        expect_chooser "$dialog" "alt+$f" Font
        expect_chooser "$dialog" "ctrl+$f" Font
        expect_chooser "$dialog" "alt+$b" 'Select Color'
        expect_chooser "$dialog" "ctrl+$b" 'Select Color'
        key "$dialog" Escape
        wait_no_window "^$PREF_TITLE\$" 5
        exit_via_menu "$x"
    done <<'TABLE'
us|p|f|b|x
ru,us|Cyrillic_ze|Cyrillic_a|Cyrillic_i|Cyrillic_che
TABLE
}

e2e_main "$@"
