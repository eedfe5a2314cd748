#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The autostart entry reached through links and in odd places, as root and
# as a user; an entry asked for by a copy whose executable is gone; one
# config folder; messages with bytes that are no UTF-8.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

OTHER_UID=12345

# as RUNNER COMMAND...: COMMAND as root, or as nobody with no other groups.
as() {
    local runner=$1
    shift
    if [ "$runner" = root ]; then
        "$@"
    else
        setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
    fi
}

# one_line_matches REGEX: $err is that one line.
one_line_matches() { [ "$(wc -l <"$err")" -eq 1 ] && grep -q -- "$1" "$err"; }

# What a case's folders hold, to show that a refusal changed nothing.
snapshot() {
    find "$1" -printf '%P %y %U %G %m %i %s %l\n' | sort
    find "$1" -type f -exec md5sum {} + | sed "s|$1||" | sort
}

# Each case makes, in its folder, a config folder whose autostart entry is
# the runner's (a link, a folder, a FIFO...), with "mine", a folder of the
# runner's, and "theirs", another user's folder open to all. Links are the
# runner's unless the case says otherwise.
setup_own_file() { echo old >"$1/mine/entry"; ln -s "$1/mine/entry" "$2"; }
setup_own_file_of_a_group() {
    setup_own_file "$@"
    chgrp 23456 "$1/mine/entry"
    chmod 0640 "$1/mine/entry"
}
setup_others_file() { echo old >"$1/theirs/entry"; ln -s "$1/theirs/entry" "$2"; }
setup_device() { mknod "$1/mine/null" c 1 3 && chmod 0666 "$1/mine/null" && ln -s "$1/mine/null" "$2"; }
setup_fifo() { mkfifo "$1/mine/fifo" && ln -s "$1/mine/fifo" "$2"; }
setup_dangling() { ln -s "$1/mine/none" "$2"; }
setup_folder() { mkdir "$2"; }
# The kernel would not follow it: another user's link in a sticky folder
# open to all that is root's, not the link owner's.
setup_foreign_link_in_sticky_folder() {
    chmod 1777 "$(dirname "$2")"
    chown 0:0 "$(dirname "$2")"
    setup_own_file "$@"
    chown -h "$OTHER_UID" "$2"
}
setup_autostart_link_to_theirs() { rmdir "$(dirname "$2")" && ln -s "$1/theirs" "$(dirname "$2")"; }
setup_autostart_link_to_mine() { rmdir "$(dirname "$2")" && ln -s "$1/mine" "$(dirname "$2")"; }

