#!/usr/bin/env bash
# Compares what orvtimer costs with minimal_clock, on a private Xvfb.
# usage: run.sh <orvtimer> <minimal_clock> [seconds, default 60]
#
# Start-up is timed for each program alone, alternating, median of 15 after one
# warm-up start each. Then both run side by side for the given time from one
# common start: RSS is read at 10 s, CPU time and context switches (all
# threads) over the whole run and over its part after 10 s.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 <orvtimer> <minimal_clock> [seconds]" >&2; exit 2; }
# shellcheck source-path=SCRIPTDIR/../../tests/e2e
. "$(dirname "$0")/../../tests/e2e/lib.sh"
MINIMAL=$(realpath "$2")
RUN_S=${3:-60}
e2e_init "$1"
rm -f "$INI"

OURS_RE="^$TITLE\$"
MINIMAL_RE='^minimal_clock$'

# cpu_ticks PID: utime + stime of the whole process, in clock ticks.
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# run_ns PID: time on a CPU of all live threads, in nanoseconds.
run_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }
# switches PID: voluntary + nonvoluntary context switches of all live threads.
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }'; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
sample() { echo "$(cpu_ticks "$1") $(run_ns "$1") $(switches "$1")"; }

# startup_us PROGRAM TITLE-RE: microseconds from exec to a mapped window, and
# the CPU nanoseconds spent by then.
startup_us() {
    local t0 t1 pid deadline
    t0=${EPOCHREALTIME/[.,]/}
    "$1" >>"$E2E_DIR/bench.log" 2>&1 &
    pid=$!
    deadline=$((t0 + 30000000))
    while [ -z "$(windows_named "$2")" ]; do
        ((${EPOCHREALTIME/[.,]/} < deadline)) || fail "$1 showed no window"
    done
    t1=${EPOCHREALTIME/[.,]/}
    local ns
    ns=$(run_ns "$pid")
    kill -TERM "$pid"
    wait "$pid" || true
    wait_for 10 no_window "$2" || fail "$1 left its window"
    echo "$((t1 - t0)) $ns"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

ours_us=()
minimal_us=()
ours_cpu=()
minimal_cpu=()
startup_us "$APP" "$OURS_RE" >/dev/null
startup_us "$MINIMAL" "$MINIMAL_RE" >/dev/null
for _ in $(seq 15); do
    read -r us ns <<<"$(startup_us "$APP" "$OURS_RE")"
    ours_us+=("$us")
    ours_cpu+=("$ns")
    read -r us ns <<<"$(startup_us "$MINIMAL" "$MINIMAL_RE")"
    minimal_us+=("$us")
    minimal_cpu+=("$ns")
done
ours_start=$(printf '%s\n' "${ours_us[@]}" | median)
minimal_start=$(printf '%s\n' "${minimal_us[@]}" | median)
ours_start_cpu=$(printf '%s\n' "${ours_cpu[@]}" | median)
minimal_start_cpu=$(printf '%s\n' "${minimal_cpu[@]}" | median)

start_app
ours=$APP_PID
"$MINIMAL" >>"$E2E_DIR/bench.log" 2>&1 &
minimal=$!
APP_PIDS+=("$minimal")
t0=$(now_ms)
wait_window "$OURS_RE" >/dev/null
wait_window "$MINIMAL_RE" >/dev/null
sleep_until() { sleep "$(awk -v ms=$(($1 - $(now_ms))) 'BEGIN { print (ms > 0 ? ms / 1000 : 0) }')"; }
sleep_until $((t0 + 10000))
ours_rss=$(rss_kb "$ours")
minimal_rss=$(rss_kb "$minimal")
read -r _ ours_ns10 ours_cs10 <<<"$(sample "$ours")"
read -r _ minimal_ns10 minimal_cs10 <<<"$(sample "$minimal")"
sleep_until $((t0 + RUN_S * 1000))
read -r ours_t ours_ns ours_cs <<<"$(sample "$ours")"
read -r minimal_t minimal_ns minimal_cs <<<"$(sample "$minimal")"
kill -TERM "$ours" "$minimal"
expect_exit "$ours" 10

hz=$(getconf CLK_TCK)
row() { # label ours minimal goal
    awk -v l="$1" -v a="$2" -v b="$3" -v g="$4" 'BEGIN {
        r = b > 0 ? sprintf("%.2f", a / b) : "-"
        verdict = (g == "" || r == "-") ? "" : (r + 0 <= g + 0 ? "ok" : "MISSED")
        printf "%-40s %12s %12s %7s  %s\n", l, a, b, r, (g == "" ? "" : "goal <= " g " " verdict)
    }'
}
printf '%-40s %12s %12s %7s\n' "" orvtimer minimal ratio
row "start-up to mapped window (ms, median)" "$((ours_start / 1000))" "$((minimal_start / 1000))" 1.2
row "  CPU by then, schedstat (ms, median)" "$((ours_start_cpu / 1000000))" "$((minimal_start_cpu / 1000000))" ""
row "VmRSS after 10 s (kB)" "$ours_rss" "$minimal_rss" 1.15
row "CPU utime+stime over ${RUN_S} s (s)" "$(awk -v t="$ours_t" -v h="$hz" 'BEGIN { print t / h }')" \
    "$(awk -v t="$minimal_t" -v h="$hz" 'BEGIN { print t / h }')" 1.2
row "  CPU on a core, schedstat (ms)" "$((ours_ns / 1000000))" "$((minimal_ns / 1000000))" ""
row "  of it after 10 s, schedstat (ms)" "$(((ours_ns - ours_ns10) / 1000000))" \
    "$(((minimal_ns - minimal_ns10) / 1000000))" ""
row "context switches over ${RUN_S} s" "$ours_cs" "$minimal_cs" ""
row "  of them after 10 s" "$((ours_cs - ours_cs10))" "$((minimal_cs - minimal_cs10))" ""
in_ms() { printf '%s ' "$@" | awk -v d="$1" '{ for (i = 2; i <= NF; i++) printf "%d ", $i / d }'; }
echo "start-up samples (ms): orvtimer $(in_ms 1000 "${ours_us[@]}")"
echo "                       minimal  $(in_ms 1000 "${minimal_us[@]}")"
echo "start-up CPU (ms):     orvtimer $(in_ms 1000000 "${ours_cpu[@]}")"
echo "                       minimal  $(in_ms 1000000 "${minimal_cpu[@]}")"
echo "(utime+stime counts in 1/$hz s; schedstat is in ns but misses threads that have ended)"
