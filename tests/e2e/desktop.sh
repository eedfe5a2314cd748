#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The strip under a real window manager with a panel: its place at the edge,
# its hints, the focus, the virtual desktops, and the dialogs.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/session.sh"

PANEL_H=30

# The panel reserves its strip of the screen once the work area leaves it out.
panel_reserved() {
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= 0, [0-9]*, $SCREEN_W, $((SCREEN_H - PANEL_H))"
}

# start_desktop WM EDGE: the window manager (openbox or xfwm4) and a tint2
# panel with a task bar along EDGE (top or bottom), headless on our Xvfb.
start_desktop() {
    local wm=$1 edge=$2
    command -v "$wm" >/dev/null && command -v tint2 >/dev/null ||
        fail "$wm or tint2 is missing: install them (scripts/deps.sh --test)"
    export NO_AT_BRIDGE=1
    case $wm in
    openbox) openbox >"$E2E_DIR/wm.log" 2>&1 & ;;
    # xfwm4 reads its settings through xfconf, which needs a session bus.
    xfwm4)
        start_session_bus
        DBUS_SESSION_BUS_ADDRESS=$SESSION_BUS xfwm4 --compositor=on >"$E2E_DIR/wm.log" 2>&1 &
        ;;
    esac
    APP_PIDS+=("$!")
    wait_for "$WAIT" wm_running || fail "$wm did not start"
    cat >"$E2E_DIR/tint2rc" <<RC
panel_items = T
panel_position = $edge center horizontal
panel_size = 100% $PANEL_H
strut_policy = follow_size
RC
    # Once in a CI run the work area never left the panel out, with no sign
    # of why in either log; a second panel is given one more chance, and what
    # both programs saw is kept for the next time.
    local panel_slot=${#APP_PIDS[@]} try
    for try in 1 2; do
        tint2 -c "$E2E_DIR/tint2rc" >>"$E2E_DIR/panel.log" 2>&1 &
        APP_PIDS[panel_slot]=$!
        wait_for $((WAIT / 2)) panel_reserved && return 0
        panel_state "$try" "${APP_PIDS[panel_slot]}" >&2
        kill -TERM "${APP_PIDS[panel_slot]}" 2>/dev/null || true
        wait_for 5 is_gone "${APP_PIDS[panel_slot]}" || kill -KILL "${APP_PIDS[panel_slot]}" 2>/dev/null || true
    done
    fail "the panel reserves no space: $(xprop -root _NET_WORKAREA)"
}

# panel_state TRY PID: what the panel and the window manager made of each other.
panel_state() {
    local w
    echo "--- panel try $1: pid $2 $(is_gone "$2" && echo gone || echo running)"
    xprop -root _NET_WORKAREA _NET_CLIENT_LIST _NET_SUPPORTING_WM_CHECK
    for w in $(xdotool search --classname tint2 2>/dev/null); do
        echo "window $w: $(xwininfo -id "$w" | grep -E 'Map State|geometry')"
        xprop -id "$w" _NET_WM_STRUT_PARTIAL _NET_WM_STRUT _NET_WM_WINDOW_TYPE WM_STATE
    done
}

expect_no_prop() {
    local value
    value=$(xprop -id "$1" "$2")
    [[ ! $value =~ $3 ]] || fail "window $1: $value matches /$3/"
}

# The strip's hints: every desktop, no task button, no frame; a dock above
# the others when asked, an ordinary window otherwise.
expect_strip_hints() {
    expect_prop "$STRIP" _NET_WM_DESKTOP '= 4294967295$'
    expect_prop "$STRIP" _NET_WM_STATE '_NET_WM_STATE_SKIP_TASKBAR'
    expect_prop "$STRIP" _NET_WM_STATE '_NET_WM_STATE_SKIP_PAGER'
    expect_no_prop "$STRIP" _NET_WM_STATE '_NET_WM_STATE_BELOW'
    wait_for 5 sh -c "xprop -id $STRIP _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0\$'" ||
        fail "the strip has a frame: $(xprop -id "$STRIP" _NET_FRAME_EXTENTS)"
    if [ "$1" = above ]; then
        expect_prop "$STRIP" _NET_WM_WINDOW_TYPE '_NET_WM_WINDOW_TYPE_DOCK'
        expect_prop "$STRIP" _NET_WM_STATE '_NET_WM_STATE_ABOVE'
    else
        expect_prop "$STRIP" _NET_WM_WINDOW_TYPE '= _NET_WM_WINDOW_TYPE_NORMAL$'
        expect_no_prop "$STRIP" _NET_WM_STATE '_NET_WM_STATE_ABOVE'
    fi
}

