#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
"""The includes of the five folders, drawn part by part (a part is a file's
name without its extension): prints the arrows between folders and fails on
any that runs back up, a folder including one above it or parts that include
each other round a circle. usage: includes.py <source folder>"""
import collections
import os
import re
import sys

# Each folder may include those below it; settings and desktop know nothing
# of each other.
BELOW = {
    "core": set(),
    "settings": {"core"},
    "desktop": {"core"},
    "ui": {"desktop", "settings", "core"},
    "app": {"ui", "desktop", "settings", "core"},
}


def main(root):
    folder_of, files = {}, collections.defaultdict(list)
    for folder in BELOW:
        for path, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".cpp", ".h", ".h.in")):
                    part = name.split(".")[0]
                    folder_of[part] = folder
                    files[part].append(os.path.join(path, name))
    arrows = collections.defaultdict(set)
    for part, paths in files.items():
        for path in paths:
            with open(path, encoding="utf-8") as f:
                for included in re.findall(r'#include "([^"]+)"', f.read()):
                    other = os.path.basename(included).split(".")[0]
                    if other in folder_of and other != part:
                        arrows[part].add(other)

    def named(part):
        return f"{folder_of[part]}/{part}"

    wrong = []
    between = collections.Counter()
    for part, others in arrows.items():
        for other in others:
            a, b = folder_of[part], folder_of[other]
            if a != b:
                between[(a, b)] += 1
                if b not in BELOW[a]:
                    wrong.append(f"{named(part)} -> {named(other)}: {a}/ may not include {b}/")
    state = {}

    def visit(part, path):
        state[part] = "open"
        path.append(part)
        for other in sorted(arrows[part]):
            if state.get(other) == "open":
                circle = path[path.index(other):] + [other]
                wrong.append("round a circle: " + " -> ".join(named(p) for p in circle))
            elif other not in state:
                visit(other, path)
        path.pop()
        state[part] = "done"

    for part in sorted(folder_of):
        if part not in state:
            visit(part, [])
    for (a, b), count in sorted(between.items()):
        print(f"{a}/ -> {b}/  {count}")
    for line in wrong:
        print("FAIL:", line)
    if not folder_of:
        print("FAIL: no sources under", root)
        return 1
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
