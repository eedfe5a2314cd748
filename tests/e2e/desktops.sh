#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The strip on whole X11 desktops, each on the test's own Xvfb with a private
# session bus: it stands clear of the desktop's panels, a maximised window
# stops at it, it stays on every workspace, its dialogs stand clear of it and
# offer no minimise, it is seen at start, a drag ends on the release, and the
# end of the desktop saves. Skipped where a desktop is not installed.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/session.sh"

PREF="^$TITLE  Preference\$"

# strip_clear EDGE: the strip stands at EDGE of the rows the panels leave
# free, wholly on the screen.
strip_clear() {
    local x y w h
    read -r x y w h <<<"$(geometry "$STRIP")"
    ((x >= 0 && x + w <= SCREEN_W)) || return 1
    case $1 in
    top) ((y == FREE_TOP)) ;;
    bottom) ((y + h == FREE_BOTTOM)) ;;
    esac
}

expect_strip_clear() {
    wait_for 5 strip_clear "$1" ||
        fail "strip at $(geometry "$STRIP"), not at the $1 of the free rows $FREE_TOP..$FREE_BOTTOM"
}

# apart ID: the window's frame and the strip do not overlap.
apart() {
    local sx sy sw sh x y w h
    read -r sx sy sw sh <<<"$(geometry "$STRIP")"
    read -r x y w h <<<"$(frame_geometry "$1")"
    ((x >= sx + sw || sx >= x + w || y >= sy + sh || sy >= y + h))
}

# open_other: a small window of another program; its id is OTHER.
open_other() {
    xmessage -geometry 300x100+300+300 'another program' >/dev/null 2>&1 &
    OTHER_PID=$!
    APP_PIDS+=("$OTHER_PID")
    wait_for "$WAIT" sh -c "xdotool search --onlyvisible --pid $OTHER_PID --name '^xmessage\$' >/dev/null" ||
        fail "xmessage did not appear"
    OTHER=$(xdotool search --onlyvisible --pid "$OTHER_PID" --name '^xmessage$' | head -n 1)
}

# settle: muffin holds the pointer for a moment after it maximised a window
# or changed workspaces; a click meanwhile reaches no window.
settle() { sleep 1; }

close_other() {
    kill -TERM "$OTHER_PID"
    wait_for 5 is_gone "$OTHER_PID" || fail "xmessage still runs"
    wait_for 5 sh -c "! xwininfo -id $OTHER 2>/dev/null | grep -q IsViewable" || fail "xmessage still shown"
}

maximise() {
    wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz || fail "cannot maximise $1"
}

# toplevel ID: the child of the root that holds the window (its frame).
toplevel() {
    local id=$1 tree
    while tree=$(xwininfo -id "$id" -tree 2>/dev/null) &&
        [[ $tree =~ Parent\ window\ id:\ (0x[0-9a-f]+)\ (.*) ]] &&
        [[ ${BASH_REMATCH[2]} != '(the root window)'* ]]; do
        id=${BASH_REMATCH[1]}
    done
    printf '0x%x\n' "$id"
}

# stacked_above A B: window A lies above window B on the X server, which
# lists the topmost first (fluxbox keeps no _NET_CLIENT_LIST_STACKING).
stacked_above() {
    local a b
    a=$(toplevel "$1")
    b=$(toplevel "$2")
    xwininfo -root -children | awk -v a="$a" -v b="$b" '
        $1 == a { ia = NR } $1 == b { ib = NR } END { exit !(ia && ib && ia < ib) }'
}

# on_every_desktop: the strip says it is on all workspaces (muffin names a
# workspace yet keeps a sticky window on all) and is shown on another.
on_every_desktop() {
    xprop -id "$STRIP" _NET_WM_DESKTOP | grep -q '= 4294967295$' ||
        xprop -id "$STRIP" _NET_WM_STATE | grep -q _NET_WM_STATE_STICKY || return 1
    xdotool set_desktop 1 2>/dev/null || return 0
    wait_for 2 viewable "$STRIP" || { xdotool set_desktop 0; return 1; }
    xdotool set_desktop 0
    settle
}