# At the edge of what the panel leaves free, on every desktop, out of the
# task bar, focused only by a click; the hints survive a change of "Always on
# Top", which makes a new native window.
strip_on_desktop() {
    start_desktop "$1" bottom
    write_ini Left=200 TopSide=0
    start_strip
    local g
    g=$(wait_geometry "$STRIP" "x == 200 && y + h == $SCREEN_H - $PANEL_H")
    note "strip at $g above a bottom panel"
    expect_strip_hints above
    [ "$(xdotool getwindowfocus)" != "$STRIP" ] || fail "the strip took the focus when it appeared"

    local desktops d
    desktops=$(xprop -root _NET_NUMBER_OF_DESKTOPS | sed 's/.*= //')
    ((desktops > 1)) || fail "$1 offers $desktops desktop(s)"
    for d in $(seq 1 $((desktops - 1))) 0; do
        xdotool set_desktop "$d"
        wait_for 5 viewable "$STRIP" || fail "the strip is not shown on desktop $d"
    done

    # A click, not xdotool's focus, must give the strip the keyboard.
    printf 'before' | xclip -selection clipboard
    click "$STRIP" 10 5 1
    wait_for 5 sh -c "[ \"\$(xdotool getwindowfocus)\" = $STRIP ]" ||
        fail "a click left the focus on $(xdotool getwindowfocus)"
    xdotool key ctrl+c
    local text=''
    wait_for 5 sh -c '[ "$(timeout 5 xclip -selection clipboard -o)" != before ]' ||
        fail "Ctrl+C after a click copied nothing"
    text=$(clipboard)
    [[ $text =~ $DEFAULT_TEXT_RE ]] || fail "copied '$text'"

    note "copied $text"
    drag_to 100
    wait_geometry "$STRIP" "x == 200 && y == 0" >/dev/null
    drag_to $((SCREEN_H - 100))
    wait_geometry "$STRIP" "x == 200 && y + h == $SCREEN_H - $PANEL_H" >/dev/null

    note "dragged to both edges"
    # Off with "Always on Top" (Tab order: tab, date, time, resource, on top).
    menu p
    key "$(wait_window "^$TITLE  Preference\$")" Tab Tab Tab Tab space Return
    wait_no_window "^$TITLE  Preference\$" 5
    wait_for 5 one_strip || fail "not exactly one strip: $(strip_windows)"
    STRIP=$(strip_windows)
    g=$(wait_geometry "$STRIP" "x == 200 && y + h == $SCREEN_H - $PANEL_H")
    note "without Always on Top the strip stands at $g"
    expect_strip_hints ordinary
    xdotool set_desktop 2
    wait_for 5 viewable "$STRIP" || fail "after the change the strip is not on desktop 2"
    exit_via_menu
    expect_ini Left=200 TopSide=0 TopMost=0
}

scenario_openbox_strip() { strip_on_desktop openbox; }
scenario_xfwm4_strip() { strip_on_desktop xfwm4; }

# The dialog is transient for the strip, out of the task bar, offers no
# minimise or maximise, and a second start brings it back should a window
# manager still hide it.
dialog_on_desktop() {
    start_desktop "$1" bottom
    write_ini
    start_strip
    local strip_pid=$APP_PID
    menu p
    local dialog strip_hex
    dialog=$(wait_window "^$TITLE  Preference\$")
    strip_hex=$(printf '0x%x' "$STRIP")
    expect_prop "$dialog" WM_TRANSIENT_FOR "# $strip_hex\$"
    expect_prop "$dialog" _NET_WM_STATE '_NET_WM_STATE_SKIP_TASKBAR'
    wait_for 5 sh -c "xprop -id $dialog _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE" ||
        fail "$1 announces no actions for the dialog"
    expect_no_prop "$dialog" _NET_WM_ALLOWED_ACTIONS 'MINIMIZE|MAXIMIZE'

    # Asked to iconify all the same (as a task bar would), the window manager
    # may comply; a second start shows the dialog again.
    xdotool windowminimize "$dialog" || true
    sleep 0.5
    if viewable "$dialog"; then
        note "$1 kept the dialog on screen"
    else
        note "$1 hid the dialog; a second start brings it back"
        start_app
        expect_exit "$APP_PID" "$WAIT"
        wait_for 5 viewable "$dialog" || fail "a second start left the dialog hidden"
    fi
    # A click on the strip while the dialog is open brings it to the front.
    click "$STRIP" 10 5 1
    wait_for 5 sh -c "[ \"\$(xdotool getwindowfocus)\" = $dialog ]" ||
        fail "a click on the strip left the focus on $(xdotool getwindowfocus)"
    key "$dialog" Escape
    wait_no_window "^$TITLE  Preference\$" 5
    APP_PID=$strip_pid
    exit_via_menu
}

