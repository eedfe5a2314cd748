#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Every shell script of the tree without a shellcheck warning or error.
# usage: shellcheck.sh <source folder>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <source folder>" >&2; exit 2; }
command -v shellcheck >/dev/null ||
    { echo "FAIL: shellcheck is missing: install shellcheck (scripts/deps.sh --test)"; exit 1; }
cd "$1"
mapfile -t scripts < <({ find scripts tests bench packaging -name '*.sh' -type f; echo .ci/run; } | sort)
shellcheck --external-sources --severity=warning "${scripts[@]}"
echo "PASS: ${#scripts[@]} scripts"
