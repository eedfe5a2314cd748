#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The strip itself: where it is mapped, what Ctrl+C copies, how it saves.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

# placed_copied_saved EXPECTED-TEXT-RE KEY=VALUE...: starts with the given
# settings, checks title, place and the copied text, then leaves through Exit,
# which must write the same fourteen values back. The file is removed once the
# strip is up, so what Exit writes comes from the running program alone.
placed_copied_saved() {
    local text_re=$1 left top_side g
    shift
    write_ini "$@"
    left=$(ini_lines "$@" | sed -n 's/^Left=//p')
    top_side=$(ini_lines "$@" | sed -n 's/^TopSide=//p')
    start_strip
    expect_title "$STRIP" "$TITLE"
    if [ "$top_side" = 1 ]; then
        g=$(wait_geometry "$STRIP" "x == $left && y == 0")
    else
        g=$(wait_geometry "$STRIP" "x == $left && y + h == $SCREEN_H")
    fi
    note "strip at $g"
    rm "$INI"
    local text
    text=$(copy_text)
    [[ $text =~ $text_re ]] || fail "copied '$text', expected /$text_re/"
    exit_via_menu
    expect_ini "$@"
}

scenario_top() {
    placed_copied_saved "$DEFAULT_TEXT_RE" Left=300 TopSide=1
}

scenario_bottom() {
    placed_copied_saved '^   [0-9]{4}/[0-9]{2}/[0-9]{2}  [0-9]{2}:[0-9]{2} (am|pm)   $' \
        DateFormat=YYYYMMDD TimeFormat=HHMMAMPM TopMost=0 FontSize=14 FontBold=0 Left=40 TopSide=0
}

# SIGTERM ends the program like Exit, with the last save.
scenario_sigterm() {
    write_ini Left=517 TopSide=0
    start_strip
    wait_geometry "$STRIP" "x == 517 && y + h == $SCREEN_H" >/dev/null
    rm "$INI"
    kill -TERM "$APP_PID"
    expect_exit "$APP_PID" "$WAIT"
    expect_ini Left=517 TopSide=0
}

# A refused save is reported in an error box and the clock goes on. (The box's
# text cannot be read from outside the program on X11; the ui tests check it.)
scenario_readonly() {
    write_ini Left=200
    chmod 0444 "$INI"
    local sum box first second
    sum=$(ini_checksum)
    start_strip
    # OK in the preferences dialog saves.
    menu p
    key "$(wait_window "^$TITLE  Preference\$")" Return
    box=$(wait_window '^Error$' 5)
    expect_title "$box" Error
    key "$box" Return
    wait_no_window '^Error$' 5
    [ "$(ini_checksum)" = "$sum" ] || fail "the read-only file was changed"
    first=$(copy_text)
    second=$(copy_text "$first")
    [[ $second =~ $DEFAULT_TEXT_RE ]] || fail "the clock shows '$second'"
    # Exit would report the refused save again; that is not under test here.
    kill -KILL "$APP_PID"
}

# bus_daemons: the D-Bus launchers and daemons the scenario's processes started.
bus_daemons() {
    local pid
    for pid in $(tagged_pids "ORV_E2E_RUN=$E2E_DIR"); do
        case $(cat "/proc/$pid/comm" 2>/dev/null) in
        dbus-launch | dbus-daemon) echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline")" ;;
        esac
    done
}

# With no session bus, where libdbus would start one for the X display
# (dbus-launch, which outlives the clock), the clock starts none, and it
# still runs, with the accessibility bridge and the dialogs asking for one.
scenario_no_session_bus() {
    command -v dbus-launch >/dev/null || fail "dbus-launch is missing: install dbus-x11 (scripts/deps.sh --test)"
    unset DBUS_SESSION_BUS_ADDRESS
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    write_ini
    start_strip
    menu p
    key "$(wait_window "^$TITLE  Preference\$")" Escape
    wait_no_window "^$TITLE  Preference\$" 5
    exit_via_menu
    local started
    started=$(bus_daemons)
    [ -z "$started" ] || fail "a bus was started: $started"
}

e2e_main "$@"
