#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The command line, and what the built binary links.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

# --help and --version answer at once without the display, the settings or
# the lock; anything else gets a one-line usage and exit code 2.
scenario_command_line() {
    local out=$E2E_DIR/out.log err=$E2E_DIR/err.log rc args want_rc want_out want_err
    local tmp=$E2E_DIR/tmp
    mkdir -m 0700 "$tmp"
    # args | exit code | stdout (regex over the whole text) | stderr (regex)
    while IFS='|' read -r args want_rc want_out want_err; do
        rc=0
        # shellcheck disable=SC2086 # the arguments are split on purpose
        env -u DISPLAY TMPDIR="$tmp" "$APP" $args >"$out" 2>"$err" || rc=$?
        [ "$rc" -eq "$want_rc" ] || fail "'$args': exit code $rc, not $want_rc: $(cat "$err")"
        [[ $(cat "$out") =~ $want_out ]] || fail "'$args': stdout is '$(cat "$out")'"
        [[ $(cat "$err") =~ $want_err ]] || fail "'$args': stderr is '$(cat "$err")'"
        [ "$(wc -l <"$err")" -le 1 ] || fail "'$args': more than one line on stderr"
    done <<'TABLE'
--version|0|^Orvane Pro 1\.00.Copyright |^$
-v|0|^Orvane Pro 1\.00.Copyright |^$
--help|0|^Usage: orvtimer \[options\].*-h, --help.*-v, --version|^$
-h|0|^Usage: .*--version|^$
--bogus|2|^$|^orvtimer: Unknown option 'bogus'\. Usage: orvtimer \[--help\] \[--version\] \[--autostart \[on\|off\]\]$
--help-all|2|^$|^orvtimer: Unknown option 'help-all'\. Usage: .*\]$
stray|2|^$|^orvtimer: Unexpected argument 'stray'\. Usage: .*\]$
--version --bogus|2|^$|^orvtimer: Unknown option 'bogus'\. Usage: .*\]$
--autostart maybe|2|^$|^orvtimer: --autostart takes on or off, not 'maybe'\. Usage: .*\]$
--autostart on off|2|^$|^orvtimer: --autostart takes on or off, not 'on off'\. Usage: .*\]$
on|2|^$|^orvtimer: Unexpected argument 'on'\. Usage: .*\]$
-display :1 --version|0|^Orvane Pro 1\.00|^$
--display=:1 -style fusion -reverse -h|0|^Usage: orvtimer |^$
-display|2|^$|^orvtimer: Missing value after '-display'\. Usage: .*\]$
-dsp :1|2|^$|^orvtimer: Unknown option 'dsp'\. Usage: .*\]$
TABLE
    # A full disk is reported, not taken for success.
    for args in --version --help --autostart; do
        rc=0
        env -u DISPLAY TMPDIR="$tmp" "$APP" "$args" >/dev/full 2>"$err" || rc=$?
        [ "$rc" -eq 1 ] || fail "'$args >/dev/full': exit code $rc, not 1"
        grep -qx 'orvtimer: cannot write to standard output: No space left on device' "$err" ||
            fail "'$args >/dev/full': stderr is '$(cat "$err")'"
    done
    # The whole answer to --version, in the form GNU programs give it.
    env -u DISPLAY TMPDIR="$tmp" "$APP" --version >"$out"
    diff -u - "$out" <<'TEXT' || fail "--version says something else"
Orvane Pro 1.00
Copyright (C) 2026 The Orvane Pro developers
License MIT: <https://opensource.org/licenses/MIT>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
TEXT
    [ ! -e "$INI" ] || fail "the settings file was created"
    [ -z "$(ls -A "$XDG_RUNTIME_DIR")$(ls -A "$tmp")" ] ||
        fail "a lock was taken: $(ls -A "$XDG_RUNTIME_DIR" "$tmp")"
}

# --autostart on writes a valid entry that starts this very executable,
# --autostart off removes it, --autostart alone tells which; no display needed.
scenario_autostart() {
    local entry=$XDG_CONFIG_HOME/autostart/orvtimer.desktop out
    autostart() { env -u DISPLAY "$APP" --autostart "$@"; }
    [ "$(autostart)" = "autostart: off" ] || fail "a fresh home says: $(autostart)"
    autostart on || fail "--autostart on failed"
    [ -f "$entry" ] || fail "no entry at $entry"
    out=$(desktop-file-validate "$entry" 2>&1) || fail "the entry is invalid: $out"
    [ -z "$out" ] || fail "desktop-file-validate says: $out"
    grep -qxF "Exec=\"$(readlink -f "$APP")\"" "$entry" || fail "Exec is not this executable: $(cat "$entry")"
    [ "$(autostart)" = "autostart: on" ] || fail "after on it says: $(autostart)"
    autostart on || fail "a second --autostart on failed"
    autostart off || fail "--autostart off failed"
    [ ! -e "$entry" ] || fail "the entry is still there"
    [ "$(autostart)" = "autostart: off" ] || fail "after off it says: $(autostart)"
    autostart off || fail "--autostart off without an entry failed"
}

