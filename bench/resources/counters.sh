# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# shellcheck shell=bash
# What the resource benchmarks read of a running process, sourced after
# tests/e2e/lib.sh: CPU time and wake-ups from /proc, instructions from
# callgrind, and the rows of their tables.

# run_ns PID: time on a CPU of all live threads, in nanoseconds.
run_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }
# wakeups PID: "tid:name:voluntary-switches" for each live thread.
wakeups() {
    local t
    for t in /proc/"$1"/task/*; do
        printf '%s:%s:%s\n' "${t##*/}" "$(tr ' :' '__' <"$t/comm")" \
            "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$t/status")"
    done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
med() { printf '%s\n' "$@" | median; }
sleep_until() { sleep "$(awk -v ms=$(($1 - $(now_ms))) 'BEGIN { print (ms > 0 ? ms / 1000 : 0) }')"; }

# snapshot PID FILE: the CPU nanoseconds on the first line, then the threads.
snapshot() { { run_ns "$1"; wakeups "$1"; } >"$2"; }
# per_thread FILE-A FILE-B MS: "thread rate" of wake-ups per second, the total last.
per_thread() {
    awk -F: -v ms="$3" 'FNR == 1 { next } NR == FNR { before[$1] = $3; next }
        { n = $3 - before[$1]; total += n; printf "%s %.2f\n", $2, n * 1000 / ms }
        END { printf "total %.2f\n", total * 1000 / ms }' "$1" "$2"
}
# cpu_per_min FILE-A FILE-B MS: CPU milliseconds per minute between the snapshots.
cpu_per_min() {
    awk -v ms="$3" 'FNR == 1 { ns[NR == FNR] = $1 }
        END { printf "%.1f", (ns[0] - ns[1]) / 1e6 * 60000 / ms }' "$1" "$2"
}

# cg_start NAME PROGRAM [ARGS...]: starts it under callgrind, all threads
# counted together, with the options in CG_OPTS besides; its pid is CG_PID.
# Dumps go to E2E_DIR/callgrind.NAME.PID.N.
CG_OPTS=()
cg_start() {
    local name=$1
    shift
    valgrind --tool=callgrind --compress-strings=no "${CG_OPTS[@]}" \
        --callgrind-out-file="$E2E_DIR/callgrind.$name.%p" "$@" >>"$E2E_DIR/bench.log" 2>&1 &
    CG_PID=$!
    APP_PIDS+=("$CG_PID")
}
# cg_dump PID...: a dump of each, holding what each did since its last one.
cg_dump() {
    local pid
    for pid; do callgrind_control -d "$pid" >/dev/null 2>&1; done
}
# cg_per FILE MS PERIOD-MS: the instructions of a dump per period of the time it covers.
cg_per() {
    awk -v ms="$2" -v t="$3" '/^(summary|totals):/ { ir = $2 } END { printf "%.0f", ir * t / ms }' "$1"
}
# cg_calls_per FILE FUNCTION MS PERIOD-MS: calls to FUNCTION per period.
cg_calls_per() {
    awk -v f="$2" -v ms="$3" -v t="$4" '/^cfn=/ { to = substr($0, 5) }
        /^calls=/ { if (to == f) { split(substr($0, 7), c, " "); n += c[1] } }
        END { printf "%.1f", n * t / ms }' "$1"
}

# row LABEL A B GOAL: a table row with A / B, checked against GOAL when one is given.
row() {
    awk -v l="$1" -v a="$2" -v b="$3" -v g="$4" 'BEGIN {
        r = b > 0 ? sprintf("%.2f", a / b) : "-"
        verdict = (g == "" || r == "-") ? "" : (r + 0 <= g + 0 ? "ok" : "MISSED")
        printf "| %-42s | %10s | %10s | %6s | %s |\n", l, a, b, r, (g == "" ? "" : "<= " g " " verdict)
    }'
}
# header A B: the table's head, A and B naming the two columns.
header() {
    printf '| %-42s | %10s | %10s | %6s | %s |\n' "" "$1" "$2" ratio goal
    printf '|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..44})" ------------ ------------ -------- ------
}