scenario_openbox_dialog() { dialog_on_desktop openbox; }
scenario_xfwm4_dialog() { dialog_on_desktop xfwm4; }

# The X input focus and the window the window manager calls active.
x_focus() { xdotool getwindowfocus 2>/dev/null; }
active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'; }
has_focus() { [ "$(x_focus)" = "$1" ]; }
# focus_home ID: the window has the X focus and the window manager knows it.
is_home() { has_focus "$1" && [ "$(active_window)" = "$(printf '0x%x' "$1")" ]; }

# close_by WAY: closes the focused dialog by a key, Cancel or its close box,
# typed to whatever has the focus.
close_by() {
    case $1 in
    OK) xdotool key Return ;;
    Cancel) xdotool key --delay 150 shift+Tab space ;; # the tab, then back to Cancel
    Esc) xdotool key Escape ;;
    close-box) xdotool key alt+F4 ;;
    esac
}

# The keyboard alone, after one click on the strip: each dialog closed each
# way gives the focus back to the strip, so that Shift+F10 opens its menu at
# once; a chooser closed gives it back to the panel that opened it, not to
# another program's window.
focus_comes_home() {
    start_desktop "$1" bottom
    # Another program's window, to which a window manager may pass the focus.
    xclock >"$E2E_DIR/xclock.log" 2>&1 &
    APP_PIDS+=("$!")
    wait_window '^xclock$' >/dev/null
    write_ini
    start_strip
    click "$STRIP" 10 5 1
    wait_for 5 is_home "$STRIP" || fail "a click left the focus on $(x_focus)"
    local item title way dialog chooser
    while IFS='|' read -r item title way; do
        xdotool key shift+F10
        wait_for 5 popup_open || fail "after the last dialog Shift+F10 opened no menu"
        xdotool key "$item"
        dialog=$(wait_window "^$title\$")
        wait_for 5 has_focus "$dialog" || fail "$title opened without the focus"
        close_by "$way"
        wait_no_window "^$title\$" 5
        wait_for 5 is_home "$STRIP" ||
            fail "$title closed by $way: focus on $(x_focus), active $(active_window), strip $STRIP"
        note "$title closed by $way: the strip has the focus"
    done <<TABLE
p|$TITLE  Preference|OK
p|$TITLE  Preference|Cancel
p|$TITLE  Preference|Esc
p|$TITLE  Preference|close-box
a|About $TITLE|OK
a|About $TITLE|close-box
TABLE
    xdotool key shift+F10
    wait_for 5 popup_open || fail "Shift+F10 opened no menu"
    xdotool key p
    dialog=$(wait_window "^$TITLE  Preference\$")
    wait_for 5 has_focus "$dialog" || fail "the preferences opened without the focus"
    for way in Escape Return; do
        # Space reopens the chooser from the panel the focus came back to.
        xdotool key alt+b
        chooser=$(wait_window '^Select Color$' 5)
        wait_for 5 has_focus "$chooser" || fail "the colour chooser opened without the focus"
        xdotool key "$way"
        wait_no_window '^Select Color$' 5
        wait_for 5 has_focus "$dialog" || fail "colour chooser closed by $way: focus on $(x_focus)"
        xdotool key space
        chooser=$(wait_window '^Select Color$' 5)
        xdotool key Escape
        wait_no_window '^Select Color$' 5
    done
    wait_for 5 has_focus "$dialog" || fail "focus on $(x_focus) after the chooser"
    xdotool key Return
    wait_no_window "^$TITLE  Preference\$" 5
    wait_for 5 is_home "$STRIP" || fail "focus on $(x_focus), active $(active_window)"
    # A second start (what a desktop shortcut runs) fetches the focus from
    # another program.
    local other
    other=$(wait_window '^xclock$')
    focus "$other"
    local strip_pid=$APP_PID
    start_app
    expect_exit "$APP_PID" "$WAIT"
    APP_PID=$strip_pid
    wait_for 5 is_home "$STRIP" || fail "a second start left the focus on $(x_focus)"
    xdotool key shift+F10
    wait_for 5 popup_open || fail "Shift+F10 opened no menu"
    xdotool key x
    expect_exit "$APP_PID" "$WAIT"
}

