#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Where the settings file is found: a folder name that is not UTF-8, a folder
# the user may not write, an executable path that cannot be read.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

# start_read_only: starts the copy with its folder read-only, also to root
# (through a read-only bind mount in a mount namespace of its own).
start_read_only() {
    if [ "$(id -u)" -eq 0 ]; then
        # shellcheck disable=SC2016
        unshare --mount sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec "$2"' \
            sh "$APP_DIR" "$APP" >>"$E2E_DIR/app.log" 2>&1 &
    else
        chmod 0555 "$APP_DIR"
        "$APP" >>"$E2E_DIR/app.log" 2>&1 &
    fi
    APP_PID=$!
    APP_PIDS+=("$APP_PID")
    STRIP=$(wait_window "^$TITLE\$")
}

nothing_in() { [ -z "$(ls -A "$1")" ] || fail "$2: $(ls -A "$1")"; }

# Started from another folder, a copy in a folder named in Shift JIS bytes
# reads and writes the file beside it.
scenario_non_utf8_folder() {
    local dir=$E2E_DIR/$'\x95\x5c' elsewhere=$E2E_DIR/elsewhere
    mkdir "$dir" "$elsewhere"
    mv "$APP" "$dir/orvtimer"
    APP=$dir/orvtimer
    INI=$dir/OrvTimer.ini
    write_ini Left=250 TopSide=0
    cd "$elsewhere" || fail "cannot enter $elsewhere"
    start_strip
    wait_geometry "$STRIP" "x == 250 && y + h == $SCREEN_H" >/dev/null
    rm "$INI"
    exit_via_menu
    expect_ini Left=250 TopSide=0
    nothing_in "$elsewhere" "files made in the working folder"
}

# A folder the user may not write: the settings go to the XDG place, where
# the next start finds them.
scenario_readonly_folder_xdg() {
    export XDG_CONFIG_HOME=$E2E_DIR/config
    start_read_only
    wait_geometry "$STRIP" "x == 100 && y == 0" >/dev/null
    exit_via_menu
    INI=$XDG_CONFIG_HOME/orvtimer/OrvTimer.ini
    expect_ini
    [ "$(stat -c %a "$XDG_CONFIG_HOME/orvtimer")" = 700 ] ||
        fail "the settings folder has mode $(stat -c %a "$XDG_CONFIG_HOME/orvtimer")"
    [ ! -e "$APP_DIR/OrvTimer.ini" ] || fail "a file was made beside the executable"

    write_ini Left=250
    start_read_only
    wait_geometry "$STRIP" "x == 250 && y == 0" >/dev/null
    exit_via_menu
    expect_ini Left=250
    chmod 0755 "$APP_DIR"
}

# A folder deeper than the kernel reports through /proc/self/exe: an error
# box at start, the clock on its defaults, and no file anywhere.
scenario_lost_folder() {
    local name box
    name=$(printf 'd%.0s' {1..200})
    cd "$E2E_DIR" || fail "cannot enter $E2E_DIR"
    for _ in $(seq 25); do
        mkdir "$name"
        cd "$name" || fail "cannot enter $name"
    done
    cp "$APP" ./orvtimer
    export XDG_CONFIG_HOME=$E2E_DIR/config
    ./orvtimer >>"$E2E_DIR/app.log" 2>&1 &
    APP_PID=$!
    APP_PIDS+=("$APP_PID")
    box=$(wait_window '^Error$')
    STRIP=$(wait_window "^$TITLE\$")
    wait_geometry "$STRIP" "x == 100 && y == 0" >/dev/null
    key "$box" Return
    wait_no_window '^Error$' 5
    local text
    text=$(copy_text)
    [[ $text =~ $DEFAULT_TEXT_RE ]] || fail "the clock shows '$text'"
    # Exit cannot save either, and says so.
    menu x
    box=$(wait_window '^Error$')
    key "$box" Return
    expect_exit "$APP_PID" "$WAIT"
    [ "$(ls -A .)" = orvtimer ] || fail "files made in the working folder: $(ls -A .)"
    [ -z "$(find "$E2E_DIR" -name OrvTimer.ini)" ] || fail "a settings file was made"
}

e2e_main "$@"
