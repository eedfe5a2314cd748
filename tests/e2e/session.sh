# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# shellcheck shell=bash
# Set-up for scenarios under a whole desktop on the test's own X server: a
# private session bus, a window manager with its panel, and waits for the
# panel's reservation. Sourced after lib.sh.
# shellcheck disable=SC2034 # FREE_TOP and FREE_BOTTOM are for the scenarios

# need COMMAND...: skips unless every command is installed.
need() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
}

# start_session_bus: a bus of the test's own, for the desktop alone (the
# strip and the tools keep none); its address is SESSION_BUS. The bus starts
# the services it is asked for (xfconfd, dconf), which the session's end
# finds by their environment.
start_session_bus() {
    local fifo=$E2E_DIR/busfd
    command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing: install it (scripts/deps.sh --test)"
    mkfifo "$fifo"
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$E2E_DIR/bus" \
        --print-address=3 3>"$fifo" >"$E2E_DIR/bus.log" 2>&1 &
    APP_PIDS+=("$!")
    # The daemon prints its address once it accepts connections.
    read -r -t 15 SESSION_BUS <"$fifo" || fail "the session bus did not start"
}

# on_bus COMMAND...: runs a desktop program in the background on the
# session bus, its output in NAME.log (NAME: the command's).
on_bus() {
    DBUS_SESSION_BUS_ADDRESS=$SESSION_BUS NO_AT_BRIDGE=1 "$@" \
        >>"$E2E_DIR/$(basename "$1").log" 2>&1 &
    APP_PIDS+=("$!")
}

# frame_geometry ID: "x y width height" of the window with the frame the
# window manager drew around it (xwininfo -frame gives the frame's corner
# but the window's own size).
frame_geometry() {
    local x y w h l r t b
    read -r x y w h <<<"$(geometry "$1")"
    read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)"
    echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# work_area: "x y w h" of the first workspace's work area, as the window
# manager publishes it per monitor where it does, else for the screen.
work_area() {
    local line
    line=$(xprop -root _GTK_WORKAREAS_D0 2>/dev/null | grep '=') ||
        line=$(xprop -root _NET_WORKAREA 2>/dev/null | grep '=') || return 1
    sed 's/.*= //; s/,//g' <<<"$line" | awk '{ print $1, $2, $3, $4 }'
}

# reserved EDGE: the work area leaves out some rows at that edge.
reserved() {
    local y h
    read -r _ y _ h <<<"$(work_area)" || return 1
    [ -n "$h" ] || return 1
    case $1 in
    top) ((y > 0)) ;;
    bottom) ((y + h < SCREEN_H)) ;;
    both) ((y > 0 && y + h < SCREEN_H)) ;;
    esac
}

# wait_reserved EDGE NAME: the desktop's panel along EDGE reserves its rows
# and has settled (mate-panel grows by a row after its first layout);
# FREE_TOP and FREE_BOTTOM are then the rows the panels leave free.
wait_reserved() {
    wait_for "$WAIT" reserved "$1" ||
        fail "$2 reserves nothing at the $1: $(xprop -root _NET_WORKAREA _GTK_WORKAREAS_D0)"
    local area last='' since
    since=$(now_ms)
    while area=$(work_area) && (($(now_ms) - since < 1000)); do
        [ "$area" = "$last" ] || since=$(now_ms)
        last=$area
        sleep 0.1
    done
    local y h
    read -r _ y _ h <<<"$area"
    FREE_TOP=$y
    FREE_BOTTOM=$((y + h))
}

# start_panel EDGE NAME COMMAND...: the panel, up and reserving its rows. A
# panel started while the window manager still sets itself up may never
# reserve them (lxqt-panel, once under load): it is given one more chance.
start_panel() {
    local edge=$1 name=$2 try
    shift 2
    for try in 1 2; do
        on_bus "$@"
        wait_for $((WAIT / 2)) reserved "$edge" && break
        ((try == 1)) || fail "$name reserves nothing at the $edge: $(xprop -root _NET_WORKAREA)"
        kill -TERM "${APP_PIDS[-1]}" 2>/dev/null || true
        wait_for 5 is_gone "${APP_PIDS[-1]}" || kill -KILL "${APP_PIDS[-1]}" 2>/dev/null || true
    done
    wait_reserved "$edge" "$name"
}

