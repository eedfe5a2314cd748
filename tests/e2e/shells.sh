#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The strip under GNOME Shell and KWin, on X11 and on Wayland: each scenario
# starts its own shell or compositor on a 1280x1024 screen with a session
# bus and a "system" bus of its own, and skips with one line where that
# desktop cannot start here.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

SCREEN_W=1280
SCREEN_H=1024
PREF="^$TITLE  Preference\$"
SHELL_DIR=$(cd "$(dirname "$0")" && pwd)/shell

# --- buses ---

# start_bus NAME CONFIG-ARGS...: a dbus-daemon of the test's own; its address
# is BUS. The services it starts carry the test's tag, as the daemon does.
start_bus() {
    local name=$1 fifo=$E2E_DIR/$1.fd
    shift
    command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing: install it (scripts/deps.sh --test)"
    mkfifo "$fifo"
    dbus-daemon --nofork --nopidfile "$@" --print-address=3 3>"$fifo" >"$E2E_DIR/$name.log" 2>&1 &
    APP_PIDS+=("$!")
    read -r -t 15 BUS <"$fifo" || fail "the $name bus did not start"
}

# private_buses: the session bus for the desktop and the strip, and a
# "system" bus that answers nothing (no logind, no accounts), so that the
# desktop keeps off the machine's own.
private_buses() {
    cat >"$E2E_DIR/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$E2E_DIR/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
CONF
    start_bus system --config-file="$E2E_DIR/system.conf"
    export DBUS_SYSTEM_BUS_ADDRESS=$BUS
    start_bus session --session --address="unix:path=$E2E_DIR/session_bus"
    export DBUS_SESSION_BUS_ADDRESS=$BUS
}

# --- GNOME Shell ---

# gnome_home: settings of the test's own (no dconf), the welcome tour and
# banners off, and the extension that lets the test use Eval and leaves the
# overview at start.
gnome_home() {
    command -v gnome-shell >/dev/null || skip "gnome-shell is not installed"
    command -v gdbus >/dev/null || fail "gdbus is missing: install libglib2.0-bin (scripts/deps.sh --test)"
    export GSETTINGS_BACKEND=keyfile XDG_CURRENT_DESKTOP=GNOME NO_AT_BRIDGE=1
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings" "$XDG_DATA_HOME/gnome-shell/extensions"
    cp -r "$SHELL_DIR/orv-e2e@tests" "$XDG_DATA_HOME/gnome-shell/extensions/"
    cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'KEYS'
[org/gnome/shell]
enabled-extensions=['orv-e2e@tests']
welcome-dialog-last-shown-version='999'
[org/gnome/desktop/interface]
enable-animations=false
[org/gnome/desktop/notifications]
show-banners=false
KEYS
}