# --autostart on, alone and off where the entry is a link or no file: links
# lead only to a regular file, or into a folder, of the user's own; anything
# else is refused in one line with exit code 1 and left as it was.
scenario_autostart_links() {
    command -v setpriv >/dev/null || { echo "SKIP: no setpriv to run as a user" && exit "$SKIP"; }
    local runner me them case written mode err=$E2E_DIR/err.log rc out base entry before
    for runner in root nobody; do
        if [ "$runner" = root ]; then me=0:0 them=nobody:nogroup; else me=nobody:nogroup them=0:0; fi
        # case | the file written, in the case's folder ('-': refused) |
        # its group and mode after, from root and from nobody
        while IFS='|' read -r case written mode; do
            base=$E2E_DIR/links/$runner-$case
            entry=$base/config/autostart/orvtimer.desktop
            mkdir -p "$base/config/autostart" "$base/mine" "$base/theirs"
            chmod 0755 "$E2E_DIR/links" "$base"
            chmod 0777 "$base/theirs"
            "setup_$case" "$base" "$entry"
            find "$base/config" "$base/mine" -uid 0 -exec chown -h "${me%:*}" {} +
            find "$base/config" "$base/mine" -gid 0 -exec chgrp -h "${me#*:}" {} +
            chown -hR "$them" "$base/theirs"
            [ "$case" != foreign_link_in_sticky_folder ] || chown -h "$OTHER_UID" "$entry"
            [ "$case" != foreign_link_in_sticky_folder ] || chown 0:0 "$(dirname "$entry")"
            before=$(snapshot "$base")
            run() { as "$runner" env -u DISPLAY XDG_CONFIG_HOME="$base/config" "$APP" --autostart "$@"; }

            rc=0
            run on 2>"$err" || rc=$?
            out=$(run)
            if [ "$written" = - ]; then
                [ "$rc" -eq 1 ] || fail "$runner, $case: on exits with $rc, not 1"
                one_line_matches "^orvtimer: cannot write $entry: ." ||
                    fail "$runner, $case: on says '$(cat "$err")'"
                [ "$out" = "autostart: off" ] || fail "$runner, $case: then it says '$out'"
                [ "$(snapshot "$base")" = "$before" ] ||
                    fail "$runner, $case: on changed"$'\n'"$(diff <(echo "$before") <(snapshot "$base"))"
                rc=0
                run off 2>"$err" || rc=$?
                # With no entry in another's folder, there is nothing to remove.
                if [ "$case" = autostart_link_to_theirs ]; then
                    [ "$rc" -eq 0 ] || fail "$runner, $case: off exits with $rc"
                else
                    [ "$rc" -eq 1 ] || fail "$runner, $case: off exits with $rc"
                    one_line_matches "^orvtimer: cannot remove $entry: .*; left as it is$" ||
                        fail "$runner, $case: off exits with $rc and says '$(cat "$err")'"
                fi
                [ "$(snapshot "$base")" = "$before" ] || fail "$runner, $case: off changed something"
                continue
            fi
            [ "$rc" -eq 0 ] || fail "$runner, $case: on exits with $rc: $(cat "$err")"
            [ "$out" = "autostart: on" ] || fail "$runner, $case: then it says '$out'"
            grep -qxF "Exec=\"$APP\"" "$base/$written" || fail "$runner, $case: $written holds $(cat "$base/$written")"
            [ "$(stat -c %U "$base/$written")" = "$runner" ] || fail "$runner, $case: $written is not the runner's"
            if [ -n "$mode" ]; then
                [ "$runner" = root ] && want=${mode%,*} || want=${mode#*,}
                [ "$(stat -c %g:%a "$base/$written")" = "$want" ] ||
                    fail "$runner, $case: $written has group and mode $(stat -c %g:%a "$base/$written"), not $want"
            fi
            [ -L "$entry" ] || [ -L "$(dirname "$entry")" ] || fail "$runner, $case: the link was replaced"
            run off || fail "$runner, $case: off failed"
            [ "$(run)" = "autostart: off" ] || fail "$runner, $case: after off it says '$(run)'"
            [ ! -e "$entry" ] || fail "$runner, $case: the entry is still there"
            [ ! -L "$entry" ] || fail "$runner, $case: the link is still there"
        done <<TABLE
own_file|mine/entry|
own_file_of_a_group|mine/entry|23456:640,65534:600
others_file|-|
device|-|
fifo|-|
dangling|-|
folder|-|
foreign_link_in_sticky_folder|-|
autostart_link_to_theirs|-|
autostart_link_to_mine|mine/orvtimer.desktop|
TABLE
    done
}

# A copy whose executable was deleted, or replaced by another file, since it
# started writes no entry that would start nothing or something else. The
# kernel's word on where the copy is comes late: strace holds each readlink
# back for a second, while the file goes.
scenario_autostart_deleted() {
    strace -o /dev/null true 2>/dev/null || { echo "SKIP: strace cannot trace here" && exit "$SKIP"; }
    local err=$E2E_DIR/err.log entry=$XDG_CONFIG_HOME/autostart/orvtimer.desktop doomed=$APP_DIR/doomed
    local how pid rc
    for how in deleted replaced; do
        cp "$APP" "$doomed"
        # shellcheck disable=SC2016 # for the shell strace starts
        env -u DISPLAY strace -f -o /dev/null -P /proc/self/exe -e trace=readlink,readlinkat \
            -e inject=readlink,readlinkat:delay_enter=1000000 \
            sh -c 'exec "$0" --autostart on 2>"$1"' "$doomed" "$err" 2>/dev/null &
        pid=$!
        sleep 0.3
        rm "$doomed"
        [ "$how" = deleted ] || cp "$APP" "$doomed"
        rc=0
        wait "$pid" || rc=$?
        rm -f "$doomed"
        [ "$rc" -eq 1 ] || fail "$how: exit code $rc, not 1; the entry: $(cat "$entry" 2>&1)"
        one_line_matches "^orvtimer: cannot tell where this executable is: $doomed (deleted) was deleted or replaced" ||
            fail "$how: it says '$(cat "$err")'"
        [ ! -e "$entry" ] || fail "$how: an entry was written: $(cat "$entry")"
    done
}

# With neither HOME nor XDG_CONFIG_HOME (or a relative one), the settings and
# the autostart entry agree on the config folder: the user's home in the
# password database. Nobody's, which does not exist, so nothing is made.
scenario_one_config_folder() {
    local home err=$E2E_DIR/err.log rc config
    home=$(getent passwd nobody | cut -d: -f6)
    if [ -z "$home" ] || [ -e "$home" ]; then
        echo "SKIP: the home of nobody, '$home', exists here"
        exit "$SKIP"
    fi
    for config in unset relative; do
        run() {
            if [ "$config" = unset ]; then
                as nobody env -u DISPLAY -u HOME -u XDG_CONFIG_HOME "$APP" "$@"
            else
                as nobody env -u DISPLAY -u HOME XDG_CONFIG_HOME=config "$APP" "$@"
            fi
        }
        [ "$(run --help | tail -n 1)" = "Settings file: $home/.config/orvtimer/OrvTimer.ini" ] ||
            fail "$config: --help ends '$(run --help | tail -n 1)'"
        rc=0
        run --autostart on 2>"$err" || rc=$?
        [ "$rc" -eq 1 ] || fail "$config: on exits with $rc"
        one_line_matches "^orvtimer: cannot write $home/.config/autostart/orvtimer.desktop: " ||
            fail "$config: on says '$(cat "$err")'"
    done
}

# Messages with odd bytes: paths as the kernel's bytes, whatever the
# locale and its language; control characters escaped, so that each message
# is one line; the text itself in the locale's encoding (Japanese in EUC-JP,
# from a locale made for the test).
scenario_odd_bytes() {
    local out=$E2E_DIR/out.log err=$E2E_DIR/err.log home=$E2E_DIR/h$'\xff' odd rc want
    local lang on off shown word
    mkdir -m 0755 "$home"
    chown nobody "$home"
    # Not the user's folder: the settings live in the config folder.
    as nobody env -u DISPLAY -u XDG_CONFIG_HOME HOME="$home" "$APP" --help >"$out"
    want="Settings file: $home/.config/orvtimer/OrvTimer.ini"
    [ "$(tail -n 1 "$out")" = "$want" ] || fail "--help ends '$(tail -n 1 "$out" | od -c)'"

    # A folder where the entry would be, in a config folder named with a
    # byte that is no UTF-8 and a line break; the reason in the language
    # too, around the same bytes.
    odd=$E2E_DIR/c$'\xff\n'
    mkdir -p "$odd/autostart/orvtimer.desktop"
    shown="$E2E_DIR/c"$'\xff'"\\n/autostart/orvtimer.desktop"
    # LANG | what on says | what off says, @ standing for the path shown
    while IFS='|' read -r lang on off; do
        for word in on off; do
            rc=0
            env -u DISPLAY LC_ALL='' LANG="$lang" XDG_CONFIG_HOME="$odd" "$APP" --autostart "$word" \
                2>"$err" || rc=$?
            [ "$word" = on ] && want=$on || want=$off
            want="orvtimer: ${want//@/"$shown"}"
            [ "$rc" -eq 1 ] || fail "$lang: $word in a folder: exit code $rc, not 1"
            [ "$(cat "$err")" = "$want" ] || fail "$lang: $word says '$(od -c "$err")'"
        done
    done <<'TABLE'
C.UTF-8|cannot write @: @ is a folder|cannot remove @: @ is a folder; left as it is
de_DE.UTF-8|@ kann nicht geschrieben werden: @ ist ein Ordner|@ kann nicht entfernt werden: @ ist ein Ordner; bleibt unverändert
fr_FR.UTF-8|impossible d’écrire @ : @ est un dossier|impossible de supprimer @ : @ est un dossier ; laissé tel quel
TABLE
    [ -d "$odd/autostart/orvtimer.desktop" ] || fail "the folder in the entry's place went"

    # An executable whose path cannot be named in an entry.
    mkdir "$E2E_DIR/a"$'\n'"b"
    cp "$APP" "$E2E_DIR/a"$'\n'"b/orvtimer"
    rc=0
    env -u DISPLAY "$E2E_DIR/a"$'\n'"b/orvtimer" --autostart on 2>"$err" || rc=$?
    want="orvtimer: the executable's path cannot be named in an autostart entry: $E2E_DIR/a\\nb/orvtimer"
    [ "$rc" -eq 1 ] || fail "on from a path with a line break: exit code $rc, not 1"
    [ "$(cat "$err")" = "$want" ] || fail "on says '$(cat "$err")'"
    rm -r "$E2E_DIR/a"$'\n'"b"

    if ! command -v localedef >/dev/null || [ ! -e /usr/share/i18n/locales/ja_JP ]; then
        echo "SKIP: no localedef or no locale sources to make ja_JP.eucJP: install locales"
        exit "$SKIP"
    fi
    localedef -i ja_JP -f EUC-JP "$E2E_DIR/ja_JP.eucJP" 2>/dev/null ||
        [ -e "$E2E_DIR/ja_JP.eucJP/LC_CTYPE" ] || fail "cannot make the locale ja_JP.eucJP"
    japanese() { env -u DISPLAY LOCPATH="$E2E_DIR" LC_ALL='' LANG=ja_JP.eucJP "$APP" "$@"; }
    want=$(echo '使い方: orvtimer [オプション] [on|off]' | iconv -f UTF-8 -t EUC-JP)
    [ "$(japanese --help | head -n 1)" = "$want" ] ||
        fail "ja_JP.eucJP: --help begins '$(japanese --help | head -n 1 | od -c | head -n 4)'"
    want=$(echo "orvtimer: 'stray' は予期しない引数です。 使い方: orvtimer [--help] [--version] [--autostart [on|off]]" |
        iconv -f UTF-8 -t EUC-JP)
    [ "$(japanese stray 2>&1)" = "$want" ] || fail "ja_JP.eucJP: the refusal is '$(japanese stray 2>&1 | od -c | head -n 4)'"
    want=$(echo 'orvtimer: @ に書き込めません: @ はフォルダーです' | iconv -f UTF-8 -t EUC-JP)
    want=${want//@/"$shown"}
    [ "$(XDG_CONFIG_HOME="$odd" japanese --autostart on 2>&1)" = "$want" ] ||
        fail "ja_JP.eucJP: on says '$(XDG_CONFIG_HOME="$odd" japanese --autostart on 2>&1 | od -c | head -n 8)'"
}

# The last save after a signal, refused, names its file on stderr as the
# kernel's bytes: here in a folder whose name is no UTF-8.
scenario_refusal_bytes() {
    local dir=$E2E_DIR/$'\xff\xfe' rc=0
    mkdir "$dir"
    mv "$APP" "$dir/orvtimer"
    APP=$dir/orvtimer
    INI=$dir/OrvTimer.ini
    write_ini Left=200
    chmod 0444 "$INI"
    start_strip
    kill -TERM "$APP_PID"
    wait_for "$WAIT" is_gone "$APP_PID" || fail "still running after SIGTERM"
    wait "$APP_PID" || rc=$?
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    grep -qxF "orvtimer: Cannot write to $INI" "$E2E_DIR/app.log" ||
        fail "the refusal is '$(grep Cannot "$E2E_DIR/app.log" | od -c | head -n 6)'"
}

e2e_main "$@"