# xfce4_panel_config EDGE: one xfce4-panel along EDGE with a task list and a
# pager, written where xfconfd reads it.
xfce4_panel_config() {
    local p=6
    [ "$1" = bottom ] && p=10
    local dir=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
    mkdir -p "$dir"
    cat >"$dir/xfce4-panel.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=$p;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist"/>
    <property name="plugin-2" type="string" value="pager"/>
  </property>
</channel>
XML
}

# quiet_settings: the desktop's settings from a file of the test's own, not
# the user's dconf, with no animations (a click during one goes nowhere).
quiet_settings() {
    export GSETTINGS_BACKEND=keyfile
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'KEYS'
[org/cinnamon]
enabled-applets=['panel1:left:0:menu@cinnamon.org', 'panel1:left:1:grouped-window-list@cinnamon.org', 'panel1:right:0:calendar@cinnamon.org']
desktop-effects=false
desktop-effects-workspace=false
desktop-effects-change-size=false
[org/cinnamon/desktop/interface]
enable-animations=false
[org/mate/interface]
enable-animations=false
KEYS
}

# bar_reserved: a shown window that is no client reserves rows at the top
# (awesome's bar); FREE_TOP and FREE_BOTTOM are the rows it leaves free.
bar_reserved() {
    local w top
    for w in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        top=$(xprop -id "$w" _NET_WM_STRUT_PARTIAL 2>/dev/null | sed -n 's/.*= [0-9]*, [0-9]*, \([0-9]*\),.*/\1/p')
        if [ -n "$top" ] && ((top > 0)) && xwininfo -id "$w" | grep -q IsViewable; then
            FREE_TOP=$top
            FREE_BOTTOM=$SCREEN_H
            return 0
        fi
    done
    return 1
}

# start_named_desktop NAME EDGE: the desktop NAME with its panel along EDGE
# (where the panel can go there), up and reserving its rows; skips where it
# cannot start.
start_named_desktop() {
    local name=$1 edge=$2
    start_session_bus
    case $name in
    xfce)
        need xfwm4 xfce4-panel xfconf-query
        xfce4_panel_config "$edge"
        on_bus xfwm4 --compositor=off
        wait_for "$WAIT" wm_running || skip "xfwm4 did not start"
        start_panel "$edge" xfce4-panel xfce4-panel
        return
        ;;
    mate)
        need marco mate-panel
        quiet_settings
        on_bus marco --replace --no-composite
        wait_for "$WAIT" wm_running || skip "marco did not start"
        start_panel "$edge" mate-panel mate-panel
        return
        ;;
    cinnamon)
        need cinnamon
        quiet_settings
        on_bus cinnamon --replace
        wait_for "$WAIT" wm_running || skip "cinnamon did not start"
        # It takes the pointer now and then while its applets start.
        sleep 3
        ;;
    lxqt)
        need openbox lxqt-panel
        on_bus openbox
        wait_for "$WAIT" wm_running || skip "openbox did not start"
        start_panel "$edge" lxqt-panel lxqt-panel
        return
        ;;
    i3)
        need i3 i3bar
        # A bar along the bottom; nothing of the system's autostart.
        mkdir -p "$XDG_CONFIG_HOME/i3"
        printf '# i3 config file (v4)\nfont pango:monospace 8\nbar {\n    position bottom\n}\n' >"$XDG_CONFIG_HOME/i3/config"
        on_bus i3 -c "$XDG_CONFIG_HOME/i3/config"
        wait_for "$WAIT" wm_running || skip "i3 did not start"
        # Its bar is a dock in its own dock area: no work area to wait for.
        FREE_TOP=0
        FREE_BOTTOM=$SCREEN_H
        return
        ;;
    awesome)
        need awesome
        on_bus awesome
        wait_for "$WAIT" wm_running || skip "awesome did not start"
        # Its bar reserves its rows with a strut alone: no work area.
        wait_for "$WAIT" bar_reserved || fail "awesome's bar reserves nothing"
        return
        ;;
    icewm)
        need icewm
        on_bus icewm
        wait_for "$WAIT" wm_running || skip "icewm did not start"
        ;;
    fluxbox)
        need fluxbox
        # No wallpaper: its setter would put up a message of its own.
        mkdir -p "$HOME/.fluxbox"
        echo 'background: none' >"$HOME/.fluxbox/overlay"
        on_bus fluxbox
        wait_for "$WAIT" wm_running || skip "fluxbox did not start"
        ;;
    *) fail "no desktop named $name" ;;
    esac
    wait_reserved "$edge" "$name"
}