# shell_eval JS: the value of JS in the shell, as JSON.
shell_eval() {
    local out
    out=$(timeout 10 gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
    [[ $out == "(true, '"* ]] || return 1
    out=${out#(true, \'}
    printf '%s\n' "${out%\')}"
}

shell_ready() {
    [ "$(shell_eval '!Main.layoutManager._startingUp && !Main.overview.visible')" = true ]
}

# start_gnome_x11: GNOME Shell as the X11 window manager of our Xvfb.
start_gnome_x11() {
    gnome_home
    private_buses
    gnome-shell --x11 --replace -d "$DISPLAY" >"$E2E_DIR/shell.log" 2>&1 &
    SHELL_PID=$!
    APP_PIDS+=("$SHELL_PID")
    wait_for "$WAIT" shell_ready || {
        is_gone "$SHELL_PID" && skip "GNOME Shell does not start here: $(tail -n 1 "$E2E_DIR/shell.log")"
        fail "GNOME Shell did not get ready"
    }
    wait_for "$WAIT" workarea_top_is "$(shell_eval 'Main.layoutManager.panelBox.height')" ||
        fail "the top bar reserves no rows: $(xprop -root _NET_WORKAREA)"
    PANEL_H=$(shell_eval 'Main.layoutManager.panelBox.height')
}

# start_gnome_wayland: GNOME Shell as a headless Wayland compositor with its
# XWayland, which the tools and the strip reach through DISPLAY. Its X
# server takes the first free display from :0; its socket goes to a folder
# of the test's own, mounted over /tmp/.X11-unix for the shell alone (the X
# clients find the server by its abstract socket).
start_gnome_wayland() {
    gnome_home
    command -v unshare >/dev/null || skip "unshare is missing (util-linux)"
    [ "$(id -u)" -eq 0 ] || skip "GNOME Shell's XWayland needs a private /tmp/.X11-unix, which takes root"
    unset DISPLAY
    kill -TERM "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=''
    private_buses
    mkdir -m 1777 "$E2E_DIR/x11"
    # shellcheck disable=SC2016 # expanded by the shell inside
    unshare --mount sh -c 'mount --bind "$1" /tmp/.X11-unix && shift && exec "$@"' sh "$E2E_DIR/x11" \
        gnome-shell --wayland --headless --virtual-monitor "${SCREEN_W}x$SCREEN_H" \
        --wayland-display=gnome-orv >"$E2E_DIR/shell.log" 2>&1 &
    SHELL_PID=$!
    APP_PIDS+=("$SHELL_PID")
    wait_for "$WAIT" shell_ready || {
        is_gone "$SHELL_PID" && skip "GNOME Shell does not start here: $(grep -m 1 -i error "$E2E_DIR/shell.log")"
        fail "GNOME Shell did not get ready"
    }
    export WAYLAND_DISPLAY=gnome-orv XDG_SESSION_TYPE=wayland
    DISPLAY=$(shell_eval 'GLib.getenv("DISPLAY")' | tr -d '"')
    XAUTHORITY=$(shell_eval 'GLib.getenv("XAUTHORITY")' | tr -d '"')
    [[ $DISPLAY == :* ]] || fail "GNOME Shell has no XWayland: DISPLAY is '$DISPLAY'"
    export DISPLAY XAUTHORITY
    XWAYLAND_LOCK=/tmp/.X${DISPLAY#:}-lock
    wait_for "$WAIT" xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 ||
        fail "XWayland at $DISPLAY does not answer"
    PANEL_H=$(shell_eval 'Main.layoutManager.panelBox.height')
    wait_for "$WAIT" workarea_top_is "$PANEL_H" ||
        fail "the top bar reserves no rows: $(xprop -root _NET_WORKAREA)"
}

# The shell's XWayland removes its lock in /tmp as it ends; should it be
# killed, the lock (the one file of ours outside the test's folder) goes too.
shells_cleanup() {
    local rc=$? pid
    set +e
    if [ -n "${SHELL_PID:-}" ] && ! is_gone "$SHELL_PID"; then
        kill -TERM "$SHELL_PID" 2>/dev/null
        wait_for 10 is_gone "$SHELL_PID" || kill -KILL "$SHELL_PID" 2>/dev/null
    fi
    if [ -n "${XWAYLAND_LOCK:-}" ] && [ -e "$XWAYLAND_LOCK" ]; then
        pid=$(tr -d ' ' <"$XWAYLAND_LOCK" 2>/dev/null)
        if [ -z "$pid" ] || is_gone "$pid"; then rm -f "$XWAYLAND_LOCK"; fi
    fi
    (exit "$rc")
    e2e_cleanup
}

workarea_top_is() {
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= 0, $1, $SCREEN_W, $((SCREEN_H - $1))"
}

# --- KWin ---

kwin_running() {
    local wm
    wm=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# //p')
    [ -n "$wm" ] && xprop -id "$wm" _NET_WM_NAME 2>/dev/null | grep -q '"KWin"'
}

# start_kwin_x11: KWin as the window manager of our Xvfb, with Breeze's frames.
start_kwin_x11() {
    command -v kwin_x11 >/dev/null || skip "kwin_x11 is not installed"
    private_buses
    export KDE_FULL_SESSION=true XDG_CURRENT_DESKTOP=KDE NO_AT_BRIDGE=1
    kwin_x11 --replace >"$E2E_DIR/kwin.log" 2>&1 &
    APP_PIDS+=("$!")
    wait_for "$WAIT" kwin_running || {
        is_gone "$!" && skip "KWin does not start here: $(tail -n 1 "$E2E_DIR/kwin.log")"
        fail "KWin did not start"
    }
    PANEL_H=0
}

# start_kwin_wayland: KWin as a Wayland compositor on a virtual output,
# which offers the layer shell; input through its fake input, which it
# allows any client here. A copy of the binary leaves its file capability
# behind, which a container may refuse at exec.
start_kwin_wayland() {
    command -v kwin_wayland >/dev/null || skip "kwin_wayland is not installed"
    [ -x "${ORV_WLPOINTER:-}" ] || fail "ORV_WLPOINTER names no pointer tool: ${ORV_WLPOINTER:-unset}"
    unset DISPLAY
    kill -TERM "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=''
    private_buses
    cp "$(command -v kwin_wayland)" "$E2E_DIR/kwin_wayland"
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$E2E_DIR/kwin_wayland" --virtual \
        --width "$SCREEN_W" --height "$SCREEN_H" --socket kwin-orv >"$E2E_DIR/kwin.log" 2>&1 &
    SHELL_PID=$!
    APP_PIDS+=("$SHELL_PID")
    wait_for "$WAIT" test -S "$XDG_RUNTIME_DIR/kwin-orv" || {
        is_gone "$SHELL_PID" && skip "KWin does not start here: $(tail -n 1 "$E2E_DIR/kwin.log")"
        fail "KWin opened no Wayland socket"
    }
    export WAYLAND_DISPLAY=kwin-orv QT_LOGGING_RULES=orv.desktop.info=true
    # A pointer plugged in all along: a client takes up the seat's pointer
    # only once it appears, and would miss a first press.
    pointer hold >"$E2E_DIR/pointer.log" 2>&1 &
    APP_PIDS+=("$!")
    sleep 0.5
}

pointer() { "$ORV_WLPOINTER" "$@"; }

band_on() { grep -q "strip band on .* $1 height" "$E2E_DIR/app.log"; }

# --- what the checks share ---

# no_min_max ID: the window manager offers neither minimise nor maximise
# for the window.
no_min_max() {
    wait_for 5 sh -c "xprop -id $1 _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE" ||
        fail "no actions announced for window $1: $(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)"
    local actions
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ ! $actions =~ MINIMIZE|MAXIMIZE ]] || fail "window $1 may be minimised or maximised: $actions"
}

# frame_geometry ID: the window with the frame the window manager put around it.
frame_geometry() {
    local x y w h l r t b
    read -r x y w h <<<"$(geometry "$1")"
    read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)"
    echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

# clear_of_strip ID: the window's frame and the strip do not overlap.
clear_of_strip() {
    local sx sy sw sh x y w h
    read -r sx sy sw sh <<<"$(geometry "$STRIP")"
    read -r x y w h <<<"$(frame_geometry "$1")"
    ((x + w <= sx || sx + sw <= x || y + h <= sy || sy + sh <= y))
}

# maximised_window: an xmessage, maximised; its id is MAXED.
maximised_window() {
    command -v wmctrl >/dev/null || fail "wmctrl is missing: install it (scripts/deps.sh --test)"
    xmessage 'a maximised window' >/dev/null 2>&1 &
    APP_PIDS+=("$!")
    MAXED=$(wait_window '^xmessage$')
    wmctrl -i -r "$MAXED" -b add,maximized_vert,maximized_horz
    wait_for 5 sh -c "xprop -id $MAXED _NET_WM_STATE | grep -q MAXIMIZED_VERT" ||
        fail "the window manager did not maximise the window"
}

# maximised_ends_at_strip: the maximised window's frame stops where the
# strip at the top ends.
maximised_ends_at_strip() {
    local sy sh fy
    read -r _ sy _ sh <<<"$(geometry "$STRIP")"
    read -r _ fy _ _ <<<"$(frame_geometry "$MAXED")"
    ((fy == sy + sh))
}

# The strip from the default settings under a top bar or panel of PANEL_H
# rows: wholly below it, its own menu under a right click, a maximised
# window stopping at it; a drag to the bottom edge ends on the release.
default_strip_then_bottom() {
    start_strip
    local g
    g=$(wait_geometry "$STRIP" "x == 100 && y == $PANEL_H")
    note "default strip at $g below a top bar of $PANEL_H px"
    menu Escape
    maximised_window
    wait_for 5 maximised_ends_at_strip ||
        fail "the maximised window at $(frame_geometry "$MAXED") runs under the strip at $(geometry "$STRIP")"
    drag_to $((SCREEN_H - 100))
    wait_geometry "$STRIP" "x == 100 && y + h == $SCREEN_H" >/dev/null
    expect_ini TopSide=0
}

# stacked_above A B: window A lies above window B in the stacking order.
stacked_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g')
    awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '{
        for (i = 1; i <= NF; i++) { if ($i == a) ia = i; if ($i == b) ib = i }
        exit !(ia && ib && ia > ib) }' <<<"$order"
}

