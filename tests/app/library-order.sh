#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# The program names the toolkit's and the run-times' libraries before the
# window system's, which spares the dynamic loader millions of lookups at
# each start: usage library-order.sh <orvtimer>
set -euo pipefail
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
position() { grep -nxF "$1" <<<"$needed" | cut -d: -f1; }
first_late=$(grep -nE '^lib(xcb|xkbcommon|wayland)' <<<"$needed" | head -n 1 | cut -d: -f1)
[ -n "$first_late" ] || { echo "FAIL: no window-system library among: $needed"; exit 1; }
listed=$(tr '\n' ' ' <<<"$needed")
for lib in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libstdc++.so.6 libc.so.6; do
    at=$(position "$lib")
    if [ -z "$at" ] || [ "$at" -gt "$first_late" ]; then
        echo "FAIL: $lib comes after the window system's libraries: $listed"
        exit 1
    fi
done
echo "PASS: $listed"
