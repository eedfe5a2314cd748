#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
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

# No session runtime folder, or one that will not do (another user's, open
# to others, too long for a socket, relative), and starts whose HOME,
# XDG_CACHE_HOME and TMPDIR differ, as from sudo, su or a shell of its own:
# all meet in one private folder of ours under the home the account database
# gives the user, and none creates anything where it was started, in the
# folders those variables name, in the toolkit's fallback or in /tmp.
scenario_hostile_runtime() {
    write_ini Left=250
    local tmp=$E2E_DIR/tmp open=$E2E_DIR/open long first dir sockets shared
    local limit=$((E2E_SLOW ? 5 : 1)) common
    # Where the system makes the user's runtime folder, every start meets there.
    [ -d "/run/user/$(id -u)" ] && skip "/run/user/$(id -u) exists: the starts would meet there"
    account_home "$E2E_DIR/account"
    shared=/tmp/orvtimer-$(id -u)
    [ -e "$shared" ] && shared=''
    mkdir -m 1777 "$tmp"
    foreign_folder "$tmp/runtime-$(id -un)"
    foreign_folder "$tmp/orvtimer-$(id -u)"
    mkdir -m 0755 "$open"
    long=$E2E_DIR/$(printf 'r%.0s' $(seq 110))
    mkdir -m 0700 "$long" "$E2E_DIR/home-a" "$E2E_DIR/home-f" "$E2E_DIR/tmp-f"
    mkdir "$E2E_DIR/from-a" "$E2E_DIR/from-b" "$E2E_DIR/from-c" "$E2E_DIR/from-d" \
        "$E2E_DIR/from-e" "$E2E_DIR/from-f" "$E2E_DIR/from-g"
    mkdir -m 0700 "$E2E_DIR/from-e/run"
    common=(TMPDIR="$tmp" XDG_CACHE_HOME="$E2E_DIR/cache" HOME="$E2E_DIR/home-a")

    start_in "$E2E_DIR/from-a" -u XDG_RUNTIME_DIR "${common[@]}"
    STRIP=$(wait_window "^$TITLE\$")
    first=$APP_PID
    for dir in "b:$tmp/runtime-$(id -un)" "c:$long" "d:$open" "e:run"; do
        start_in "$E2E_DIR/from-${dir%%:*}" XDG_RUNTIME_DIR="${dir#*:}" "${common[@]}"
        expect_exit "$APP_PID" "$limit"
    done
    start_in "$E2E_DIR/from-f" -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME HOME="$E2E_DIR/home-f" \
        TMPDIR="$E2E_DIR/tmp-f"
    expect_exit "$APP_PID" "$limit"
    start_in "$E2E_DIR/from-g" -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME -u HOME -u TMPDIR
    expect_exit "$APP_PID" "$limit"
    APP_PID=$first
    is_gone "$first" && fail "the first copy ended"
    one_strip || fail "not exactly one strip: $(strip_windows)"

    for dir in "$E2E_DIR"/from-[a-dfg] "$E2E_DIR/from-e/run" "$tmp/runtime-$(id -un)" \
        "$tmp/orvtimer-$(id -u)" "$long" "$open"; do
        [ -z "$(ls -A "$dir")" ] || fail "created in $dir: $(ls -A "$dir")"
    done
    [ -z "$(find "$E2E_DIR"/home-[af] "$E2E_DIR/tmp-f" -name 'orvtimer*')" ] ||
        fail "a place under HOME or TMPDIR: $(find "$E2E_DIR"/home-[af] "$E2E_DIR/tmp-f" -name 'orvtimer*')"
    [ ! -e "$E2E_DIR/cache/orvtimer" ] || fail "a place under XDG_CACHE_HOME: $(find "$E2E_DIR/cache")"
    [ -z "$shared" ] || [ ! -e "$shared" ] || fail "$shared was made"
    sockets=("$E2E_DIR"/account/.cache/orvtimer/*/"orvtimer.x${DISPLAY#:}.socket")
    [ "${#sockets[@]}" -eq 1 ] && [ -S "${sockets[0]}" ] ||
        fail "no socket in our folder under the account's home: $(find "$E2E_DIR/account" 2>&1)"
    for dir in "$E2E_DIR/account/.cache/orvtimer" "$(dirname "${sockets[0]}")"; do
        [ "$(stat -c '%a %u' "$dir")" = "700 $(id -u)" ] || fail "$dir is $(stat -c '%a %u' "$dir")"
    done
    exit_via_menu
}

# Other local processes flood the socket for four seconds, streaming
# requests and connecting anew without end: the strip goes on ticking all the
# while, and a later start is still answered.
scenario_flood() {
    command -v import >/dev/null || fail "import is missing: install imagemagick"
    write_ini Left=250
    start_strip
    local socket first=$APP_PID last='' sum now start since longest=0 changes=-1
    local limit=$((E2E_SLOW ? 5 : 1)) still=$((E2E_SLOW ? 3000 : 2500))
    socket=$(instance_file socket)
    wait_for 5 test -S "$socket" || fail "no socket at $socket"
    flood "$socket" 4 stream
    flood "$socket" 4 stream
    flood "$socket" 4 churn
    flood "$socket" 4 churn
    start=$(now_ms)
    since=$start
    while now=$(now_ms) && ((now - start < 4000)); do
        sum=$(strip_pixels)
        if [ "$sum" != "$last" ]; then
            ((now - since > longest)) && longest=$((now - since))
            since=$now last=$sum changes=$((changes + 1))
        fi
        sleep 0.2
    done
    ((now - since > longest)) && longest=$((now - since))
    note "during the flood the strip changed $changes times, at most $longest ms apart"
    # A tick each 900 ms and seconds in the text: a change at least every 1.8 s.
    ((longest < still)) || fail "the strip stood still for $longest ms during the flood"
    ((changes >= 2)) || fail "the strip changed $changes times in four seconds of flood"
    is_gone "$first" && fail "the running copy ended under the flood"
    start_app
    expect_exit "$APP_PID" "$((limit + 2))"
    APP_PID=$first
    one_strip || fail "not exactly one strip: $(strip_windows)"
    exit_via_menu
}

# Whatever stands at the lock's path (a folder, a FIFO, an empty or garbled
# file, a link to somewhere else or to nowhere) keeps no clock from
# starting; what a link points to stays as it was, a folder's content is
# kept aside, and the exit leaves no lock behind.
scenario_lock_paths() {
    write_ini Left=250
    local lock kind elsewhere=$E2E_DIR/elsewhere kept
    lock=$(instance_file lock)
    echo "not ours" >"$elsewhere"
    for kind in folder fifo empty garbage link dangling; do
        case $kind in
        folder) mkdir "$lock" && echo kept >"$lock/inside" ;;
        fifo) mkfifo "$lock" ;;
        empty) : >"$lock" ;;
        garbage) head -c 3000 /dev/urandom >"$lock" ;;
        link) ln -s "$elsewhere" "$lock" ;;
        dangling) ln -s "$E2E_DIR/nowhere" "$lock" ;;
        esac
        note "lock path: $kind"
        start_strip
        exit_via_menu
        [ ! -e "$lock" ] && [ ! -L "$lock" ] || fail "$kind: a lock is left after the exit"
    done
    [ "$(cat "$elsewhere")" = "not ours" ] || fail "the link's target was changed"
    [ ! -e "$E2E_DIR/nowhere" ] || fail "the dangling link's target was made"
    kept=$(cat "$lock".set-aside-*/inside) || fail "the folder was not kept aside: $(ls -A "$XDG_RUNTIME_DIR")"
    [ "$kept" = kept ] || fail "the folder kept aside holds '$kept'"
}

