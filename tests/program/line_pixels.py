#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The menu's blinking line lands on its bitmap's copy: two screenshots of the menu, one with the
line shown and one with it hidden, differ only inside the copy's ink.

    python3 tests/program/line_pixels.py FRAME FRAME LINE_ART_DIR RATIO

FRAME: two pictures of the same part of the screen (any format ImageMagick's convert reads), in
either order; LINE_ART_DIR: the folder with banner_menu_line.bmp and its @2x and @3x; RATIO:
the screen's device pixels per pixel (1.5 for 144 DPI). The copy is found in the hidden frame
by its ink, wherever the window stands; every pixel the line changes must lie under that ink
(at a density whose art is brought to size, within one art pixel of it).
"""

import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from art_to_png import read_bmp  # noqa: E402

DENSEST = 3
SEARCH = 16  # how far from where the change is the copy is looked for, in screen pixels
NEAR = 2  # how far from the darkest place the ink's edges may place it
DARK = 64  # how light, of 255, the copy's ink may be where the line covers it wholly


def frame(path):
    """Rows of (r, g, b) of a picture, read through convert as a binary PPM."""
    data = subprocess.run(["convert", path, "-alpha", "off", "-depth", "8", "ppm:-"],
                          check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    at += 1
    return [[tuple(data[at + 3 * (y * width + x):at + 3 * (y * width + x) + 3])
             for x in range(width)] for y in range(height)]


def art_for(ratio):
    """The art's density and whether it is shown pixel for pixel, as the program chooses."""
    density = min(DENSEST, max(1, math.ceil(ratio - 1e-9)))
    return density, abs(density - ratio) < 1e-9


def line_masks(folder, ratio):
    """The screen pixels the line's ink reaches, and those it covers wholly, as sets of (x, y)
    from the line's box corner; and how much of each pixel it reaches the ink covers, 0 to 1."""
    density, exact = art_for(ratio)
    suffix = f"@{density}x" if density > 1 else ""
    art = read_bmp(os.path.join(folder, f"banner_menu_line{suffix}.bmp"))
    height, width = len(art), len(art[0])
    # The art is brought to size as a part of its bitmap, by the same step as the bitmap.
    step = density / ratio
    shown_w, shown_h = math.ceil(width / step), math.ceil(height / step)
    slack = 0 if exact else 1
    reach, whole, share = set(), set(), {}
    for y in range(shown_h):
        top, bottom = y * step, (y + 1) * step
        rows = range(max(0, math.floor(top) - slack), min(height, math.ceil(bottom) + slack))
        for x in range(shown_w):
            left, right = x * step, (x + 1) * step
            columns = range(max(0, math.floor(left) - slack),
                            min(width, math.ceil(right) + slack))
            alphas = [art[r][c][3] for r in rows for c in columns]
            if max(alphas) > 0:
                reach.add((x, y))
                share[(x, y)] = coverage(art, left, top, step)
            if min(alphas) == 255:
                whole.add((x, y))
    return reach, whole, share


def coverage(art, left, top, step):
    """How much of the square of the art from (left, top), step wide, its ink covers."""
    ink = area = 0.0
    for r in range(math.floor(top), min(len(art), math.ceil(top + step))):
        high = min(top + step, r + 1) - max(top, r)
        for c in range(math.floor(left), min(len(art[0]), math.ceil(left + step))):
            part = high * (min(left + step, c + 1) - max(left, c))
            ink += part * art[r][c][3] / 255
            area += part
    return ink / area if area else 0.0


def lightness(pixel):
    return sum(pixel)


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__.strip().splitlines()[3].strip())
    first, second = frame(argv[1]), frame(argv[2])
    ratio = float(argv[4])
    if len(first) != len(second) or len(first[0]) != len(second[0]):
        sys.exit("FAIL: the two frames differ in size")
    height, width = len(first), len(first[0])
    changed = [(x, y) for y in range(height) for x in range(width)
               if first[y][x] != second[y][x]]
    if not changed:
        sys.exit("FAIL: the two frames are the same: the line did not blink between them")
    total = [sum(lightness(p) for row in f for p in row) for f in (first, second)]
    hidden = first if total[0] > total[1] else second
    reach, whole, share = line_masks(argv[3], ratio)

    def shade(x, y):
        return lightness(hidden[y][x]) if 0 <= x < width and 0 <= y < height else 3 * 255

    def darkness(x0, y0):
        """How light the hidden frame is under the pixels the line covers wholly, 0 to 255."""
        return sum(shade(x0 + x, y0 + y) for x, y in whole) / max(1, len(whole)) / 3

    # The copy: about where the hidden frame is darkest under the pixels the line covers wholly;
    # then, among the places a pixel or two from there as dark, where its darkness follows the
    # ink's share of every pixel, edges too: where the art is brought to size, the dark cores
    # alone may lie as dark a pixel off.
    cx, cy = min(x for x, _ in changed), min(y for _, y in changed)
    mx, my = min(x for x, _ in reach), min(y for _, y in reach)
    mean, ox, oy = min((darkness(nx, ny), nx, ny)
                       for ny in range(cy - my - SEARCH, cy - my + SEARCH + 1)
                       for nx in range(cx - mx - SEARCH, cx - mx + SEARCH + 1))
    if mean > DARK:
        sys.exit(f"FAIL: no copy of the line on the banner (its ink at best {mean:.0f} of 255)")
    _, ox, oy = max((sum(part * (3 * 255 - shade(nx + x, ny + y))
                         for (x, y), part in share.items()), nx, ny)
                    for ny in range(oy - NEAR, oy + NEAR + 1)
                    for nx in range(ox - NEAR, ox + NEAR + 1) if darkness(nx, ny) <= DARK)
    mean = darkness(ox, oy)
    outside = [(x, y) for x, y in changed if (x - ox, y - oy) not in reach]
    print(f"{len(changed)} pixels change as the line blinks, the copy's ink at ({ox}, {oy}) "
          f"{mean:.0f} of 255 dark; {len(outside)} of them outside it")
    if outside:
        far = max(outside, key=lambda p: abs(p[0] - ox))
        sys.exit(f"FAIL: the line is drawn off its copy, e.g. at ({far[0]}, {far[1]})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
