#!/usr/bin/env bash
# Takes PNGs of the strip, the preferences dialog and the about box on a
# private Xvfb: <out dir>/strip.png, preferences.png and about.png.
# usage: scripts/screenshot.sh <path to orvtimer> <out dir>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <path to orvtimer> <out dir>" >&2; exit 2; }
out=$(realpath "$2")
# shellcheck source-path=SCRIPTDIR/../tests/e2e
. "$(dirname "$0")/../tests/e2e/lib.sh"
command -v import >/dev/null || fail "import is missing: install imagemagick"
e2e_init "$1"
mkdir -p "$out"

# shot ID NAME: a PNG of one window, once it has had time to paint.
shot() {
    sleep 1
    import -window "$1" "$out/$2.png"
    echo "$out/$2.png"
}

write_ini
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