# --help in the user's language, English where there is no translation; the
# refusal of a stray argument too.
scenario_help_languages() {
    local lang first second refusal out
    # LANG | first line (then the word for --autostart) |
    # second line | refusal of 'stray'
    while IFS='|' read -r lang first second refusal; do
        out=$(env -u DISPLAY LC_ALL='' LANG="$lang" "$APP" --help)
        [ "$(sed -n 1p <<<"$out")" = "$first [on|off]" ] ||
            fail "$lang: --help begins '$(sed -n 1p <<<"$out")'"
        [ "$(sed -n 2p <<<"$out")" = "$second" ] || fail "$lang: --help goes on '$(sed -n 2p <<<"$out")'"
        out=$(env -u DISPLAY LC_ALL='' LANG="$lang" "$APP" stray 2>&1) && fail "$lang: stray accepted"
        [ "$out" = "orvtimer: $refusal" ] || fail "$lang: the refusal is '$out'"
    done <<'TABLE'
C.UTF-8|Usage: orvtimer [options]|A clock strip docked to the top or bottom edge of the screen.|Unexpected argument 'stray'. Usage: orvtimer [--help] [--version] [--autostart [on|off]]
POSIX|Usage: orvtimer [options]|A clock strip docked to the top or bottom edge of the screen.|Unexpected argument 'stray'. Usage: orvtimer [--help] [--version] [--autostart [on|off]]
en_US.UTF-8|Usage: orvtimer [options]|A clock strip docked to the top or bottom edge of the screen.|Unexpected argument 'stray'. Usage: orvtimer [--help] [--version] [--autostart [on|off]]
nl_NL.UTF-8|Usage: orvtimer [options]|A clock strip docked to the top or bottom edge of the screen.|Unexpected argument 'stray'. Usage: orvtimer [--help] [--version] [--autostart [on|off]]
de_DE.UTF-8|Aufruf: orvtimer [Optionen]|Eine Uhrenleiste am oberen oder unteren Bildschirmrand.|Unerwartetes Argument 'stray'. Aufruf: orvtimer [--help] [--version] [--autostart [on|off]]
ja_JP.UTF-8|使い方: orvtimer [オプション]|画面の上端または下端に置く時計のバーです。|'stray' は予期しない引数です。 使い方: orvtimer [--help] [--version] [--autostart [on|off]]
fr_FR.UTF-8|Utilisation : orvtimer [options]|Une bande d’horloge ancrée au bord supérieur ou inférieur de l’écran.|Argument inattendu « stray ». Utilisation : orvtimer [--help] [--version] [--autostart [on|off]]
ru_RU.UTF-8|Использование: orvtimer [параметры]|Полоса часов у верхнего или нижнего края экрана.|Неожиданный аргумент «stray». Использование: orvtimer [--help] [--version] [--autostart [on|off]]
zh_CN.UTF-8|用法：orvtimer [选项]|停靠在屏幕顶部或底部边缘的时钟条。|意外的参数“stray”。 用法：orvtimer [--help] [--version] [--autostart [on|off]]
TABLE
    # What start-up says before the toolkit is up is in the language too.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL='' LANG=de_DE.UTF-8 "$APP" -display :59999 2>&1) &&
        fail "a display that is not there was taken"
    [ "$out" = 'orvtimer: Anzeige „:59999“ kann nicht geöffnet werden' ] ||
        fail "de_DE: no display says '$out'"
}

# -display and -style are Qt's, as in any Qt program: with DISPLAY unset the
# strip opens on the display named, and a second start naming it finds it.
scenario_qt_options() {
    local display=$DISPLAY second
    env -u DISPLAY "$APP" -display "$display" -style fusion >>"$E2E_DIR/app.log" 2>&1 &
    APP_PID=$!
    APP_PIDS+=("$APP_PID")
    STRIP=$(wait_window "^$TITLE\$")
    env -u DISPLAY "$APP" --display="$display" >>"$E2E_DIR/app.log" 2>&1 &
    second=$!
    APP_PIDS+=("$second")
    expect_exit "$second" "$WAIT"
    one_strip || fail "the second start made a strip of its own"
    exit_via_menu
}

# The single instance speaks over a plain socket: no network library is loaded.
scenario_no_network_library() {
    local libs
    libs=$(ldd "$APP")
    ! grep -iE 'Qt6Network|gssapi|krb5|proxy' <<<"$libs" || fail "network libraries linked"
}

e2e_main "$@"
