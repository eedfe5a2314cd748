#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The two dialogs of the context menu, driven by keys.
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/lib.sh"

PREF_TITLE="$TITLE  Preference"
ABOUT_TITLE="About $TITLE"

# open_dialog CHOICE TITLE: opens a dialog from the menu; its id is DIALOG.
open_dialog() {
    menu "$1"
    DIALOG=$(wait_window "^$2\$")
    DIALOG_TITLE=$2
    expect_title "$DIALOG" "$2"
}

# close_dialog KEYS...: types the keys into the dialog; it must close.
close_dialog() {
    key "$DIALOG" "$@"
    wait_no_window "^$DIALOG_TITLE\$" 5
}

# Both dialogs carry their exact titles and close by keyboard.
scenario_titles() {
    write_ini
    start_strip
    local g
    g=$(geometry "$STRIP")
    open_dialog p "$PREF_TITLE"
    close_dialog Escape
    open_dialog a "$ABOUT_TITLE"
    close_dialog Return
    [ "$(geometry "$STRIP")" = "$g" ] || fail "the strip moved or changed size: $g -> $(geometry "$STRIP")"
    exit_via_menu
    expect_ini
}

# OK applies and saves at once; Cancel leaves strip and file alone.
scenario_pref_ok() {
    write_ini Left=150
    start_strip
    local w0 w1 sum text g
    w0=$(geometry "$STRIP" | cut -d' ' -f3)

    open_dialog p "$PREF_TITLE"
    close_dialog alt+r Return
    expect_ini Left=150 DisplayResource=1
    w1=$(wait_geometry "$STRIP" "w > $w0 && x == 150 && y == 0" | cut -d' ' -f3)
    note "strip width $w0 -> $w1"
    text=$(copy_text)
    [[ $text =~ ^\ \ \ .*$RESOURCE_RE\ \ \ $ ]] || fail "copied '$text' without the resource part"

    # Tab order: notebook tab, date, time, Display Resource, Always on Top.
    open_dialog p "$PREF_TITLE"
    close_dialog Tab Tab Tab Tab space Return
    expect_ini Left=150 DisplayResource=1 TopMost=0
    # A change of always-on-top gives the strip a new native window.
    wait_for 5 one_strip || fail "not exactly one strip: $(strip_windows)"
    STRIP=$(strip_windows)

    sum=$(ini_checksum)
    g=$(geometry "$STRIP")
    open_dialog p "$PREF_TITLE"
    close_dialog alt+r alt+a Escape
    [ "$(ini_checksum)" = "$sum" ] || fail "Esc in the preferences dialog changed the file"
    [ "$(geometry "$STRIP")" = "$g" ] || fail "Esc changed the strip: $g -> $(geometry "$STRIP")"

    exit_via_menu
    expect_ini Left=150 DisplayResource=1 TopMost=0
}

e2e_main "$@"
