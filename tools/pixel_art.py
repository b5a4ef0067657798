#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the game's pixel art and writes it to assets/ as XPM files.

Run from the repository root:  python3 tools/pixel_art.py

The marks and the large icon are drawn geometrically, the marks then trimmed by
a few hand-picked pixels to their exact pixel counts; the 16-pixel pictures are
character grids. Each picture also comes as name@2x.xpm and name@3x.xpm for
denser screens, drawn again from its shapes at that size. Nothing is written if a size, colour or count drifts, because
the tests pin them.
"""

import math
import os
import sys

# The 16-colour VGA palette; nothing else is used.
PALETTE = {
    "black": "#000000",
    "maroon": "#800000",
    "green": "#008000",
    "olive": "#808000",
    "navy": "#000080",
    "purple": "#800080",
    "teal": "#008080",
    "silver": "#C0C0C0",
    "gray": "#808080",
    "red": "#FF0000",
    "lime": "#00FF00",
    "yellow": "#FFFF00",
    "blue": "#0000FF",
    "fuchsia": "#FF00FF",
    "aqua": "#00FFFF",
    "white": "#FFFFFF",
}

# Pixel characters in the XPM files, so a file stays readable as text.
SYMBOLS = {
    None: " ",
    "black": "k",
    "navy": "n",
    "blue": "b",
    "olive": "o",
    "white": "w",
    "silver": "s",
    "gray": "g",
    "aqua": "a",
}

# Characters for the hand-drawn grids below.
GRID_KEY = {
    ".": None,
    "K": "black",
    "W": "white",
    "O": "olive",
    "N": "navy",
    "A": "aqua",
    "S": "silver",
    "G": "gray",
}


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[None] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def paint(self, points, colour):
        for x, y in points:
            self.set(x, y, colour)

    def counts(self):
        result = {}
        for row in self.pixels:
            for colour in row:
                result[colour] = result.get(colour, 0) + 1
        return result


def from_grid(rows):
    canvas = Canvas(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        assert len(row) == canvas.width, f"ragged grid row {y}"
        for x, ch in enumerate(row):
            canvas.set(x, y, GRID_KEY[ch])
    return canvas


def mirrored(points, width):
    return {(width - 1 - x, y) for x, y in points}


def cross():
    """Two 6-pixel-wide diagonal bands (about 4 pixels thick across the stroke).

    The "\\" stroke lies on top, so its navy line runs unbroken through the
    crossing while the "/" stroke's line stops at it.
    """
    size = 32
    lo, hi = 1, size - 2
    # x - y offsets of the band; an even width has no middle pixel, so the navy
    # line at offset 1 sits just off the stroke's centre line.
    band = range(-2, 4)
    down = {(x, y) for x in range(lo, hi + 1) for y in range(lo, hi + 1) if x - y in band}
    # Blunt the long thin spurs the square clip leaves at each tip.
    down -= {(4, 1), (1, 3), (30, 27), (28, 30)}
    down_line = {(x, y) for x, y in down if x - y == 1}
    up = mirrored(down, size)
    up_line = mirrored(down_line, size)

    canvas = Canvas(size, size)
    canvas.paint(up, "blue")
    canvas.paint(up_line, "navy")
    canvas.paint(down, "blue")
    canvas.paint(down_line, "navy")
    # The blue count is odd, so a mirror image is one pixel too many; the lower
    # left tip gives it up.
    canvas.set(2, 30, None)
    return canvas


def nought():
    """A blue ring two to three pixels thick with a navy circle along its inside."""
    size = 32
    centre = (size - 1) / 2

    canvas = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - centre, y - centre)
            # 12.2..13.0 picks out a one-pixel, 8-connected circle.
            if 12.2 <= r <= 13.0:
                canvas.set(x, y, "navy")
            elif 11.9 <= r <= 14.25:
                canvas.set(x, y, "blue")
    # Two of the eight single-pixel bumps on the inner edge go, to hit the count.
    canvas.set(12, 4, None)
    canvas.set(19, 4, None)
    return canvas


def exit_door():
    """An open door and an arrow pointing up, out of the room.

    The leaf, seen almost edge-on, is taller at its free edge than at the hinge.
    """
    return from_grid(
        [
            ".K..............",
            ".KK.............",
            ".KOK............",
            ".KOOKKKKK.......",
            ".KOOKWWWK.......",
            ".KOOKWWWK.......",
            ".KOOKWWWK.......",
            ".KOOKWWWK....N..",
            ".KOOKWWWK...NNN.",
            ".KKOKWWWK..N.N.N",
            ".KOOKWWWK....N..",
            ".KOOKWWWK....N..",
            ".KOOKWWWK....N..",
            ".KOOKWWWK....N..",
            ".KOKK........N..",
            ".KKK.........N..",
        ]
    )


def projective(quad):
    """Heckbert's closed form of the projective map taking the unit square's
    corners, clockwise from (0,0), to quad: the coefficients a..h of
    x = (au + bv + c) / (gu + hv + 1), y = (du + ev + f) / (gu + hv + 1)."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = quad
    dx1, dx2, dx3 = x1 - x2, x3 - x2, x0 - x1 + x2 - x3
    dy1, dy2, dy3 = y1 - y2, y3 - y2, y0 - y1 + y2 - y3
    den = dx1 * dy2 - dx2 * dy1
    g = (dx3 * dy2 - dx2 * dy3) / den
    h = (dx1 * dy3 - dx3 * dy1) / den
    a, b, c = x1 - x0 + g * x1, x3 - x0 + h * x3, x0
    d, e, f = y1 - y0 + g * y1, y3 - y0 + h * y3, y0
    return a, b, c, d, e, f, g, h