scenario_openbox_focus_home() { focus_comes_home openbox; }
scenario_xfwm4_focus_home() { focus_comes_home xfwm4; }

# The docking side is kept under a top panel, below which the strip stands.
scenario_topside_restart() {
    start_desktop xfwm4 top
    write_ini Left=120 TopSide=1
    start_strip
    wait_geometry "$STRIP" "x == 120 && y == $PANEL_H" >/dev/null
    exit_via_menu
    expect_ini Left=120 TopSide=1
    start_strip
    wait_geometry "$STRIP" "x == 120 && y == $PANEL_H" >/dev/null
    exit_via_menu
    expect_ini Left=120 TopSide=1
}

# stacked_above A B: window A lies above window B in the window manager's
# stacking order.
stacked_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g')
    awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '{
        for (i = 1; i <= NF; i++) { if ($i == a) ia = i; if ($i == b) ib = i }
        exit !(ia && ib && ia > ib) }' <<<"$order"
}

# Without Always on Top the strip takes its turn with the other windows:
# one opened over it covers it, a click on the strip brings it back above,
# a click on the other window covers it again.
ordinary_stacking() {
    start_desktop "$1" bottom
    write_ini Left=200 TopSide=1 TopMost=0
    start_strip
    wait_geometry "$STRIP" 'x == 200 && y == 0' >/dev/null
    expect_strip_hints ordinary
    local other
    xmessage -geometry 400x200+260+0 'over the strip' >/dev/null 2>&1 &
    APP_PIDS+=("$!")
    other=$(wait_window '^xmessage$')
    wait_for 5 stacked_above "$other" "$STRIP" ||
        fail "a new window stays under the strip: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    click "$STRIP" 10 5 1
    wait_for 5 stacked_above "$STRIP" "$other" ||
        fail "a click left the strip under the other window: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    click "$other" 100 20 1
    wait_for 5 stacked_above "$other" "$STRIP" ||
        fail "a click on the other window left it under the strip"
    click "$STRIP" 10 5 1
    wait_for 5 stacked_above "$STRIP" "$other" || fail "a second click did not raise the strip"
    exit_via_menu
    expect_ini Left=200 TopSide=1 TopMost=0
}

scenario_openbox_ordinary() { ordinary_stacking openbox; }
scenario_xfwm4_ordinary() { ordinary_stacking xfwm4; }

# box_beside_strip ID: the window's frame lies wholly between the strip at
# the top and the bottom panel, centred on the rows they leave free.
box_beside_strip() {
    local sy sh x y w h free=$((SCREEN_H - PANEL_H))
    read -r _ sy _ sh <<<"$(geometry "$STRIP")"
    read -r x y w h <<<"$(frame_geometry "$1")"
    ((x >= 0 && y >= sy + sh && x + w <= SCREEN_W && y + h <= free)) &&
        (((2 * x + w - SCREEN_W) ** 2 <= 4 && (2 * y + h - sy - sh - free) ** 2 <= 4))
}

# The message of a refused save, with the strip at the top, over a panel at
# the bottom: its frame, caption and all, stands between the two.
refused_save_box() {
    start_desktop "$1" bottom
    write_ini Left=200 TopSide=1
    chmod 0444 "$INI"
    start_strip
    wait_geometry "$STRIP" 'x == 200 && y == 0' >/dev/null
    menu p
    key "$(wait_window "^$TITLE  Preference\$")" Return
    local box
    box=$(wait_window '^Error$' 5)
    wait_for 5 box_beside_strip "$box" ||
        fail "the box's frame $(frame_geometry "$box") is not below the strip at $(geometry "$STRIP") on the screen"
    note "box frame at $(frame_geometry "$box"), strip at $(geometry "$STRIP")"
    key "$box" Return
    wait_no_window '^Error$' 5
    # Exit would report the refused save again; that is not under test here.
    kill -KILL "$APP_PID"
}

scenario_openbox_refused_box() { refused_save_box openbox; }
scenario_xfwm4_refused_box() { refused_save_box xfwm4; }

e2e_main "$@"
