#!/usr/bin/env bash
# Only one copy runs per user and display.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

# A second start hands over and ends at once, leaving the first untouched.
scenario_second() {
    write_ini Left=250
    start_strip
    local first=$APP_PID sum limit=$((E2E_SLOW ? 5 : 1)) started
    sum=$(ini_checksum)
    started=$(now_ms)
    start_app
    expect_exit "$APP_PID" "$limit"
    note "second start ended after $(($(now_ms) - started)) ms"
    APP_PID=$first
    is_gone "$first" && fail "the first copy ended"
    one_strip || fail "not exactly one strip: $(strip_windows)"
    [ "$(ini_checksum)" = "$sum" ] || fail "the second start changed the settings file"
    exit_via_menu
}

# A copy killed without a chance to clean up does not block the next start.
scenario_killed() {
    write_ini Left=250
    start_strip
    kill -KILL "$APP_PID"
    wait_for 5 is_gone "$APP_PID" || fail "the killed copy still runs"
    wait_no_window "^$TITLE\$"
    start_strip
    exit_via_menu
    expect_ini Left=250
}

# Twenty starts at the same moment: exactly one copy stays.
scenario_twenty() {
    write_ini Left=250
    local pids=() pid alive=()
    for _ in $(seq 20); do
        start_app
        pids+=("$APP_PID")
    done
    STRIP=$(wait_window "^$TITLE\$")
    wait_for "$WAIT" one_alive "${pids[@]}" || fail "$(alive_of "${pids[@]}" | wc -w) copies still run"
    sleep 1
    read -r -a alive <<<"$(alive_of "${pids[@]}")"
    [ "${#alive[@]}" -eq 1 ] || fail "${#alive[@]} copies run: ${alive[*]}"
    for pid in "${pids[@]}"; do
        [ "$pid" = "${alive[0]}" ] || expect_exit "$pid" 1
    done
    one_strip || fail "not exactly one strip: $(strip_windows)"
    APP_PID=${alive[0]}
    exit_via_menu
}

# No session runtime folder, and another user has made the one the toolkit
# would fall back to: starts from different folders, with the runtime folder
# unset, pointing at that foreign folder, or too long for a socket, still meet
# in one private folder of ours, and none of them creates anything where it
# was started.
scenario_hostile_runtime() {
    write_ini Left=250
    local tmp=$E2E_DIR/tmp hostile long own first limit=$((E2E_SLOW ? 5 : 1)) dir
    mkdir -m 1777 "$tmp"
    hostile=$tmp/runtime-$(id -un)
    if [ "$(id -u)" -eq 0 ]; then
        mkdir -m 0700 "$hostile"
        chown 65534:65534 "$hostile"
    else
        mkdir -m 0777 "$hostile"
    fi
    long=$E2E_DIR/$(printf 'r%.0s' $(seq 110))
    mkdir -m 0700 "$long"
    own=$tmp/orvtimer-$(id -u)
    mkdir "$E2E_DIR/from-a" "$E2E_DIR/from-b" "$E2E_DIR/from-c"

    start_in "$E2E_DIR/from-a" -u XDG_RUNTIME_DIR TMPDIR="$tmp"
    STRIP=$(wait_window "^$TITLE\$")
    first=$APP_PID
    start_in "$E2E_DIR/from-b" XDG_RUNTIME_DIR="$hostile" TMPDIR="$tmp"
    expect_exit "$APP_PID" "$limit"
    start_in "$E2E_DIR/from-c" XDG_RUNTIME_DIR="$long" TMPDIR="$tmp"
    expect_exit "$APP_PID" "$limit"
    APP_PID=$first
    is_gone "$first" && fail "the first copy ended"
    one_strip || fail "not exactly one strip: $(strip_windows)"

    for dir in "$E2E_DIR/from-a" "$E2E_DIR/from-b" "$E2E_DIR/from-c" "$hostile" "$long"; do
        [ -z "$(ls -A "$dir")" ] || fail "created in $dir: $(ls -A "$dir")"
    done
    [ "$(stat -c '%a %u' "$own")" = "700 $(id -u)" ] || fail "our folder is $(stat -c '%a %u' "$own")"
    [ -S "$own/orvtimer.x${DISPLAY#:}.socket" ] || fail "no socket in our folder: $(ls -A "$own")"
    exit_via_menu
}

# One user on two displays: a strip on each. A later start on either, under
# any spelling of its display, brings that display's strip forward and ends.
scenario_displays() {
    write_ini Left=250
    another_xvfb
    local here=$DISPLAY there=$OTHER_DISPLAY first second spelling limit=$((E2E_SLOW ? 5 : 1))
    start_strip
    first=$APP_PID
    DISPLAY=$there start_app
    second=$APP_PID
    DISPLAY=$there wait_window "^$TITLE\$" >/dev/null
    for spelling in "$here.0" "unix$here" "$there" "unix$there.0" "$here"; do
        DISPLAY=$spelling start_app
        expect_exit "$APP_PID" "$limit"
        one_strip || fail "after a start on $spelling: not one strip on $here: $(strip_windows)"
        DISPLAY=$there one_strip ||
            fail "after a start on $spelling: not one strip on $there: $(DISPLAY=$there strip_windows)"
    done
    is_gone "$first" && fail "the copy on $here ended"
    is_gone "$second" && fail "the copy on $there ended"
    APP_PID=$second
    DISPLAY=$there STRIP=$(DISPLAY=$there strip_windows) exit_via_menu
    APP_PID=$first
    exit_via_menu
}

# start_in FOLDER ENV-ARGS...: starts the copy from FOLDER with `env ENV-ARGS`.
start_in() {
    local dir=$1
    shift
    (cd "$dir" && exec env "$@" "$APP") >>"$E2E_DIR/app.log" 2>&1 &
    APP_PID=$!
    APP_PIDS+=("$APP_PID")
}

alive_of() {
    local pid
    for pid; do is_gone "$pid" || echo -n "$pid "; done
}

one_alive() { [ "$(alive_of "$@" | wc -w)" -eq 1 ]; }

e2e_main "$@"