on_every_desktop() {
    xprop -id "$STRIP" _NET_WM_DESKTOP | grep -q '= 4294967295$' &&
        xprop -id "$STRIP" _NET_WM_STATE | grep -q _NET_WM_STATE_STICKY
}

# pref_ok KEYS...: opens Preference..., types the keys and then Enter, which
# presses OK whatever has the focus; the dialog stands clear of the strip
# and offers neither minimise nor maximise.
pref_ok() {
    menu p
    local dialog
    dialog=$(wait_window "$PREF")
    wait_for 5 sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -q \"# $(printf '0x%x' "$dialog")\$\"" ||
        fail "the dialog did not get the focus: $(xprop -root _NET_ACTIVE_WINDOW)"
    no_min_max "$dialog"
    wait_for 5 clear_of_strip "$dialog" ||
        fail "the dialog at $(frame_geometry "$dialog") covers the strip at $(geometry "$STRIP")"
    key "$dialog" "$@" Return
    wait_no_window "$PREF" 5
    wait_for 5 one_strip || fail "not exactly one strip: $(strip_windows)"
    STRIP=$(strip_windows)
}

is_active() { xprop -root _NET_ACTIVE_WINDOW | grep -q "# $(printf '0x%x' "$1")\$"; }

# With Always on Top off, set in the dialog (Tab order: date, time,
# resource, on top; Space unticks it), the strip stays on every desktop
# whatever dialog opened.
ordinary_after_dialogs() {
    pref_ok Tab Tab Tab Tab space
    expect_ini "$@" TopMost=0
    wait_for 5 on_every_desktop || fail "after the dialog the strip is on one desktop only"
    pref_ok Tab
    wait_for 5 on_every_desktop || fail "after a second dialog the strip is on one desktop only"
    expect_ini "$@" TopMost=0
    note "the strip stays on every desktop after the dialogs"
    exit_via_menu x
}

