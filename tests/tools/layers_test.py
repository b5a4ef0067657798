#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the core's folders include one way only: each folder of src/ includes only itself
and the folders below it, and a front end no other front end.

    python3 tests/tools/layers_test.py REPOSITORY_ROOT
"""
import os
import re
import sys

# Ground floor first.
CORE = ["board", "design", "opponent", "judge", "banner", "game", "app"]
FRONT_ENDS = ["qt", "win32", "web"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z0-9_]+)/', re.MULTILINE)


def allowed(folder):
    if folder in CORE:
        return set(CORE[: CORE.index(folder) + 1])
    return set(CORE) | {folder}


def main():
    src = os.path.join(sys.argv[1], "src")
    wrong = []
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        if folder not in CORE and folder not in FRONT_ENDS:
            wrong.append(f"src/{folder}/ is in no layer")
            continue
        for root, _, names in os.walk(path):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                file = os.path.join(root, name)
                with open(file, encoding="utf-8") as text:
                    for included in INCLUDE.findall(text.read()):
                        if included not in allowed(folder):
                            wrong.append(f"{os.path.relpath(file, sys.argv[1])} includes {included}/")
    if wrong:
        sys.exit("includes that run the wrong way:\n  " + "\n  ".join(wrong))
    print("every folder includes only itself and the folders below it")


if __name__ == "__main__":
    main()
