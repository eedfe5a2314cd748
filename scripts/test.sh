#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Installs what is missing, runs a short bounded pass of the settings fuzzer
# (clang), then builds and runs the whole suite twice: a normal build and one
# under AddressSanitizer + UndefinedBehaviorSanitizer, both with warnings as
# errors. The tests run in a session of their own (tests/e2e/seal.sh): when
# the script ends, passed or failed, nothing they started still runs and
# nothing they made is left in the temp folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# Nothing here reads a terminal; a closed stdin would hand fd 0 to the first
# file or socket a program opens.
exec </dev/null
bash scripts/deps.sh --test
jobs=$(nproc)

# shellcheck source-path=SCRIPTDIR/..
. tests/e2e/seal.sh
# Where the clock keeps its lock when no runtime folder will do: under the
# home the account database names, and /tmp. The tests give every copy a
# runtime folder of its own or a stand-in account; one that reaches these
# places has escaped its seal.
outside_places() {
    local home
    home=$(getent passwd "$(id -u)" | cut -d: -f6)
    { find "${home:-/nonexistent}/.cache/orvtimer" "/tmp/orvtimer-$(id -u)" -mindepth 1 \
        -name 'orvtimer.*' 2>/dev/null || true; } | sort
}
# remove_escaped: what appeared there since the start is named, removed,
# and fails the run, passed or not.
remove_escaped() {
    local escaped path
    escaped=$(comm -13 <(echo "$outside_before") <(outside_places))
    [ -n "$escaped" ] || return 0
    echo "FAIL: tests left these outside their folders (now removed):" >&2
    echo "$escaped" >&2
    while IFS= read -r path; do rm -f -- "$path"; done <<<"$escaped"
    return 1
}
outside_before=$(outside_places)

run=$(mktemp -d "${TMPDIR:-/tmp}/orv-test.XXXXXX")
chmod 0711 "$run"
session=''
trap 'end_session "$session" ORV_TEST_RUN; rm -rf "$run"; remove_escaped || exit 1' EXIT
trap 'exit 143' TERM INT HUP
# The builds keep the user's home (the install prefix is cached from it)
# but put their temp files in the run's folder.
mkdir -m 0700 "$run/build"
export TMPDIR=$run/build

# sealed NAME COMMAND...: COMMAND in a session of its own, ended with it.
sealed() {
    session=$run/$1
    shift
    mkdir -m 0700 "$session"
    local rc=0
    (seal_session "$session" ORV_TEST_RUN && "$@") || rc=$?
    end_session "$session" ORV_TEST_RUN
    session=''
    return "$rc"
}

echo "=== fuzz ==="
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
sealed fuzz ctest --preset fuzz
for preset in ci asan; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  sealed "$preset" ctest --preset "$preset" -j"$jobs"
done