# A new start while another window has the focus shows the strip above it;
# the end of the display (its server or compositor, END_PID) is the last
# save and exit 0.
restart_and_end() {
    local maxed
    [ -n "${MAXED:-}" ] || maximised_window
    maxed=$MAXED
    # The user works in it: a click gives it the focus.
    click "$maxed" 200 200 1
    wait_for 5 is_active "$maxed" ||
        fail "the maximised window does not have the focus: $(xprop -root _NET_ACTIVE_WINDOW)"
    note "started again over the focused window"
    start_strip
    wait_for 5 stacked_above "$STRIP" "$maxed" ||
        fail "the new strip is under the focused window: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    local pid=$APP_PID
    rm -f "$INI"
    note "the display ends"
    kill -TERM "$END_PID"
    expect_exit "$pid" "$WAIT"
    expect_ini "$@" TopMost=0
}

# --- scenarios ---

# The strip on GNOME from the default settings, then at the bottom edge:
# its dialogs stand clear of it (mutter would pin them to its top edge),
# take the focus and offer neither minimise nor maximise; Enter presses OK;
# with Always on Top off it stays on every desktop and a new start is
# visible; the end of the display saves and exits 0.
strip_on_gnome() {
    default_strip_then_bottom
    ordinary_after_dialogs TopSide=0
    restart_and_end TopSide=0
}

scenario_gnome_x11() {
    start_gnome_x11
    END_PID=$XVFB_PID
    strip_on_gnome
}

# The same through GNOME's XWayland; the end of the shell is the end of it.
scenario_gnome_wayland() {
    start_gnome_wayland
    END_PID=$SHELL_PID
    strip_on_gnome
}