# A later start while the running copy is ending, its last save held up by
# an error box: the later start waits for the lock rather than handing over
# to a copy that is going, and then runs the clock itself.
scenario_ending() {
    write_ini Left=250
    start_strip
    local first=$APP_PID later box
    chmod 0444 "$INI"
    menu x
    box=$(wait_window '^Error$' 5)
    start_app
    later=$APP_PID
    sleep $((E2E_SLOW ? 4 : 2))
    is_gone "$later" && fail "the later start ended while the running copy was ending"
    no_window "^$TITLE\$" || fail "a strip is up while the first copy ends"
    chmod 0644 "$INI"
    key "$box" Return
    expect_exit "$first" "$WAIT"
    APP_PID=$later
    STRIP=$(wait_window "^$TITLE\$")
    exit_via_menu
    expect_ini Left=250
}

# A running copy that neither answers nor ends (stopped): a later start gives
# up after 30 s, with one line on stderr and a non-zero exit code.
scenario_ending_stuck() {
    write_ini Left=250
    # In a session of its own: stopped, it leaves no process group of the
    # test's orphaned with a stopped member, which the kernel would send
    # SIGHUP and SIGCONT should the test end first.
    setsid "$APP" >>"$E2E_DIR/app.log" 2>&1 &
    APP_PID=$!
    APP_PIDS+=("$APP_PID")
    STRIP=$(wait_window "^$TITLE\$")
    local first=$APP_PID later rc=0 err=$E2E_DIR/later.err started
    kill -STOP "$first"
    started=$(now_ms)
    "$APP" 2>"$err" &
    later=$!
    APP_PIDS+=("$later")
    wait_for $((30 + WAIT)) is_gone "$later" || fail "the later start still waits"
    wait "$later" || rc=$?
    note "the later start gave up after $(($(now_ms) - started)) ms with exit code $rc"
    kill -CONT "$first"
    [ "$rc" -ne 0 ] || fail "the later start ended with 0 and no clock shows"
    (($(now_ms) - started >= 29000)) || fail "the later start gave up too soon"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "not one line on stderr: $(cat "$err")"
    grep -q '^orvtimer: .*gave up after 30 s$' "$err" || fail "stderr says: $(cat "$err")"
    one_strip || fail "not exactly one strip: $(strip_windows)"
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

# instance_file KIND: the lock or the socket of the copy on this display.
instance_file() { echo "$XDG_RUNTIME_DIR/orvtimer.x${DISPLAY#:}.$1"; }

# account_home FOLDER: from now on the copy runs in a mount namespace of its
# own whose account database (a stand-in passwd) gives this user the home
# FOLDER, so that nothing reaches the real one.
account_home() {
    unshare -m --propagation private true 2>/dev/null ||
        skip "no private mount namespace here (unshare -m needs CAP_SYS_ADMIN)"
    mkdir -m 0700 "$1"
    awk -F: -v OFS=: -v uid="$(id -u)" -v home="$1" '$3 == uid { $6 = home; seen = 1 } { print }
        END { if (!seen) exit 1 }' /etc/passwd >"$E2E_DIR/passwd" ||
        printf '%s:x:%s:%s::%s:/bin/sh\n' "$(id -un)" "$(id -u)" "$(id -g)" "$1" >>"$E2E_DIR/passwd"
    # shellcheck disable=SC2016 # the inner shell expands them
    wrap_app unshare -m --propagation private \
        sh -c 'mount --bind "$1" /etc/passwd && exec "$2"' sh "$E2E_DIR/passwd"
}

# foreign_folder PATH: a folder another user has made, or as good as: open to
# all when this test may not give it away.
foreign_folder() {
    if [ "$(id -u)" -eq 0 ]; then
        mkdir -m 0700 "$1"
        chown 65534:65534 "$1"
    else
        mkdir -m 0777 "$1"
    fi
}

# flood SOCKET SECONDS stream|churn: another local process of the user's that
# sends requests to show the strip as fast as it can, all on one connection
# until it is dropped, or each on a new one.
flood() {
    perl -MIO::Socket::UNIX -MTime::HiRes=time -e '
        my ($path, $seconds, $how) = @ARGV;
        $SIG{PIPE} = "IGNORE";
        alarm($seconds + 2);
        my $end = time + $seconds;
        my $requests = "show\n" x 800;
        while (time < $end) {
            my $peer = IO::Socket::UNIX->new(Peer => $path) or next;
            if ($how eq "churn") { syswrite($peer, "show\n"); next }
            while (time < $end && defined syswrite($peer, $requests)) {}
        }' "$@" >>"$E2E_DIR/flood.log" 2>&1 &
    APP_PIDS+=("$!")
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
