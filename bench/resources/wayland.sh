#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# What the strip costs on Wayland (the layer-shell band on headless sway)
# beside the same strip on X11 (a private Xvfb), both running at once, each
# its own copy with the longest text and the figures, docked at the bottom.
# In ROUNDS turns of RUN_S seconds, from 10 s after the start: CPU per minute
# (schedstat, all threads), voluntary wake-ups per second (all threads), USS
# (private pages, smaps_rollup) and threads at 10 s, and whether a GL stack
# is mapped. Prints min and median of each and the three goals:
#   CPU per minute on Wayland <= 1.5 x X11's;
#   wake-ups per second on Wayland <= 2.5, all threads together;
#   USS on Wayland <= 1.2 x X11's.
# As root the Wayland side runs as nobody (sway refuses root).
# usage: [ROUNDS=5] [RUN_S=40] wayland.sh <orvtimer>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <orvtimer>" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR/../../tests/e2e
. "$(dirname "$0")/../../tests/e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/counters.sh"
ROUNDS=${ROUNDS:-5}
RUN_S=${RUN_S:-40}
((RUN_S > 10)) || fail "each turn must last more than 10 s"
command -v sway >/dev/null || fail "sway is missing: scripts/deps.sh --test"
load_before=$(uptime)
e2e_init "$1"
LONGEST=(DateFormat=YYYYMMDDWWW TimeFormat=HHMMSSAMPM DisplayResource=1 TopSide=0 Left=0)
write_ini "${LONGEST[@]}"

# The Wayland copy: a folder of its own for its settings, a runtime folder
# for sway's socket and its lock; as root, all of it the unprivileged user's.
chmod 0755 "$E2E_DIR"
WL_APP=$E2E_DIR/wl-app/orvtimer
WL_RUN=$E2E_DIR/wl-run
mkdir "$E2E_DIR/wl-app" "$E2E_DIR/wl-home"
mkdir -m 0700 "$WL_RUN" "$E2E_DIR/wl-tmp"
cp "$APP" "$WL_APP"
ini_lines "${LONGEST[@]}" >"$E2E_DIR/wl-app/OrvTimer.ini"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$WL_RUN" "$E2E_DIR/wl-app" "$E2E_DIR/wl-home" "$E2E_DIR/wl-tmp"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# The run's tag stays on, so that the cleanup finds sway and the clock.
wl_env=(PATH=/usr/bin:/bin HOME="$E2E_DIR/wl-home" XDG_RUNTIME_DIR="$WL_RUN"
    XDG_CONFIG_HOME="$E2E_DIR/wl-home/.config" XDG_CACHE_HOME="$E2E_DIR/wl-home/.cache"
    TMPDIR="$E2E_DIR/wl-tmp" LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled:
    ORV_E2E_RUN="$ORV_E2E_RUN")
printf 'xwayland disable\noutput HEADLESS-1 mode %dx%d\n' "$SCREEN_W" "$SCREEN_H" >"$E2E_DIR/sway.cfg"
"${as_user[@]}" env -i "${wl_env[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$E2E_DIR/sway.cfg" >"$E2E_DIR/sway.log" 2>&1 &
APP_PIDS+=("$!")
wayland_socket() { compgen -G "$WL_RUN/wayland-*[0-9]" >/dev/null; }
wait_for "$WAIT" wayland_socket || fail "sway did not start"
wl_env+=(WAYLAND_DISPLAY="$(basename "$(compgen -G "$WL_RUN/wayland-*[0-9]" | head -n 1)")")

uss_kb() { awk '/^Private_(Clean|Dirty):/ { s += $2 } END { print s }' "/proc/$1/smaps_rollup"; }
threads() { find "/proc/$1/task" -mindepth 1 -maxdepth 1 | wc -l; }
# A GL stack mapped: the libraries' names, or "none".
gl_libs() {
    grep -oE '[^/]*(libGL|libEGL|libgbm|libglapi|libLLVM|_dri\.so|mesa)[^/ ]*$' "/proc/$1/maps" |
        sort -u | tr '\n' ' ' | sed 's/ $//;s/^$/none/'
}
wakes() { awk '$1 == "total" { print $2 }' "$E2E_DIR/$1.threads"; }
# lo_med VALUE...: "min / median".
lo_med() { printf '%s / %s' "$(printf '%s\n' "$@" | sort -n | head -n 1)" "$(med "$@")"; }