# GNOME on Wayland has no layer shell: where its XWayland refuses the
# connection (another user's session, a stale XAUTHORITY) no strip can run,
# and a plain Wayland window is none. One line says why; exit status 1.
scenario_gnome_no_xwayland() {
    start_gnome_wayland
    printf 'not a cookie' >"$E2E_DIR/refused.xauth"
    local rc=0 err
    err=$(XAUTHORITY=$E2E_DIR/refused.xauth timeout "$WAIT" "$APP" 2>&1 >/dev/null) || rc=$?
    [ "$rc" -eq 1 ] || fail "exit status $rc, not 1: $err"
    [ "$(grep -v '^orv\.' <<<"$err" | grep -c .)" -eq 1 ] || fail "not one line: $err"
    grep -q 'needs X11 or XWayland' <<<"$err" || fail "the line says: $err"
    grep -q 'XWayland refused us' <<<"$err" || fail "no word of the refusal in the log: $err"
    [ ! -e "$INI" ] || fail "the settings file was written"
}

# window_rect TITLE: "x y width height" of the shell's window of that title.
window_rect() {
    shell_eval "global.get_window_actors().map(a => a.meta_window)
        .filter(w => w.get_title() === '$1')
        .map(w => { const r = w.get_frame_rect(); return [r.x, r.y, r.width, r.height].join(' '); })
        .join()" | tr -d '"'
}

# see_through PNG "X Y W H": how many pixels of that part are not opaque.
see_through() {
    local x y w h
    read -r x y w h <<<"$2"
    convert "$1" -crop "${w}x$h+$x+$y" +repage txt:- | awk 'NR > 1 && $3 !~ /FF$/' | grep -c . || true
}

# A Wayland window the user asked for (GNOME has no layer shell, so it is
# a plain one): the digits that change each second are drawn cleanly, the
# cells' boxes filled with the background, no holes around them (which
# the shell shows as white).
scenario_gnome_wayland_window() {
    start_gnome_wayland
    write_ini Left=300 TopSide=1
    export QT_QPA_PLATFORM=wayland
    start_app
    unset QT_QPA_PLATFORM
    local rect='' i holes
    # shellcheck disable=SC2016 # expanded by eval
    wait_for "$WAIT" eval 'rect=$(window_rect "$TITLE"); [[ $rect =~ ^[0-9]+\ [0-9]+\ [1-9] ]]' ||
        fail "no window of the strip: '$rect'"
    sleep 1
    for i in 1 2 3 4; do
        timeout 10 gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell/Screenshot \
            --method org.gnome.Shell.Screenshot.Screenshot false false "$E2E_DIR/shot$i.png" >/dev/null ||
            fail "the shell took no screenshot"
        holes=$(see_through "$E2E_DIR/shot$i.png" "$rect")
        [ "$holes" -eq 0 ] || fail "$holes see-through pixels on the strip at $rect, shot $i"
        sleep 0.7
    done
}

# KWin on X11, with no panel of its own: as on GNOME.
scenario_kwin_x11() {
    start_kwin_x11
    END_PID=$XVFB_PID
    default_strip_then_bottom
    ordinary_after_dialogs TopSide=0
    restart_and_end TopSide=0
}

# KWin on Wayland docks the strip as a layer-shell band: a drag in move
# mode to the bottom edge ends on the button's release and saves the place;
# the end of the compositor is the last save and exit 0.
scenario_kwin_wayland() {
    start_kwin_wayland
    write_ini Left=200 TopSide=1
    start_app
    wait_for "$WAIT" band_on top || fail "the strip got no band at the top"
    # The menu under a right click, m for move mode, then the drag, all
    # from one pointer that stays plugged in between.
    local settle=$((E2E_SLOW ? 1500 : 500))
    pointer move 220 5 press right wait 30 release right wait "$settle" key 50 wait "$settle" \
        move 230 5 press left wait 50 move 400 300 wait 50 move 600 900 wait 50 move 620 1015 wait "$settle" \
        release left
    expect_ini Left=590 TopSide=0
    rm -f "$INI"
    kill -TERM "$SHELL_PID"
    expect_exit "$APP_PID" "$WAIT"
    expect_ini Left=590 TopSide=0
}

shells_init() {
    e2e_init "$1"
    export QT_LOGGING_RULES='orv.*.info=true'
    trap shells_cleanup EXIT
}

E2E_INIT=shells_init e2e_main "$@"
