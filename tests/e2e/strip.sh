#!/usr/bin/env bash
# The strip itself: where it is mapped, what Ctrl+C copies, how it saves.
# shellcheck source=lib.sh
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

# A refused save is reported with the file's path and the clock goes on.
scenario_readonly() {
    write_ini Left=200
    chmod 0444 "$INI"
    local sum path box text
    sum=$(ini_checksum)
    path=$(realpath "$INI")
    start_strip
    # OK in the preferences dialog saves.
    menu p
    key "$(wait_window "^$TITLE  Preference\$")" Return
    box=$(wait_error_box)
    key "$box" ctrl+c
    wait_for 5 clipboard_has "$path に書き込めません" ||
        fail "the error box does not say '$path に書き込めません': $(clipboard)"
    key "$box" Return
    wait_for 5 is_unmapped "$box" || fail "the error box did not close"
    [ "$(ini_checksum)" = "$sum" ] || fail "the read-only file was changed"
    local first second
    first=$(copy_text)
    second=$(copy_text "$first")
    [[ $second =~ $DEFAULT_TEXT_RE ]] || fail "the clock shows '$second'"
    # The exit would report the refused save again; that is not under test here.
    kill -KILL "$APP_PID"
}

clipboard_has() { clipboard | grep -qF -- "$1"; }

is_unmapped() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# The mapped top-level window of the app that is neither the strip nor a popup.
wait_error_box() {
    local deadline=$(($(now_ms) + 5000)) id
    while :; do
        for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
            [ "$id" = "$STRIP" ] && continue
            xwininfo -id "$id" | grep -q 'Override Redirect State: no' && { echo "$id"; return; }
        done
        (($(now_ms) < deadline)) || fail "no error box appeared"
        sleep 0.05
    done
}

e2e_main "$@"