cpu_x=() cpu_w=() wakes_x=() wakes_w=() uss_x=() uss_w=() threads_x=() threads_w=()
for round in $(seq "$ROUNDS"); do
    "$APP" >>"$E2E_DIR/x11.log" 2>&1 &
    px=$!
    "${as_user[@]}" env -i "${wl_env[@]}" "$WL_APP" >>"$E2E_DIR/wayland.log" 2>&1 &
    pw=$!
    APP_PIDS+=("$px" "$pw")
    t0=$(now_ms)
    wait_window "^$TITLE\$" >/dev/null
    sleep_until $((t0 + 10000))
    kill -0 "$pw" 2>/dev/null || fail "the Wayland strip ended: $(tail -n 3 "$E2E_DIR/wayland.log")"
    uss_x+=("$(uss_kb "$px")") uss_w+=("$(uss_kb "$pw")")
    threads_x+=("$(threads "$px")") threads_w+=("$(threads "$pw")")
    gl_x=$(gl_libs "$px") gl_w=$(gl_libs "$pw")
    snapshot "$px" "$E2E_DIR/x.10"
    snapshot "$pw" "$E2E_DIR/w.10"
    t10=$(now_ms)
    sleep_until $((t0 + RUN_S * 1000))
    snapshot "$px" "$E2E_DIR/x.end"
    snapshot "$pw" "$E2E_DIR/w.end"
    window_ms=$(($(now_ms) - t10))
    kill -TERM "$px" "$pw"
    wait "$px" "$pw" || true
    wait_no_window "^$TITLE\$"
    for n in x w; do
        per_thread "$E2E_DIR/$n.10" "$E2E_DIR/$n.end" "$window_ms" >"$E2E_DIR/$n.threads"
    done
    cpu_x+=("$(cpu_per_min "$E2E_DIR/x.10" "$E2E_DIR/x.end" "$window_ms")")
    cpu_w+=("$(cpu_per_min "$E2E_DIR/w.10" "$E2E_DIR/w.end" "$window_ms")")
    wakes_x+=("$(wakes x)") wakes_w+=("$(wakes w)")
    echo "# round $round: CPU ms/min X11 ${cpu_x[-1]} Wayland ${cpu_w[-1]};" \
        "wake-ups/s X11 ${wakes_x[-1]} Wayland ${wakes_w[-1]}; USS kB X11 ${uss_x[-1]} Wayland ${uss_w[-1]}"
done

header Wayland X11
row "CPU per minute, after 10 s (ms, median)" "$(med "${cpu_w[@]}")" "$(med "${cpu_x[@]}")" 1.5
row "wake-ups per second, all threads (median)" "$(med "${wakes_w[@]}")" "$(med "${wakes_x[@]}")" ""
row "USS after 10 s (kB, median)" "$(med "${uss_w[@]}")" "$(med "${uss_x[@]}")" 1.2
row "threads" "$(med "${threads_w[@]}")" "$(med "${threads_x[@]}")" ""
awk -v w="$(med "${wakes_w[@]}")" 'BEGIN {
    printf "Wayland wake-ups per second, all threads: %s (goal <= 2.5 %s)\n", w, (w + 0 <= 2.5 ? "ok" : "MISSED") }'
echo
echo "min / median over $ROUNDS turns of $RUN_S s, counted after 10 s:"
echo "  CPU ms per minute:   Wayland $(lo_med "${cpu_w[@]}"); X11 $(lo_med "${cpu_x[@]}")"
echo "  wake-ups per second: Wayland $(lo_med "${wakes_w[@]}"); X11 $(lo_med "${wakes_x[@]}")"
echo "  USS kB:              Wayland $(lo_med "${uss_w[@]}"); X11 $(lo_med "${uss_x[@]}")"
echo "each turn: CPU Wayland ${cpu_w[*]}; X11 ${cpu_x[*]}"
echo "           wake-ups Wayland ${wakes_w[*]}; X11 ${wakes_x[*]}"
echo "wake-ups per second by thread (last turn, ${window_ms} ms):"
echo "  Wayland: $(grep -v '^total ' "$E2E_DIR/w.threads" | tr '\n' ' ')"
echo "  X11:     $(grep -v '^total ' "$E2E_DIR/x.threads" | tr '\n' ' ')"
echo "GL stack mapped: Wayland $gl_w; X11 $gl_x"
echo "load before: ${load_before#*load}; after: $(uptime | sed 's/.*load/load/')"
