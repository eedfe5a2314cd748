#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The clock the strip reads: dates far ahead, and a change of the system's
# time zone while it runs.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1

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
# nanoseconds end (2262): the date and the day name read right. The copy's
# clock runs twenty times as fast from its start, so that midnight comes
# within seconds.
scenario_far_date() {
    # A sanitized build starts slowly; it gets more of the year to do it in.
    faked_clock "@9999-12-31 23:5$((E2E_SLOW ? 5 : 9)):00 x20"
    write_ini DateFormat=YYMMDDWWW TimeFormat=HHMMSS
    start_strip
    local text
    text=$(copy_text)
    [[ $text =~ ^'   99/12/31/Fri  23:5'[5-9]':'[0-9]{2}'   '$ ]] || fail "the strip shows '$text' on 9999-12-31"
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

# Two zones eight hours apart, neither with summer time.
ZONE_A=Etc/GMT-5
ZONE_B=Etc/GMT+3

# zoned_etc: from now on the copy runs in a mount namespace of its own, with
# an /etc that is ETC, a folder of links to the real /etc's entries but for
# localtime, which the test sets. TZ is unset, as in a desktop session.
zoned_etc() {
    # shellcheck disable=SC2016 # the inner shell expands them
    unshare -m --propagation private sh -c 'mount --bind "$1" "$1"' sh "$E2E_DIR" 2>/dev/null ||
        skip "no private mount namespace here (unshare -m and mount --bind need CAP_SYS_ADMIN)"
    local zone
    for zone in "$ZONE_A" "$ZONE_B"; do
        [ -r "/usr/share/zoneinfo/$zone" ] || fail "no /usr/share/zoneinfo/$zone: install tzdata"
    done
    ETC=$E2E_DIR/etc
    mkdir "$ETC" "$E2E_DIR/host-etc"
    local entry
    for entry in /etc/* /etc/.[!.]*; do
        [ -e "$entry" ] || [ -L "$entry" ] || continue
        [ "$entry" = /etc/localtime ] || ln -s "$E2E_DIR/host-etc/${entry#/etc/}" "$ETC/"
    done
    # shellcheck disable=SC2016
    wrap_app env -u TZ unshare -m --propagation private \
        sh -c 'mount --bind /etc "$1" && mount --bind "$2" /etc && exec "$3"' sh \
        "$E2E_DIR/host-etc" "$ETC"
}

# expect_zone ZONE SECONDS: the strip comes to show the time of ZONE (pattern
# hh:mm:ss) within SECONDS.
expect_zone() {
    local text='' before after deadline=$(($(now_ms) + $2 * 1000))
    while (($(now_ms) < deadline)); do
        before=$(TZ=$1 date +%H:%M)
        text=$(copy_text "$text")
        after=$(TZ=$1 date +%H:%M)
        [[ $text == "     $before:"??"   " || $text == "     $after:"??"   " ]] && return
    done
    fail "the strip shows '$text', not the time in $1 ($(TZ=$1 date +%H:%M:%S)), after $2 s"
}

# The strip starts in ZONE_A, the zone changes to ZONE_B as `change` does it,
# and the strip shows the new time within a tick (and the time Ctrl+C takes).
zone_changes() {
    write_ini 'DateFormat=(NONE)' TimeFormat=HHMMSS
    start_strip
    expect_zone "$ZONE_A" 5
    change
    expect_zone "$ZONE_B" $((E2E_SLOW ? 6 : 3))
    kill -0 "$APP_PID" || fail "the clock ended"
}

# As timedatectl set-timezone does: a new link renamed over the old one.
scenario_zone_link_replaced() {
    zoned_etc
    ln -s "/usr/share/zoneinfo/$ZONE_A" "$ETC/localtime"
    change() {
        ln -s "/usr/share/zoneinfo/$ZONE_B" "$ETC/.localtime.new"
        mv -T "$ETC/.localtime.new" "$ETC/localtime"
    }
    zone_changes
}

# A plain file rewritten in place, as copying a zone over it does. Its first
# time stamp is long past, as an installed file's is.
scenario_zone_file_rewritten() {
    zoned_etc
    cp "/usr/share/zoneinfo/$ZONE_A" "$ETC/localtime"
    touch -d @0 "$ETC/localtime"
    change() { cat "/usr/share/zoneinfo/$ZONE_B" >"$ETC/localtime"; }
    zone_changes
}

e2e_main "$@"
