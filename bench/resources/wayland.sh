#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# What a tick of orvtimer costs on Wayland (the layer-shell strip on headless
# sway) against X11 (on a private Xvfb): CPU time of all its threads over
# RUN_S seconds after 10 s, in ROUNDS turns, per tick, and the ratio of the
# medians. The longest text with both figures, docked at the bottom. As root
# the Wayland side runs as nobody (sway refuses root).
# usage: [ROUNDS=3] [RUN_S=30] wayland.sh <orvtimer>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <orvtimer>" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR/../../tests/e2e
. "$(dirname "$0")/../../tests/e2e/lib.sh"
ROUNDS=${ROUNDS:-3}
RUN_S=${RUN_S:-30}
TICK_MS=900
command -v sway >/dev/null || fail "sway is missing: scripts/deps.sh --test"
e2e_init "$1"
write_ini DateFormat=YYYYMMDDWWW TimeFormat=HHMMSSAMPM DisplayResource=1 TopSide=0

run_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }

chmod 0755 "$E2E_DIR"
WL_RUN=$E2E_DIR/wl-run
mkdir -m 0700 "$WL_RUN"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$WL_RUN" "$APP_DIR" "$INI"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
wl_env=(PATH=/usr/bin:/bin HOME="$E2E_DIR" XDG_RUNTIME_DIR="$WL_RUN" LC_ALL=C.UTF-8
    DBUS_SESSION_BUS_ADDRESS=disabled:)
printf 'xwayland disable\noutput HEADLESS-1 mode %dx%d\n' "$SCREEN_W" "$SCREEN_H" >"$E2E_DIR/sway.cfg"
"${as_user[@]}" env -i "${wl_env[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$E2E_DIR/sway.cfg" >"$E2E_DIR/sway.log" 2>&1 &
SWAY_PID=$!
APP_PIDS+=("$SWAY_PID")
wayland_socket() { compgen -G "$WL_RUN/wayland-*[0-9]" >/dev/null; }
wait_for "$WAIT" wayland_socket || fail "sway did not start"
wl_env+=(WAYLAND_DISPLAY="$(basename "$(compgen -G "$WL_RUN/wayland-*[0-9]" | head -n 1)")")

# turn NAME COMMAND...: microseconds on a CPU per tick.
turn() {
    shift
    "$@" >>"$E2E_DIR/app.log" 2>&1 &
    local pid=$! a b
    sleep 10
    a=$(run_ns "$pid")
    sleep "$RUN_S"
    b=$(run_ns "$pid")
    kill -TERM "$pid"
    wait "$pid" || true
    echo $(((b - a) / (RUN_S * 1000 / TICK_MS) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

x11=() wayland=()
for round in $(seq "$ROUNDS"); do
    x11+=("$(turn x11 "$APP")")
    wayland+=("$(turn wayland "${as_user[@]}" env -i "${wl_env[@]}" "$APP")")
    echo "# round $round: X11 ${x11[-1]} us/tick, Wayland ${wayland[-1]} us/tick"
done
mx=$(printf '%s\n' "${x11[@]}" | median)
mw=$(printf '%s\n' "${wayland[@]}" | median)
echo "X11 $mx us/tick, Wayland $mw us/tick, ratio $(awk -v w="$mw" -v x="$mx" 'BEGIN { printf "%.2f", w / x }')"