def square_to_quad(quad):
    """The inverse of projective(quad): (x, y) -> (u, v), so a pixel can ask
    where on the sheet it lies (the adjugate of the map's matrix)."""
    a, b, c, d, e, f, g, h = projective(quad)
    # Adjugate of [[a, b, c], [d, e, f], [g, h, 1]].
    m = [
        [e - f * h, c * h - b, b * f - c * e],
        [f * g - d, a - c * g, c * d - a * f],
        [d * h - e * g, b * g - a * h, a * e - b * d],
    ]

    def inverse(x, y):
        w = m[2][0] * x + m[2][1] * y + m[2][2]
        return (m[0][0] * x + m[0][1] * y + m[0][2]) / w, (m[1][0] * x + m[1][1] * y + m[1][2]) / w

    return inverse


# The program icon's sheet, drawn on 32 pixels: its corners clockwise from top left (the right
# edge is the far one), where down the sheet the title strip and the menu band end, and how far
# the shadow falls. tools/icons.py scales the same figure to the other sizes.
ICON_SHEET = [(3.2, 3.2), (25.8, 7.2), (26.8, 25.8), (4.2, 28.8)]
ICON_TITLE, ICON_BAND = 0.16, 0.28
ICON_SHADOW = 2


def window_icon(mono, size=32):
    """A blank window seen at a slant: title strip, menu band, white client area.

    In black and white the title strip turns black and the shadow is dithered,
    so that it does not merge with the outline. Larger than 32 pixels the
    outline, the rule under the band and the shadow grow with the figure.
    """
    scale = size / 32
    shadow = round(ICON_SHADOW * scale)
    line = max(1, round(scale))
    where = square_to_quad([(x * scale, y * scale) for x, y in ICON_SHEET])
    title, band = ICON_TITLE, ICON_BAND

    def on_sheet(x, y):
        u, v = where(x + 0.5, y + 0.5)
        return v if 0 <= u <= 1 and 0 <= v <= 1 else None

    # Each pixel's place down the sheet, or None off it; asked many times per pixel.
    sheet = [[on_sheet(x, y) for x in range(size)] for y in range(size)]

    def sheet_at(x, y):
        return sheet[y][x]

    def inside(x, y):
        return 0 <= x < size and 0 <= y < size and sheet[y][x] is not None

    def crosses(x, y, v, limit):
        # A rule `line` pixels thick: this pixel is above the limit, one of those below past it.
        below = [sheet_at(x, y + d) for d in range(1, line + 1) if y + d < size]
        return v < limit and any(b is not None and b >= limit for b in below)

    canvas = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            v = sheet_at(x, y)
            if v is None:
                if inside(x - shadow, y - shadow):
                    canvas.set(x, y, ("black" if (x + y) % 2 else None) if mono else "gray")
                continue
            # Eight neighbours, so the outline has no diagonal gaps at its steps.
            near = range(-line, line + 1)
            edge = not all(inside(x + dx, y + dy) for dx in near for dy in near)
            if edge or crosses(x, y, v, band):
                colour = "black"
            elif v < title:
                colour = "black" if mono else "aqua"
            elif v < band:
                colour = "white" if mono else "silver"
            else:
                colour = "white"
            canvas.set(x, y, colour)
    return canvas


