#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the picture on the Windows installer's welcome and finish pages, from the game's art.

    python3 tools/installer_art.py OUT.bmp

A 164 by 314 pixel, 24-bit bitmap (the size those pages show at 96 DPI): the program's icon as
tools/icons.py draws it, over a row of a cross, a nought and a cross as the board shows them, on
the banners' pale paper. Standard library only.
"""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icons  # noqa: E402
import pixel_art  # noqa: E402

WIDTH, HEIGHT = 164, 314
PAPER = (240, 238, 226)
ICON = 128


def colour(key):
    return tuple(bytes.fromhex(pixel_art.PALETTE[key][1:]))


def put(picture, canvas, left, top):
    for y, row in enumerate(canvas.pixels):
        for x, key in enumerate(row):
            if key is not None:
                picture[top + y][left + x] = colour(key)


def drawing():
    picture = [[PAPER] * WIDTH for _ in range(HEIGHT)]
    put(picture, icons.image(ICON), (WIDTH - ICON) // 2, 40)
    marks = [pixel_art.cross(), pixel_art.nought(), pixel_art.cross()]
    size = marks[0].width
    gap = 8
    left = (WIDTH - 3 * size - 2 * gap) // 2
    for i, mark in enumerate(marks):
        put(picture, mark, left + i * (size + gap), 40 + ICON + 40)
    return picture


def bmp(picture):
    """A bottom-up 24-bit Windows bitmap of rows of (r, g, b)."""
    height, width = len(picture), len(picture[0])
    stride = (3 * width + 3) & ~3
    pixels = b"".join(
        b"".join(bytes((b, g, r)) for r, g, b in row).ljust(stride, b"\0")
        for row in reversed(picture))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780,
                         0, 0)
    return struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0,
                       14 + len(header)) + header + pixels


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    with open(argv[1], "wb") as file:
        file.write(bmp(drawing()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
