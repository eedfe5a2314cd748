#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Compares what orvtimer costs with minimal_clock, on a private Xvfb, both
# showing the same longest clock text (four-digit year, day name, 12-hour time
# with seconds, the two figures; two-digit figures in the minimal clock).
# usage: [FIGURES=0] [ROUNDS=3] run.sh <orvtimer> <minimal_clock> [seconds, default 40]
#
# Start-up is timed for each program alone, alternating, median of STARTS (81)
# after one warm-up start each, from exec to the X server's map event, and
# the median of the ratios of each pair. Then
# each runs alone for the given time, in turns, ROUNDS times: RSS is read at
# 10 s, CPU time and wake-ups (voluntary context switches, per thread) over
# the part after 10 s; the medians are shown. Then both run side by side while
# strace counts their system calls for STRACE_S seconds. Last, both run under
# callgrind, dumped as their event loops start (the start-up's instructions),
# CALLGRIND_WARM_S seconds after their windows show and CALLGRIND_S seconds
# later: the last dump holds the instructions of the ticks between.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 <orvtimer> <minimal_clock> [seconds]" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR/../../tests/e2e
. "$(dirname "$0")/../../tests/e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR
. "$(dirname "$0")/counters.sh"
MINIMAL=$(realpath "$2")
TIME_TO_MAP=$(dirname "$MINIMAL")/time_to_map
[ -x "$TIME_TO_MAP" ] || fail "no time_to_map beside $MINIMAL"
STARTS=${STARTS:-81}
RUN_S=${3:-40}
ROUNDS=${ROUNDS:-3}
STRACE_S=${STRACE_S:-18}
CALLGRIND_WARM_S=${CALLGRIND_WARM_S:-30}
CALLGRIND_S=${CALLGRIND_S:-27}
TICK_MS=900
((RUN_S > 10)) || fail "each turn must last more than 10 s"
for tool in strace valgrind callgrind_control; do
    command -v "$tool" >/dev/null || fail "$tool is missing: apt-get install strace valgrind"
done
e2e_init "$1"
# Docked at the bottom, so that the two strips do not overlap.
# FIGURES=0 leaves the two figures out of both texts: what the strip costs
# besides reading /proc, which the minimal clock never does.
if [ "${FIGURES:-1}" = 0 ]; then
    write_ini DateFormat=YYYYMMDDWWW TimeFormat=HHMMSSAMPM DisplayResource=0 TopSide=0
    MINIMAL_TEXT='   %Y/%m/%d/%a  %I:%M:%S %P   '
else
    write_ini DateFormat=YYYYMMDDWWW TimeFormat=HHMMSSAMPM DisplayResource=1 TopSide=0
    MINIMAL_TEXT='   %Y/%m/%d/%a  %I:%M:%S %P  U:88%%  G:88%%   '
fi

OURS_RE="^$TITLE\$"
MINIMAL_RE='^minimal_clock$'

# cpu_ticks PID: utime + stime of the whole process, in clock ticks.
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# startup_us NAME PROGRAM [ARGS...]: microseconds from exec to the mapping of
# a window so named, and the CPU nanoseconds spent by then.
startup_us() {
    "$TIME_TO_MAP" "$@" 2>>"$E2E_DIR/bench.log" || fail "$2 showed no window named $1"
}

ours_us=()
minimal_us=()
ours_cpu=()
minimal_cpu=()
startup_us "$TITLE" "$APP" >/dev/null
startup_us minimal_clock "$MINIMAL" "$MINIMAL_TEXT" >/dev/null
for _ in $(seq "$STARTS"); do
    read -r us ns <<<"$(startup_us "$TITLE" "$APP")"
    ours_us+=("$us")
    ours_cpu+=("$ns")
    read -r us ns <<<"$(startup_us minimal_clock "$MINIMAL" "$MINIMAL_TEXT")"
    minimal_us+=("$us")
    minimal_cpu+=("$ns")
done
ours_start=$(printf '%s\n' "${ours_us[@]}" | median)
minimal_start=$(printf '%s\n' "${minimal_us[@]}" | median)
ours_start_cpu=$(printf '%s\n' "${ours_cpu[@]}" | median)
minimal_start_cpu=$(printf '%s\n' "${minimal_cpu[@]}" | median)

