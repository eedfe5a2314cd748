#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# What a screen reader finds of the program over AT-SPI, on a session bus
# and an accessibility bus of the test's own.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

ATSPI=$(dirname "$0")/atspi.py
BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
PREF_TITLE="$TITLE  Preference"
ABOUT_TITLE="About $TITLE"
# The default clock text with the figures as a reader reads it, without the
# padding; the tool tip in the C locale.
CLOCK_TEXT_RE='[0-9]{2}/[0-9]{2}/[0-9]{2}/(Sun|Mon|Tue|Wed|Thu|Fri|Sat)  [0-9]{2}:[0-9]{2}:[0-9]{2}  U:[0-9]{1,3}%  G:[0-9]{1,3}%'
MONTHS='(January|February|March|April|May|June|July|August|September|October|November|December)'
TOOL_TIP_RE="^(Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day, [0-9]{1,2} $MONTHS [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}"
TOOL_TIP_RE+='\nU: [0-9]{1,3}% free memory\nG: [0-9]{1,3}% idle processor time$'

# start_buses: a private session bus (dbus-run-session, kept alive by a
# sleep that the cleanup ends) and the accessibility bus on it.
start_buses() {
    command -v dbus-run-session >/dev/null && [ -x "$BUS_LAUNCHER" ] ||
        fail "dbus-run-session or $BUS_LAUNCHER is missing: install dbus and at-spi2-core"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        fail "pyatspi is missing: install python3-pyatspi (scripts/deps.sh --test)"
    export HOME=$E2E_DIR/home XDG_CONFIG_HOME=$E2E_DIR/home/.config
    export XDG_CACHE_HOME=$E2E_DIR/home/.cache XDG_DATA_HOME=$E2E_DIR/home/.local/share
    export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
    mkdir -p "$XDG_CONFIG_HOME"
    local fifo=$E2E_DIR/bus address holder
    mkfifo "$fifo"
    # The sleep holds the session: when the cleanup ends it, dbus-run-session
    # ends the bus and itself (a signal to dbus-run-session would leave the
    # bus behind).
    dbus-run-session -- bash -c 'echo "$$ $DBUS_SESSION_BUS_ADDRESS" >&3; exec sleep 600' \
        3>"$fifo" >"$E2E_DIR/bus.log" 2>&1 &
    read -r -t 10 holder address <"$fifo" || fail "dbus-run-session gave no bus"
    APP_PIDS+=("$holder")
    export DBUS_SESSION_BUS_ADDRESS=$address
    "$BUS_LAUNCHER" --launch-immediately >>"$E2E_DIR/bus.log" 2>&1 &
    APP_PIDS+=("$!")
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

atspi() { /usr/bin/python3 "$ATSPI" "$@" || fail "AT-SPI: $*"; }

# The strip, its menu and the two dialogs as a reader finds them and hears
# them: the strip's focus with the text shown and not a word over three
# ticks; the menu alone while it is open; move mode begun and ended; the
# lists' chosen items, the panels' values; the about box's name and version
# first; the strip's tool tip, which follows the clock.
scenario_atspi_tree() {
    start_buses
    write_ini DisplayResource=1
    start_strip
    atspi strip "$STRIP" "$CLOCK_TEXT_RE"
    atspi menu
    atspi move "$CLOCK_TEXT_RE"
    # (Where the click left it, the pointer would not move: no tool tip.)
    xdotool mousemove --window "$STRIP" 40 5
    atspi tooltip "$TOOL_TIP_RE"
    key "$STRIP" shift+F10
    wait_for 5 popup_open || fail "no menu"
    xdotool key p
    local dialog chooser
    dialog=$(wait_window "^$PREF_TITLE\$")
    atspi pref
    atspi press 'Background'
    chooser=$(wait_window '^Select Color$' 5)
    key "$chooser" Escape
    wait_no_window '^Select Color$' 5
    atspi press 'Font &'
    chooser=$(wait_window '^Font$' 5)
    key "$chooser" Escape
    wait_no_window '^Font$' 5
    key "$dialog" Escape
    wait_no_window "^$PREF_TITLE\$" 5
    key "$STRIP" shift+F10
    wait_for 5 popup_open || fail "no menu"
    atspi about "xdotool key a"
    dialog=$(wait_window "^$ABOUT_TITLE\$")
    key "$dialog" Return
    wait_no_window "^$ABOUT_TITLE\$" 5
    exit_via_menu
    expect_ini DisplayResource=1
}

e2e_main "$@"
