#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# An installed copy, run by root and by a user: its settings go to the
# user's configuration folder, never beside the executable, and a file an
# earlier version left there is read once and kept as it was.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

# install_to PREFIX: cmake --install of the build that made the binary. Its
# own component, so that the build's install_manifest.txt (what uninstall
# removes) does not list this install.
install_to() {
    local build
    build=$(dirname "$(realpath "$ORVTIMER")")
    until [ -e "$build/CMakeCache.txt" ]; do
        [ "$build" != / ] || fail "no build folder above $ORVTIMER"
        build=$(dirname "$build")
    done
    cmake --install "$build" --prefix "$1" --component Unspecified >"$E2E_DIR/install.log" 2>&1 ||
        fail "cmake --install failed: $(tail -n 5 "$E2E_DIR/install.log")"
    if [ ! -x "$1/bin/orvtimer" ] || [ ! -e "$1/share/applications/io.github.orvanepro.orvtimer.desktop" ]; then
        fail "the install made no bin/orvtimer with its desktop entry"
    fi
    APP=$1/bin/orvtimer
}

# RUN_AS (empty for root) runs the copy, through RUNNER, which keeps the
# environment of the scenario and the pid.
run_as() {
    RUN_AS=$1
    RUNNER=()
    [ -z "$RUN_AS" ] ||
        RUNNER=(setpriv --reuid="$RUN_AS" --regid="$(id -g "$RUN_AS")" --clear-groups --)
}

start_installed() {
    "${RUNNER[@]}" "$APP" >>"$E2E_DIR/app.log" 2>&1 &
    APP_PID=$!
    APP_PIDS+=("$APP_PID")
    STRIP=$(wait_window "^$TITLE\$")
}

beside_exe() { ls -A "$(dirname "$APP")"; }

# The same steps for root and for the user: --help names the file and makes
# nothing; a first run saves in the configuration folder; with that file gone,
# an earlier file beside the executable is the starting point and stays.
installed_copy() {
    local config=$HOME/.config/orvtimer earlier sum out
    unset XDG_CONFIG_HOME
    out=$("${RUNNER[@]}" "$APP" --help) || fail "--help failed"
    grep -qxF "Settings file: $config/OrvTimer.ini" <<<"$out" || fail "--help says: $out"
    [ ! -e "$HOME/.config" ] || fail "--help made $HOME/.config"

    INI=$config/OrvTimer.ini
    start_installed
    wait_geometry "$STRIP" "x == 100 && y == 0" >/dev/null
    exit_via_menu
    expect_ini
    [ "$(beside_exe)" = orvtimer ] || fail "files beside the executable: $(beside_exe)"
    [ "$(stat -c %a "$config")" = 700 ] || fail "the settings folder has mode $(stat -c %a "$config")"
    [ "$(stat -c %U "$INI")" = "${RUN_AS:-root}" ] || fail "the settings belong to $(stat -c %U "$INI")"

    rm "$INI"
    earlier=$(dirname "$APP")/OrvTimer.ini
    INI=$earlier write_ini Left=250 TopSide=0
    [ -z "$RUN_AS" ] || chown "$RUN_AS:" "$earlier"
    sum=$(INI=$earlier ini_checksum)
    start_installed
    wait_geometry "$STRIP" "x == 250 && y + h == $SCREEN_H" >/dev/null
    exit_via_menu
    expect_ini Left=250 TopSide=0
    [ "$(INI=$earlier ini_checksum)" = "$sum" ] || fail "the earlier file was written"

    # From now on the configuration folder's file alone counts.
    write_ini Left=300
    start_installed
    wait_geometry "$STRIP" "x == 300 && y == 0" >/dev/null
    exit_via_menu
    expect_ini Left=300
    [ "$(INI=$earlier ini_checksum)" = "$sum" ] || fail "the earlier file was written"
    [ "$(beside_exe | sort | tr '\n' ' ')" = "OrvTimer.ini orvtimer " ] ||
        fail "files beside the executable: $(beside_exe)"
}

# Root runs a copy installed in a system prefix.
scenario_install_root() {
    run_as ''
    install_to "$E2E_DIR/prefix"
    installed_copy
}

# A user runs the copy they installed in ~/.local.
scenario_install_user() {
    run_as nobody
    id nobody >/dev/null 2>&1 || fail "no user nobody"
    [ "$(id -u)" -eq 0 ] || fail "needs root, to be another user"
    chmod 0711 "$E2E_DIR"
    export HOME=$E2E_DIR/user
    mkdir -m 0700 "$HOME" "$E2E_DIR/user-run"
    install_to "$HOME/.local"
    chown -R "$RUN_AS:" "$HOME" "$E2E_DIR/user-run"
    export XDG_RUNTIME_DIR=$E2E_DIR/user-run
    installed_copy
}

ORVTIMER=${2:-}
e2e_main "$@"