# stops_at_strip ID EDGE: the window's content ends where the strip at EDGE
# begins, and its frame reaches that far (IceWM lays the border of a
# maximised window beyond the work area).
stops_at_strip() {
    local sy sh y h fy fh
    read -r _ sy _ sh <<<"$(geometry "$STRIP")"
    read -r _ y _ h <<<"$(geometry "$1")"
    read -r _ fy _ fh <<<"$(frame_geometry "$1")"
    case $2 in
    top) ((y >= sy + sh && fy <= sy + sh)) ;;
    bottom) ((y + h <= sy && fy + fh >= sy)) ;;
    esac
}

other_edge() { [ "$1" = top ] && echo bottom || echo top; }

# With Always on Top: the strip at its edge, clear of the panel; a maximised
# window ends where its band begins; it stays on every workspace after
# Preference...; a drag to the other edge ends on the release there; the end
# of the desktop saves and exits 0.
on_top() {
    local name=$1 panel=$2 edge=$3 topside=1
    [ "$edge" = bottom ] && topside=0
    start_named_desktop "$name" "$panel"
    write_ini Left=150 TopSide=$topside
    start_strip
    expect_strip_clear "$edge"
    note "$name: strip at $(geometry "$STRIP"), free rows $FREE_TOP..$FREE_BOTTOM"
    open_other
    maximise "$OTHER"
    wait_for 5 stops_at_strip "$OTHER" "$edge" ||
        fail "the maximised window at $(frame_geometry "$OTHER") runs under the strip at $(geometry "$STRIP")"
    note "$name: maximised window at $(frame_geometry "$OTHER")"
    settle
    # A dialog of a strip kept on top stands clear of it, and leaves it on
    # every workspace (marco moves a dialog's parent onto its workspace).
    menu p
    local dialog
    dialog=$(wait_window "$PREF")
    wait_for 5 apart "$dialog" ||
        fail "the dialog at $(frame_geometry "$dialog") covers the strip at $(geometry "$STRIP")"
    key "$dialog" Escape
    wait_no_window "$PREF" 5
    wait_for 5 on_every_desktop ||
        fail "after Preference... the strip is not on every workspace: $(xprop -id "$STRIP" _NET_WM_DESKTOP)"
    local to
    to=$(other_edge "$edge")
    if [ "$to" = top ]; then drag_to 100; else drag_to $((SCREEN_H - 100)); fi
    expect_strip_clear "$to"
    expect_ini Left=150 TopSide=$((1 - topside))
    kill -KILL "$XVFB_PID"
    expect_exit "$APP_PID" "$WAIT"
    expect_ini Left=150 TopSide=$((1 - topside))
}

# Without Always on Top: seen at start over the focused maximised window; on
# every workspace before and after Preference..., which stands clear of it
# and offers no minimise; a second start brings it back over another window.
ordinary() {
    local name=$1 panel=$2 edge=$3 topside=1
    [ "$edge" = bottom ] && topside=0
    start_named_desktop "$name" "$panel"
    open_other
    maximise "$OTHER"
    focus "$OTHER"
    write_ini Left=150 TopSide=$topside TopMost=0
    start_strip
    local first=$APP_PID
    expect_strip_clear "$edge"
    wait_for 5 stacked_above "$STRIP" "$OTHER" ||
        fail "the strip started under the focused window"
    close_other
    wait_for 5 on_every_desktop || fail "the strip is not on every workspace: $(xprop -id "$STRIP" _NET_WM_DESKTOP)"
    menu p
    local dialog
    dialog=$(wait_window "$PREF")
    wait_for 5 apart "$dialog" ||
        fail "the dialog at $(frame_geometry "$dialog") covers the strip at $(geometry "$STRIP")"
    wait_for 5 sh -c "xprop -id $dialog _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE" ||
        note "$name announces no actions for the dialog"
    xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS | grep -q MINIMIZE &&
        fail "the dialog offers minimise: $(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)"
    key "$dialog" Escape
    wait_no_window "$PREF" 5
    wait_for 5 on_every_desktop ||
        fail "after Preference... the strip is not on every workspace: $(xprop -id "$STRIP" _NET_WM_DESKTOP)"
    expect_strip_clear "$edge"
    open_other
    click "$OTHER" 50 50 1
    wait_for 5 stacked_above "$OTHER" "$STRIP" || fail "a click on the other window left it under the strip"
    start_app
    expect_exit "$APP_PID" "$WAIT"
    wait_for 5 stacked_above "$STRIP" "$OTHER" ||
        fail "a second start left the strip under the other window"
    APP_PID=$first
    exit_via_menu
    expect_ini Left=150 TopSide=$topside TopMost=0
}

