#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The committed art is what its generators draw today, byte for byte.

    python3 tests/tools/art_test.py REPOSITORY BANNER_GENERATOR

Runs tools/pixel_art.py, tools/icons.py and the banner generator into a temporary folder laid
out like assets/ and compares every picture there (the XPMs, the banner BMPs, the theme icons)
with the committed one. Fails naming each file that differs, is missing, or is committed but
no longer drawn, and, when a banner differs, the versions of Qt, FreeType and Liberation Serif
that drew the committed banners (assets/banners_drawn_with.txt) beside those drawing them here.
"""

import filecmp
import glob
import os
import subprocess
import sys
import tempfile

# What the generators make; the rest of assets/ (menu entry, metainfo) is written by hand.
ART = ("*.xpm", "*.bmp", os.path.join("icons", "*"))
# What drew the banners: written with them, compared only to explain a difference, as a newer
# Qt or FreeType may well draw the same bytes.
DRAWN_WITH = "banners_drawn_with.txt"


def art_in(folder):
    return sorted(os.path.relpath(path, folder)
                  for pattern in ART for path in glob.glob(os.path.join(folder, pattern)))


def generate(root, banner_generator, out):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    commands = [
        [sys.executable, os.path.join("tools", "pixel_art.py"), out],
        [sys.executable, os.path.join("tools", "icons.py"), out],
        [banner_generator, out],
    ]
    for command in commands:
        result = subprocess.run(command, cwd=root, env=environment, capture_output=True,
                                text=True)
        if result.returncode != 0:
            sys.exit(f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")


def drawn_with(assets, drawn):
    def versions(folder):
        try:
            with open(os.path.join(folder, DRAWN_WITH), encoding="utf-8") as record:
                return record.read().strip().replace("\n", ", ")
        except FileNotFoundError:
            return "not recorded"
    then, now = versions(assets), versions(drawn)
    if then == now:
        return [f"the banners were drawn with the same versions as here: {now}"]
    return [f"the committed banners were drawn with: {then}", f"this machine draws with: {now}"]


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: art_test.py REPOSITORY BANNER_GENERATOR")
    root, banner_generator = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    assets = os.path.join(root, "assets")
    with tempfile.TemporaryDirectory() as drawn:
        generate(root, banner_generator, drawn)
        made, committed = art_in(drawn), art_in(assets)
        problems = [f"assets/{name}: not committed" for name in made if name not in committed]
        problems += [f"assets/{name}: no generator draws it"
                     for name in committed if name not in made]
        problems += [f"assets/{name}: differs from what is drawn" for name in made
                     if name in committed and not filecmp.cmp(
                         os.path.join(drawn, name), os.path.join(assets, name), shallow=False)]
        if any(".bmp: " in problem for problem in problems):
            problems += drawn_with(assets, drawn)
    if problems:
        sys.exit("the committed art is not what the generators draw (remake it as README.md "
                 "says):\n  " + "\n  ".join(problems))
    print(f"{len(made)} pictures are what the generators draw")


if __name__ == "__main__":
    main()