# --- each alone, in turns ---
# Run side by side, the two 900 ms timers fire together, and whichever runs
# second finds the CPU awake and the Qt code in its caches; alone, each pays
# for its own wake-up. ROUNDS turns each, medians.
# alone NAME RE PROGRAM [ARGS...]: one turn; sets R_RSS, R_T (CPU ticks),
# R_CPU (ms per minute) and R_WAKES, and leaves NAME.threads.
alone() {
    local name=$1 re=$2 pid t0 t10
    shift 2
    "$@" >>"$E2E_DIR/bench.log" 2>&1 &
    pid=$!
    APP_PIDS+=("$pid")
    t0=$(now_ms)
    wait_window "$re" >/dev/null
    sleep_until $((t0 + 10000))
    R_RSS=$(rss_kb "$pid")
    snapshot "$pid" "$E2E_DIR/$name.10"
    t10=$(now_ms)
    sleep_until $((t0 + RUN_S * 1000))
    R_T=$(cpu_ticks "$pid")
    snapshot "$pid" "$E2E_DIR/$name.end"
    window_ms=$(($(now_ms) - t10))
    kill -TERM "$pid"
    wait "$pid" || true
    wait_no_window "$re"
    per_thread "$E2E_DIR/$name.10" "$E2E_DIR/$name.end" "$window_ms" >"$E2E_DIR/$name.threads"
    R_CPU=$(cpu_per_min "$E2E_DIR/$name.10" "$E2E_DIR/$name.end" "$window_ms")
    R_WAKES=$(awk '$1 == "total" { print $2 }' "$E2E_DIR/$name.threads")
}
ours_rss_all=() ours_t_all=() ours_cpu_all=() ours_wakes_all=()
minimal_rss_all=() minimal_t_all=() minimal_cpu_all=() minimal_wakes_all=()
for _ in $(seq "$ROUNDS"); do
    alone ours "$OURS_RE" "$APP"
    ours_rss_all+=("$R_RSS") ours_t_all+=("$R_T") ours_cpu_all+=("$R_CPU") ours_wakes_all+=("$R_WAKES")
    alone minimal "$MINIMAL_RE" "$MINIMAL" "$MINIMAL_TEXT"
    minimal_rss_all+=("$R_RSS") minimal_t_all+=("$R_T") minimal_cpu_all+=("$R_CPU")
    minimal_wakes_all+=("$R_WAKES")
done
ours_threads=$(cat "$E2E_DIR/ours.threads")
minimal_threads=$(cat "$E2E_DIR/minimal.threads")
ours_rss=$(med "${ours_rss_all[@]}")
minimal_rss=$(med "${minimal_rss_all[@]}")
ours_t=$(med "${ours_t_all[@]}")
minimal_t=$(med "${minimal_t_all[@]}")
ours_cpu_min=$(med "${ours_cpu_all[@]}")
minimal_cpu_min=$(med "${minimal_cpu_all[@]}")
ours_wakes=$(med "${ours_wakes_all[@]}")
minimal_wakes=$(med "${minimal_wakes_all[@]}")

# --- side by side, counted rather than timed ---
start_app
ours=$APP_PID
"$MINIMAL" "$MINIMAL_TEXT" >>"$E2E_DIR/bench.log" 2>&1 &
minimal=$!
APP_PIDS+=("$minimal")
wait_window "$OURS_RE" >/dev/null
wait_window "$MINIMAL_RE" >/dev/null

# --- system calls, all threads ---
# The calls column of the total line (an errors column may follow it).
strace_calls() { awk '$NF == "total" { print $4 }' "$1"; }
strace -f -c -q -o "$E2E_DIR/strace.ours" -p "$ours" &
st_ours=$!
strace -f -c -q -o "$E2E_DIR/strace.minimal" -p "$minimal" &
st_minimal=$!
APP_PIDS+=("$st_ours" "$st_minimal")
sleep "$STRACE_S"
kill -INT "$st_ours" "$st_minimal"
wait "$st_ours" "$st_minimal" || true
per_tick() { awk -v n="$1" -v s="$2" -v t="$TICK_MS" 'BEGIN { printf "%.1f", n * t / (s * 1000) }'; }
ours_calls=$(per_tick "$(strace_calls "$E2E_DIR/strace.ours")" "$STRACE_S")
minimal_calls=$(per_tick "$(strace_calls "$E2E_DIR/strace.minimal")" "$STRACE_S")
kill -TERM "$ours" "$minimal"
expect_exit "$ours" 10
wait "$minimal" || true
wait_no_window "$MINIMAL_RE"