def small_window_icon():
    """The 16-pixel window icon, drawn by hand: at this size every step of the
    slanted outline has to be placed deliberately."""
    return from_grid(
        [
            "................",
            ".KKKK...........",
            ".KAAAKKKK.......",
            ".KAAAAAAAKKKK...",
            ".KSSSAAAAAAAKG..",
            ".KWWWSSSSAAAKG..",
            ".KWWWWWWWSSSKG..",
            ".KWWWWWWWWWWKG..",
            "..KWWWWWWWWWWKG.",
            "..KWWWWWWWWWWKG.",
            "..KWWWWWWWWWWKG.",
            "..KWWWWWWWWWWKG.",
            "..KWWWWWWWKKKKG.",
            "..KWWWWKKKGGGGG.",
            "..KKKKKGGGG.....",
            "...GGGGG........",
        ]
    )


# ---- Denser art ------------------------------------------------------------
# The same pictures for screens with 2 or 3 device pixels to a pixel, drawn
# again from their shapes at that size rather than enlarged: each pixel asks
# where its centre falls in the 1x picture's coordinates.


def sampled(size, density, colour_at):
    """A canvas of size * density pixels, coloured by colour_at(u, v) in 1x units."""
    canvas = Canvas(size * density, size * density)
    for y in range(canvas.height):
        for x in range(canvas.width):
            canvas.set(x, y, colour_at((x + 0.5) / density, (y + 0.5) / density))
    return canvas


def outlined(size, density, inside, fill, line="black"):
    """The region inside(u, v) filled, with an outline one 1x pixel thick."""
    total = size * density
    near = [(dx, dy) for dx in range(-density, density + 1) for dy in range(-density, density + 1)]

    def at(x, y):
        return 0 <= x < total and 0 <= y < total and inside((x + 0.5) / density, (y + 0.5) / density)

    canvas = Canvas(total, total)
    for y in range(total):
        for x in range(total):
            if at(x, y):
                edge = not all(at(x + dx, y + dy) for dx, dy in near)
                canvas.set(x, y, line if edge else fill)
    return canvas


def overlay(below, above):
    """above drawn over below, its transparent pixels letting below show."""
    for y, row in enumerate(above.pixels):
        for x, colour in enumerate(row):
            if colour is not None:
                below.set(x, y, colour)
    return below


def dense_cross(density):
    """The two bands of the cross; the "\\" stroke on top, its navy line unbroken."""

    def down(u, v):
        d = u - v
        if not (1 <= u < 31 and 1 <= v < 31 and -2.5 <= d < 3.5):
            return None
        return "navy" if 0.5 <= d < 1.5 else "blue"

    return sampled(32, density, lambda u, v: down(u, v) or down(32 - u, v))


def dense_nought(density):
    """The blue ring with its navy circle along the inside."""

    def ring(u, v):
        r = math.hypot(u - 16, v - 16)
        if 12.2 <= r <= 13.0:
            return "navy"
        if 11.9 <= r <= 14.25:
            return "blue"
        return None

    return sampled(32, density, ring)


