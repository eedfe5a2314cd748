#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The strip beside the plain X11 clock, `xclock -digital -update 1`, all on
# one private Xvfb: the strip at 10 pt and at 72 pt (two copies, each with its
# own settings and runtime folder, so that both run), both showing the longest
# text with the figures, and xclock beside them. Prints four ratios and the
# raw figures they come from:
#   instructions per tick at 10 pt, against xclock's per update;
#   instructions per tick at 72 pt, against the strip's own at 10 pt;
#   wake-ups per second at 72 pt, all threads, against xclock's;
#   CPU per minute at 10 pt, against xclock's, the kernel's /proc work included.
# usage: [ROUNDS=3] [RUN_S=40] [CALLGRIND_WARM_S=30] [CALLGRIND_S=27] [KEEP=folder]
#        xclock.sh <orvtimer>
# KEEP keeps the three callgrind dumps of the counted part there, to read
# with callgrind_annotate.
#
# Instructions: the three under callgrind at once, all threads, dumped
# CALLGRIND_WARM_S seconds after their windows show and CALLGRIND_S seconds
# later; the second dump holds what lies between, per 900 ms tick for the
# strip and per 1 s update for xclock. Wake-ups (voluntary context switches of
# every thread) and CPU time (schedstat of every thread): the three natively at
# once, over the part of each RUN_S turn after 10 s, ROUNDS turns, medians.
# Bytes sent to the X server: after the turns, the three natively once more,
# each traced by strace for STRACE_S seconds from 10 s after they show.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <orvtimer>" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR/../../tests/e2e
. "$(dirname "$0")/../../tests/e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/counters.sh"
ROUNDS=${ROUNDS:-3}
RUN_S=${RUN_S:-40}
CALLGRIND_WARM_S=${CALLGRIND_WARM_S:-30}
CALLGRIND_S=${CALLGRIND_S:-27}
STRACE_S=${STRACE_S:-18}
TICK_MS=900
XCLOCK_MS=1000
((RUN_S > 10)) || fail "each turn must last more than 10 s"
for tool in xclock valgrind callgrind_control strace; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing: apt-get install x11-apps valgrind (scripts/deps.sh --test)"
done
# Wide enough for the 72 pt strip, tall enough for all three.
SCREEN_W=2400
SCREEN_H=400
e2e_init "$1"

LONGEST=(DateFormat=YYYYMMDDWWW TimeFormat=HHMMSSAMPM DisplayResource=1 Left=0)
write_ini "${LONGEST[@]}" FontSize=10 TopSide=1
APP72=$E2E_DIR/app72/orvtimer
RUN72=$E2E_DIR/run72
mkdir "$E2E_DIR/app72"
mkdir -m 0700 "$RUN72"
cp "$APP" "$APP72"
ini_lines "${LONGEST[@]}" FontSize=72 TopSide=0 >"$E2E_DIR/app72/OrvTimer.ini"
XCLOCK=(xclock -digital -update 1 -geometry +0+100)

# as72 COMMAND...: runs it with the 72 pt copy's runtime folder, where its
# single-instance lock lives apart from the 10 pt one's.
as72() {
    local own=$XDG_RUNTIME_DIR
    export XDG_RUNTIME_DIR=$RUN72
    "$@"
    export XDG_RUNTIME_DIR=$own
}
strips_shown() { [ "$(windows_named "^$TITLE\$" | wc -l)" -eq 2 ]; }
clock_shown() { [ -n "$(windows_named '^xclock$')" ]; }
wait_all() {
    wait_for "$1" strips_shown || fail "the two strips did not show within $1 s"
    wait_for "$1" clock_shown || fail "xclock did not show within $1 s"
}
none_shown() { [ -z "$(windows_named "^$TITLE\$")" ] && [ -z "$(windows_named '^xclock$')" ]; }
# stop PID...: ends them and waits until their windows are gone.
stop() {
    kill -TERM "$@"
    wait "$@" || true
    wait_for "$WAIT" none_shown || fail "windows are still shown"
}

# --- instructions, all three under callgrind ---
cg_start s10 "$APP"
cg10=$CG_PID
as72 cg_start s72 "$APP72"
cg72=$CG_PID
cg_start xclock "${XCLOCK[@]}"
cgx=$CG_PID
wait_all 120
sleep "$CALLGRIND_WARM_S"
cg_dump "$cg10" "$cg72" "$cgx"
t_a=$(now_ms)
sleep "$CALLGRIND_S"
cg_dump "$cg10" "$cg72" "$cgx"
t_b=$(now_ms)
stop "$cg10" "$cg72" "$cgx"
dump() { echo "$E2E_DIR/callgrind.$1.$2.2"; }
ms=$((t_b - t_a))
ir10=$(cg_per "$(dump s10 "$cg10")" "$ms" "$TICK_MS")
ir72=$(cg_per "$(dump s72 "$cg72")" "$ms" "$TICK_MS")
irx=$(cg_per "$(dump xclock "$cgx")" "$ms" "$XCLOCK_MS")
[ -z "${KEEP:-}" ] || cp "$(dump s10 "$cg10")" "$(dump s72 "$cg72")" "$(dump xclock "$cgx")" "$KEEP"
alloc10=$(cg_calls_per "$(dump s10 "$cg10")" malloc "$ms" "$TICK_MS")
alloc72=$(cg_calls_per "$(dump s72 "$cg72")" malloc "$ms" "$TICK_MS")
allocx=$(cg_calls_per "$(dump xclock "$cgx")" malloc "$ms" "$XCLOCK_MS")