# --- instructions, both under callgrind ---
# Start-up: from exec to the event loop's start, the first dump. Unlike the
# time to the window, it does not vary from start to start.
# A tick: counted once both have drawn every digit in the places that change
# each second, which loads the glyphs; the instructions of a run do not
# depend on the other one running beside it.
CG_OPTS=(--dump-before='QCoreApplication::exec*')
cg_start ours "$APP"
cg_ours=$CG_PID
cg_start minimal "$MINIMAL" "$MINIMAL_TEXT"
cg_minimal=$CG_PID
wait_window "$OURS_RE" 120 >/dev/null
wait_window "$MINIMAL_RE" 120 >/dev/null
sleep "$CALLGRIND_WARM_S"
cg_dump "$cg_ours" "$cg_minimal"
t_a=$(now_ms)
sleep "$CALLGRIND_S"
cg_dump "$cg_ours" "$cg_minimal"
t_b=$(now_ms)
kill -TERM "$cg_ours" "$cg_minimal"
wait "$cg_ours" "$cg_minimal" || true
# ir_per_tick NAME PID: dumps are numbered from 1, each holding the cost since
# the one before.
ir_per_tick() { cg_per "$E2E_DIR/callgrind.$1.$2.3" $((t_b - t_a)) "$TICK_MS"; }
ours_ir=$(ir_per_tick ours "$cg_ours")
minimal_ir=$(ir_per_tick minimal "$cg_minimal")
ir_start() { cg_per "$E2E_DIR/callgrind.$1.$2.1" 1 1; }
ours_start_ir=$(ir_start ours "$cg_ours")
minimal_start_ir=$(ir_start minimal "$cg_minimal")

hz=$(getconf CLK_TCK)
header orvtimer minimal
row "instructions per tick (callgrind)" "$ours_ir" "$minimal_ir" 0.5
row "CPU per minute, after 10 s (ms, schedstat)" "$ours_cpu_min" "$minimal_cpu_min" 0.7
row "wake-ups per second, all threads" "$ours_wakes" "$minimal_wakes" 0.4
row "VmRSS after 10 s (kB)" "$ours_rss" "$minimal_rss" 1.02
# Past the minimal clock's, the last 5 % go to the dynamic loader and
# fontconfig rather than to the strip's own start.
row "start-up to mapped window (ms, median)" \
    "$(awk -v u="$ours_start" 'BEGIN { printf "%.1f", u / 1000 }')" \
    "$(awk -v u="$minimal_start" 'BEGIN { printf "%.1f", u / 1000 }')" 1.05
row "  CPU by then (ms, median, schedstat)" \
    "$(awk -v u="$ours_start_cpu" 'BEGIN { printf "%.1f", u / 1e6 }')" \
    "$(awk -v u="$minimal_start_cpu" 'BEGIN { printf "%.1f", u / 1e6 }')" ""
row "  instructions to the event loop (M)" \
    "$(awk -v n="$ours_start_ir" 'BEGIN { printf "%.2f", n / 1e6 }')" \
    "$(awk -v n="$minimal_start_ir" 'BEGIN { printf "%.2f", n / 1e6 }')" 1.05
row "system calls per tick (strace -f -c)" "$ours_calls" "$minimal_calls" ""
row "CPU utime+stime over a ${RUN_S} s turn (s)" "$(awk -v t="$ours_t" -v h="$hz" 'BEGIN { print t / h }')" \
    "$(awk -v t="$minimal_t" -v h="$hz" 'BEGIN { print t / h }')" ""
echo
echo "CPU per minute in each turn (ms): orvtimer ${ours_cpu_all[*]}; minimal ${minimal_cpu_all[*]}"
echo "wake-ups per second by thread (last turn, after 10 s, ${window_ms} ms):"
echo "  orvtimer: $(grep -v '^total ' <<<"$ours_threads" | tr '\n' ' ')"
echo "  minimal:  $(grep -v '^total ' <<<"$minimal_threads" | tr '\n' ' ')"
in_ms() { printf '%s ' "$@" | awk -v d="$1" '{ for (i = 2; i <= NF; i++) printf "%d ", $i / d }'; }
# The machine's speed drifts over the starts more than the two differ: each
# start of the strip against the minimal clock's right after it holds steadier.
paired=$(for i in "${!ours_us[@]}"; do
    awk -v a="${ours_us[i]}" -v b="${minimal_us[i]}" 'BEGIN { printf "%.4f\n", a / b }'
done | median)
echo "start-up, median of the ${#ours_us[@]} paired ratios: $(awk -v r="$paired" 'BEGIN { printf "%.3f", r }') (goal <= 1.05)"
echo "start-up samples (ms): orvtimer $(in_ms 1000 "${ours_us[@]}")"
echo "                       minimal  $(in_ms 1000 "${minimal_us[@]}")"
echo "(instructions per tick: between the last two of three callgrind dumps, ${CALLGRIND_S} s apart,"
echo " per ${TICK_MS} ms, the first of them ${CALLGRIND_WARM_S} s after the window showed;"
echo " system calls over ${STRACE_S} s while traced; schedstat misses threads that have ended)"
