#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program icon for the desktop's icon theme and writes it to assets/icons/.

Run from the repository root:  python3 tools/icons.py [ASSETS_DIR]
(into ASSETS_DIR/icons/ when given). Check that the files in assets/icons/, and the window
icon's XPMs, are what the pixel art draws:
    python3 tools/icons.py --check

The figure is the one in tools/pixel_art.py: at 16 and 32 pixels the icon is
exactly the program's own window icon (icon16.xpm, icon32.xpm); the other
sizes draw the same slanted sheet at their own scale, pixel by pixel; the SVG
is that sheet as vectors, for any size.
"""

import os
import struct
import sys
import zlib

import pixel_art
from art_to_png import chunk

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
OUT = os.path.join("assets", "icons")


def image(size):
    if size == 16:
        return pixel_art.small_window_icon()
    return pixel_art.window_icon(mono=False, size=size)


def png(canvas):
    """An 8-bit RGBA PNG, written the same way every time (no timestamp, fixed compression)."""
    rows = bytearray()
    for row in canvas.pixels:
        rows.append(0)  # no filter
        for colour in row:
            if colour is None:
                rows += b"\0\0\0\0"
            else:
                rows += bytes.fromhex(pixel_art.PALETTE[colour][1:]) + b"\xff"
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
        + chunk(b"IEND", b"")
    )


def svg():
    """The sheet of window_icon as shapes on its 32-unit drawing: shadow, sheet, title strip,
    menu band, the rule under the band and the outline, in the same colours."""
    a, b, c, d, e, f, g, h = pixel_art.projective(pixel_art.ICON_SHEET)

    def at(u, v):
        w = g * u + h * v + 1
        return (a * u + b * v + c) / w, (d * u + e * v + f) / w

    def points(corners):
        return " ".join(f"{x:.3f},{y:.3f}" for x, y in corners)

    def strip(top, bottom):
        return points([at(0, top), at(1, top), at(1, bottom), at(0, bottom)])

    shadow = pixel_art.ICON_SHADOW
    sheet = [at(0, 0), at(1, 0), at(1, 1), at(0, 1)]
    colour = pixel_art.PALETTE
    (x0, y0), (x1, y1) = at(0, pixel_art.ICON_BAND), at(1, pixel_art.ICON_BAND)
    return "\n".join(
        [
            '<?xml version="1.0" encoding="UTF-8"?>',
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
            f'  <polygon points="{points((x + shadow, y + shadow) for x, y in sheet)}"'
            f' fill="{colour["gray"]}"/>',
            f'  <polygon points="{points(sheet)}" fill="{colour["white"]}"/>',
            f'  <polygon points="{strip(0, pixel_art.ICON_TITLE)}" fill="{colour["aqua"]}"/>',
            f'  <polygon points="{strip(pixel_art.ICON_TITLE, pixel_art.ICON_BAND)}"'
            f' fill="{colour["silver"]}"/>',
            f'  <line x1="{x0:.3f}" y1="{y0:.3f}" x2="{x1:.3f}" y2="{y1:.3f}"'
            f' stroke="{colour["black"]}" stroke-width="1"/>',
            f'  <polygon points="{points(sheet)}" fill="none" stroke="{colour["black"]}"'
            ' stroke-width="1" stroke-linejoin="round"/>',
            "</svg>",
            "",
        ]
    ).encode("ascii")


def files():
    result = {f"kvarnely-{size}.png": png(image(size)) for size in SIZES}
    result["kvarnely.svg"] = svg()
    return result


def main():
    if not os.path.isdir("assets"):
        sys.exit("run from the repository root")
    wanted = files()
    if sys.argv[1:] == ["--check"]:
        stale = []
        for name, data in wanted.items():
            path = os.path.join(OUT, name)
            if not os.path.isfile(path) or open(path, "rb").read() != data:
                stale.append(path)
        # The two sizes that are the window icon are drawn from the same pictures as its files.
        for size in (16, 32):
            path = os.path.join("assets", f"icon{size}.xpm")
            if open(path, encoding="ascii").read() != pixel_art.xpm_text(image(size), path):
                stale.append(path)
        if stale:
            sys.exit("not what the pixel art draws (run tools/pixel_art.py, tools/icons.py): "
                     + " ".join(stale))
        return
    if len(sys.argv) > 2 or sys.argv[1:2] in (["-h"], ["--help"]):
        sys.exit("usage: python3 tools/icons.py [ASSETS_DIR | --check]")
    out = os.path.join(sys.argv[1], "icons") if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    for name, data in wanted.items():
        with open(os.path.join(out, name), "wb") as file:
            file.write(data)


if __name__ == "__main__":
    main()