# --- wake-ups and CPU time, all three natively ---
start72() { "$APP72" >>"$E2E_DIR/bench.log" 2>&1 & }
wakes() { awk '$1 == "total" { print $2 }' "$E2E_DIR/$1.threads"; }
cpu() { cpu_per_min "$E2E_DIR/$1.10" "$E2E_DIR/$1.end" "$window_ms"; }
cpu10_all=() cpux_all=() wakes72_all=() wakesx_all=() wakes10_all=() cpu72_all=()
# start_natively: the three as they run every day; their pids are p10, p72, px.
start_natively() {
    "$APP" >>"$E2E_DIR/bench.log" 2>&1 &
    p10=$!
    as72 start72
    p72=$!
    "${XCLOCK[@]}" >>"$E2E_DIR/bench.log" 2>&1 &
    px=$!
    APP_PIDS+=("$p10" "$p72" "$px")
}
for _ in $(seq "$ROUNDS"); do
    start_natively
    t0=$(now_ms)
    wait_all "$WAIT"
    sleep_until $((t0 + 10000))
    for p in s10:$p10 s72:$p72 x:$px; do snapshot "${p#*:}" "$E2E_DIR/${p%%:*}.10"; done
    t10=$(now_ms)
    sleep_until $((t0 + RUN_S * 1000))
    for p in s10:$p10 s72:$p72 x:$px; do snapshot "${p#*:}" "$E2E_DIR/${p%%:*}.end"; done
    window_ms=$(($(now_ms) - t10))
    stop "$p10" "$p72" "$px"
    for n in s10 s72 x; do
        per_thread "$E2E_DIR/$n.10" "$E2E_DIR/$n.end" "$window_ms" >"$E2E_DIR/$n.threads"
    done
    cpu10_all+=("$(cpu s10)") cpu72_all+=("$(cpu s72)") cpux_all+=("$(cpu x)")
    wakes10_all+=("$(wakes s10)") wakes72_all+=("$(wakes s72)") wakesx_all+=("$(wakes x)")
done

# --- bytes sent to the X server, all three natively ---
# Every write of theirs goes to the X server: the strips read /proc, never
# write it.
start_natively
wait_all "$WAIT"
sleep 10
tracers=()
for p in s10:$p10 s72:$p72 x:$px; do
    timeout "$STRACE_S" strace -f -q -e trace=write,writev,sendmsg,sendto -o "$E2E_DIR/${p%%:*}.writes" \
        -p "${p#*:}" >/dev/null 2>&1 &
    tracers+=("$!")
done
wait "${tracers[@]}" || true
stop "$p10" "$p72" "$px"
# sent NAME PERIOD-MS: bytes written per period over the traced seconds.
sent() {
    awk -v s="$STRACE_S" -v t="$2" '/= [0-9]+$/ { n += $NF } END { printf "%.0f", n * t / (s * 1000) }' \
        "$E2E_DIR/$1.writes"
}

header strip reference
row "instructions per tick, 10 pt / xclock's" "$ir10" "$irx" 1.5
row "instructions per tick, 72 pt / own 10 pt" "$ir72" "$ir10" 1.5
row "wake-ups per second, 72 pt / xclock's" "$(med "${wakes72_all[@]}")" \
    "$(med "${wakesx_all[@]}")" 1.2
row "CPU ms per minute, 10 pt / xclock's" "$(med "${cpu10_all[@]}")" "$(med "${cpux_all[@]}")" 1.8
echo
echo "instructions (callgrind, ${CALLGRIND_S} s from ${CALLGRIND_WARM_S} s after the windows showed):"
echo "  strip 10 pt $ir10 per tick, 72 pt $ir72 per tick; xclock $irx per update"
echo "  calls to malloc: strip 10 pt $alloc10 per tick, 72 pt $alloc72 per tick; xclock $allocx per update"
echo "CPU ms per minute in each turn (schedstat, after 10 s of ${RUN_S} s):"
echo "  strip 10 pt ${cpu10_all[*]}; strip 72 pt ${cpu72_all[*]}; xclock ${cpux_all[*]}"
echo "wake-ups per second in each turn, all threads:"
echo "  strip 10 pt ${wakes10_all[*]}; strip 72 pt ${wakes72_all[*]}; xclock ${wakesx_all[*]}"
echo "bytes sent to the X server (strace, ${STRACE_S} s):"
echo "  strip 10 pt $(sent s10 "$TICK_MS") per tick, 72 pt $(sent s72 "$TICK_MS") per tick; xclock $(sent x "$XCLOCK_MS") per update"
echo "wake-ups per second by thread (last turn, ${window_ms} ms):"
for n in s10 s72 x; do
    echo "  $n: $(grep -v '^total ' "$E2E_DIR/$n.threads" | tr '\n' ' ')"
done
