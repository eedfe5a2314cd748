#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
"""Nothing of ours that C code calls back runs outside the guard: every
listener table the five folders hand to a C library (libwayland's
*_listener structs) lists only GuardedCallback<...> entries, and every
*_add_listener call passes such a table. An exception thrown through
libwayland's dispatch would skip its own clean-up and end the program.
usage: guards.py <source folder>"""
import os
import re
import sys

FOLDERS = ("core", "settings", "desktop", "ui", "app")
TABLE = re.compile(r"\b(\w+_listener)\s+(\w+)\s*=\s*\{(.*?)\}\s*;", re.S)
ADD = re.compile(r"\b(\w+)_add_listener\s*\(([^;]*?)\)\s*;", re.S)
GUARDED = re.compile(r"\s*(GuardedCallback<[\w:]+>|nullptr)\s*")


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def top_level_split(text):
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return [p for p in parts if p.strip()]


def check(path, text):
    faults, tables = [], set()
    for m in TABLE.finditer(text):
        kind, name, body = m.groups()
        tables.add(name)
        for entry in top_level_split(body):
            if not GUARDED.fullmatch(entry):
                faults.append(f"{path}:{line_of(text, m.start())}: {kind} {name} calls "
                              f"{entry.strip()} outside GuardedCallback<>")
    for m in ADD.finditer(text):
        args = top_level_split(m.group(2))
        table = args[1].strip().lstrip("&") if len(args) > 1 else ""
        if table not in tables:
            faults.append(f"{path}:{line_of(text, m.start())}: {m.group(1)}_add_listener is "
                          f"given {table or '?'}, no listener table of guarded callbacks "
                          f"in this file")
    return faults


def main(root):
    faults, seen = [], 0
    for folder in FOLDERS:
        for path, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    full = os.path.join(path, name)
                    with open(full, encoding="utf-8") as f:
                        text = f.read()
                    seen += len(ADD.findall(text))
                    faults += check(os.path.relpath(full, root), text)
    for fault in faults:
        print(fault)
    if seen == 0:
        print("no *_add_listener call found: the pattern no longer matches the code")
        return 1
    print(f"{seen} listener registrations, {len(faults)} outside the guard")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
