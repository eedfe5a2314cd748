#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Every C++ file of the tree laid out as .clang-format says: names those that
# are not, one a line. usage: format.sh <source folder>
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <source folder>" >&2; exit 2; }
command -v clang-format >/dev/null ||
    { echo "FAIL: clang-format is missing: install clang-format (scripts/deps.sh --test)"; exit 1; }
cd "$1"
mapfile -t files < <(find core settings desktop ui app tests bench packaging \
    \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
((${#files[@]})) || { echo "FAIL: no C++ files under $1"; exit 1; }
unformatted=()
for file in "${files[@]}"; do
    clang-format --dry-run --Werror "$file" 2>/dev/null || unformatted+=("$file")
done
if ((${#unformatted[@]})); then
    echo "FAIL: ${#unformatted[@]} of ${#files[@]} files not as .clang-format lays them out (clang-format -i):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "PASS: ${#files[@]} files"