def dense_exit_door(density):
    """The open door and the arrow out of the room, from their shapes."""

    def doorway(u, v):
        return 4 <= u < 9 and 3 <= v < 14 + 1

    def opening(u, v):
        return "white" if 5 <= u < 8 and 4 <= v < 14 else None

    def leaf(u, v):
        return 1 <= u < 5 and v >= u - 1 and v <= 16 - (u - 1) / 3

    def wall(u, v):
        return "black" if 1 <= u < 2 else None

    def handle(u, v):
        return "black" if math.hypot(u - 2.5, v - 9.5) <= 0.55 else None

    def segment_distance(u, v, a, b):
        (ax, ay), (bx, by) = a, b
        t = max(0, min(1, ((u - ax) * (bx - ax) + (v - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
        return math.hypot(u - ax - t * (bx - ax), v - ay - t * (by - ay))

    def arrow(u, v):
        tip = (13.5, 7.5)
        shaft = 13 <= u < 14 and 7 <= v < 16
        head = min(segment_distance(u, v, tip, (11.5, 9.5)), segment_distance(u, v, tip, (15.5, 9.5)))
        return "navy" if shaft or head <= 0.5 else None

    canvas = outlined(16, density, doorway, None)
    # The outline's bottom edge is the floor, which the doorway has none of.
    for y in range(14 * density, 16 * density):
        for x in range(canvas.width):
            canvas.set(x, y, None)
    overlay(canvas, sampled(16, density, opening))
    overlay(canvas, outlined(16, density, leaf, "olive"))
    overlay(canvas, sampled(16, density, wall))
    overlay(canvas, sampled(16, density, handle))
    overlay(canvas, sampled(16, density, arrow))
    return canvas


def dense_images():
    """(name, canvas, size, allowed colours) of every picture in 2x and 3x."""
    mono = {"black", "white", None}
    marks = {"blue", "navy", None}
    images = []
    for density in (2, 3):
        suffix = f"@{density}x"
        images += [
            ("cross" + suffix, dense_cross(density), 32 * density, marks),
            ("nought" + suffix, dense_nought(density), 32 * density, marks),
            ("exit" + suffix, dense_exit_door(density), 16 * density, None),
            ("icon32_mono" + suffix, window_icon(mono=True, size=32 * density), 32 * density, mono),
            ("icon32" + suffix, window_icon(mono=False, size=32 * density), 32 * density, None),
            ("icon16" + suffix, window_icon(mono=False, size=16 * density), 16 * density, None),
        ]
    return images


def xpm_text(canvas, path):
    """The XPM file for path, its C name taken from the file name."""
    colours = sorted({c for row in canvas.pixels for c in row}, key=lambda c: SYMBOLS[c])
    name = os.path.splitext(os.path.basename(path))[0].replace("@", "_") + "_xpm"
    lines = [
        "/* XPM */",
        f"static const char *const {name}[] = {{",
        f'"{canvas.width} {canvas.height} {len(colours)} 1",',
    ]
    for colour in colours:
        value = "None" if colour is None else PALETTE[colour]
        lines.append(f'"{SYMBOLS[colour]} c {value}",')
    rows = ['"' + "".join(SYMBOLS[c] for c in row) + '"' for row in canvas.pixels]
    lines.append(",\n".join(rows))
    lines.append("};")
    return "\n".join(lines) + "\n"


def write_xpm(canvas, path):
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(xpm_text(canvas, path))


def check(name, canvas, size, expected, allowed=None):
    """Exits with a message unless the image has the size and counts asked for."""
    problems = []
    if (canvas.width, canvas.height) != size:
        problems.append(f"size {canvas.width}x{canvas.height}, want {size[0]}x{size[1]}")
    got = canvas.counts()
    for colour, want in expected.items():
        if got.get(colour, 0) != want:
            problems.append(f"{colour or 'transparent'}: {got.get(colour, 0)}, want {want}")
    allowed = set(PALETTE) | {None} if allowed is None else allowed
    for colour in got:
        if colour not in allowed:
            problems.append(f"unexpected colour {colour}")
    if problems:
        sys.exit(f"{name}: " + "; ".join(problems))


def main():
    if not os.path.isdir("assets"):
        sys.exit("run from the repository root")
    mono = {"black", "white", None}
    marks = {"blue", "navy", None}
    images = [
        ("cross", cross(), (32, 32), {"blue": 260, "navy": 55, None: 709}, marks),
        ("nought", nought(), (32, 32), {"blue": 118, "navy": 72, None: 834}, marks),
        ("exit", exit_door(), (16, 16), {None: 142}, None),
        ("icon32_mono", window_icon(mono=True), (32, 32), {}, mono),
        ("icon32", window_icon(mono=False), (32, 32), {}, None),
        ("icon16", small_window_icon(), (16, 16), {}, None),
    ]
    images += [(name, canvas, (size, size), {}, allowed) for name, canvas, size, allowed in dense_images()]
    # Check everything before writing anything, so a bad edit leaves the assets alone.
    for name, canvas, size, expected, allowed in images:
        check(name, canvas, size, expected, allowed)
    for name, canvas, _, _, _ in images:
        write_xpm(canvas, os.path.join("assets", name + ".xpm"))


if __name__ == "__main__":
    main()
