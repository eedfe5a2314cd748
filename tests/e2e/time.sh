#!/usr/bin/env bash
# The clock the strip reads: dates far ahead, and a change of the system's
# time zone while it runs.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1

# wrap_app COMMAND...: from now on start_app runs the copy through COMMAND
# (which ends by running its last argument, the copy), so that what COMMAND
# sets reaches the clock alone, not the X tools of the test. The pid stays
# the copy's: each step execs the next.
wrap_app() {
    local wrapper=$APP_DIR/wrapped
    {
        echo '#!/usr/bin/env bash'
        printf 'exec'
        printf ' %q' "$@" "$APP_DIR/orvtimer"
        echo
    } >"$wrapper"
    chmod +x "$wrapper"
    APP=$wrapper
}

# faked_clock FAKETIME: the copy's clock, in UTC, as libfaketime's FAKETIME
# has it ("@START" starts there and runs on, "+Nd" is N days ahead).
faked_clock() {
    [ -r "$FAKETIME_LIB" ] || fail "$FAKETIME_LIB is missing: install faketime (scripts/deps.sh --test)"
    # ASan wants to come first among the preloaded libraries; here it need not.
    wrap_app env TZ=UTC FAKETIME="$1" LD_PRELOAD="$FAKETIME_LIB" \
        ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
}

# copy_until REGEX SECONDS: Ctrl+C until the strip's text matches.
copy_until() {
    local text='' deadline=$(($(now_ms) + $2 * 1000))
    while (($(now_ms) < deadline)); do
        text=$(copy_text "$text")
        [[ $text =~ $1 ]] && return
    done
    fail "the strip shows '$text', not /$1/, after $2 s"
}

# The last seconds of year 9999 and the first of 10000, past where 64-bit
# nanoseconds end (2262): the date and the day name read right.
scenario_far_date() {
    # A sanitized build starts slowly; it gets more of the year to do it in.
    faked_clock "@9999-12-31 23:59:$((E2E_SLOW ? 10 : 50))"
    write_ini DateFormat=YYMMDDWWW TimeFormat=HHMMSS
    start_strip
    local text
    text=$(copy_text)
    [[ $text =~ ^'   99/12/31/Fri  23:59:'[0-9]{2}'   '$ ]] || fail "the strip shows '$text' on 9999-12-31"
    note "$text"
    copy_until '^   00/01/01/Sat  00:00:[0-9]{2}   $' $((E2E_SLOW ? 70 : 30))
    kill -0 "$APP_PID" || fail "the clock ended"
}

# A clock past every date the C library can tell (libfaketime takes it
# there with an offset of a trillion days): the fields show as dashes, and
# the strip goes on.
scenario_past_calendar() {
    faked_clock +1000000000000d
    write_ini DateFormat=YYYYMMDDWWW TimeFormat=HHMMSSAMPM DisplayResource=1
    start_strip
    local text
    text=$(copy_text)
    [[ $text =~ ^'   ----/--/--/---  --:--:-- --'$RESOURCE_RE'   '$ ]] ||
        fail "the strip shows '$text' past the calendar"
    sleep 2
    kill -0 "$APP_PID" || fail "the clock ended"
    exit_via_menu
}

e2e_main "$@"
