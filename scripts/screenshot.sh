#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Takes PNGs of the strip, the preferences dialog and the about box on a
# private Xvfb: <out dir>/strip.png, preferences.png and about.png. With a Qt
# style (e.g. Adwaita-Dark, from adwaita-qt6) the program runs under it and
# the names end in the style's name: preferences-adwaita-dark.png.
# Any KEY=VALUE after the style goes into the settings file first.
# usage: scripts/screenshot.sh <path to orvtimer> <out dir> [style [KEY=VALUE...]]
set -euo pipefail
[ $# -ge 2 ] || {
    echo "usage: $0 <path to orvtimer> <out dir> [style [KEY=VALUE...]]" >&2
    exit 2
}
bin=$1
out=$(realpath "$2")
style=${3-}
shift $(($# < 3 ? $# : 3))
# shellcheck source-path=SCRIPTDIR/../tests/e2e
. "$(dirname "$0")/../tests/e2e/lib.sh"
command -v import >/dev/null || fail "import is missing: install imagemagick"
e2e_init "$bin"
mkdir -p "$out"
suffix=''
if [ -n "$style" ]; then
    export QT_STYLE_OVERRIDE=$style
    suffix=-$(tr '[:upper:]' '[:lower:]' <<<"$style")
fi

# shot ID NAME: a PNG of one window, once it has had time to paint.
shot() {
    sleep 1
    import -window "$1" "$out/$2$suffix.png"
    echo "$out/$2$suffix.png"
}

write_ini "$@"
start_strip
shot "$STRIP" strip
menu p
dialog=$(wait_window "^$TITLE  Preference\$")
shot "$dialog" preferences
key "$dialog" Escape
wait_no_window "^$TITLE  Preference\$"
menu a
dialog=$(wait_window "^About $TITLE\$")
shot "$dialog" about
key "$dialog" Return
wait_no_window "^About $TITLE\$"
exit_via_menu