scenario_xfce_top() { on_top xfce top top; }
scenario_xfce_bottom() { on_top xfce bottom bottom; }
scenario_xfce_ordinary() { ordinary xfce top top; }
scenario_mate_top() { on_top mate both top; }
scenario_mate_ordinary() { ordinary mate both bottom; }
scenario_cinnamon_bottom() { on_top cinnamon bottom bottom; }
scenario_cinnamon_ordinary() { ordinary cinnamon bottom bottom; }
scenario_lxqt_bottom() { on_top lxqt bottom bottom; }
scenario_lxqt_ordinary() { ordinary lxqt bottom bottom; }
scenario_icewm_bottom() { on_top icewm bottom bottom; }
scenario_icewm_ordinary() { ordinary icewm bottom bottom; }
scenario_fluxbox_bottom() { on_top fluxbox bottom bottom; }
scenario_fluxbox_ordinary() { ordinary fluxbox bottom bottom; }
scenario_awesome_top() { on_top awesome top top; }
scenario_awesome_ordinary() { ordinary awesome top top; }
# pixel X Y: the colour the screen shows there, as rrggbb.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 rgb:- 2>/dev/null | od -An -tx1 | tr -d ' \n'
}

# The default background, BackgroundColor=8388608 (0x800000 as BGR): navy.
NAVY=000080

# i3 lays a dock along its monitor's whole width at the edge its strut
# names: the band is all the strip's background with the text at Left, a
# drag to the other edge ends there on the release and says so, and the end
# of the desktop saves.
scenario_i3_dock() {
    start_named_desktop i3 bottom
    write_ini Left=150 TopSide=0
    start_strip
    wait_geometry "$STRIP" "x == 0 && w == $SCREEN_W && y + h == $SCREEN_H" >/dev/null
    local y h
    read -r _ y _ h <<<"$(geometry "$STRIP")"
    local x
    for x in 2 140 $((SCREEN_W - 2)); do
        [ "$(pixel "$x" $((y + h / 2)))" = "$NAVY" ] ||
            fail "the band shows $(pixel "$x" $((y + h / 2))) at column $x, not its background"
    done
    import -window root -crop "200x$h+150+$y" "$E2E_DIR/text.png"
    [ "$(convert "$E2E_DIR/text.png" -format '%k' info:)" -gt 1 ] || fail "no text at Left"
    drag_to 100 160
    wait_geometry "$STRIP" "x == 0 && w == $SCREEN_W && y == 0" >/dev/null
    expect_ini Left=150 TopSide=1
    kill -KILL "$XVFB_PID"
    expect_exit "$APP_PID" "$WAIT"
    expect_ini Left=150 TopSide=1
}

# Without Always on Top i3 floats the strip at its own size, on every
# workspace.
scenario_i3_ordinary() {
    start_named_desktop i3 bottom
    write_ini Left=150 TopSide=1 TopMost=0
    start_strip
    wait_geometry "$STRIP" "x == 150 && y == 0 && w < 400 && h < 40" >/dev/null
    wait_for 5 on_every_desktop || fail "the strip is not on every workspace"
    exit_via_menu
    expect_ini Left=150 TopSide=1 TopMost=0
}

e2e_main "$@"
