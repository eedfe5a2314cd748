# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# shellcheck shell=bash
# Set-up for scenarios under a whole desktop on the test's own X server: a
# private session bus, a window manager with its panel, and waits for the
# panel's reservation. Sourced after lib.sh.

# skip REASON: the scenario cannot run here; CTest counts it as skipped.
skip() {
    echo "SKIP: $*"
    exit 77
}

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
    local x y w h
    read -r x y w h <<<"$(work_area)" || return 1
    [ -n "$h" ] || return 1
    case $1 in
    top) ((y > 0)) ;;
    bottom) ((y + h < SCREEN_H)) ;;
    esac
}

# wait_reserved EDGE NAME: the desktop's panel along EDGE reserves its rows;
# FREE_TOP and FREE_BOTTOM are then the rows the panels leave free.
wait_reserved() {
    wait_for "$WAIT" reserved "$1" ||
        fail "$2 reserves nothing at the $1: $(xprop -root _NET_WORKAREA _GTK_WORKAREAS_D0)"
    local y h
    read -r _ y _ h <<<"$(work_area)"
    FREE_TOP=$y
    FREE_BOTTOM=$((y + h))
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
        on_bus xfce4-panel
        ;;
    *) fail "no desktop named $name" ;;
    esac
    wait_reserved "$edge" "$name"
}
