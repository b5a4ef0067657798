#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the game's pixel art and writes it to assets/ as XPM files.

Run from the repository root:  python3 tools/pixel_art.py [ASSETS_DIR]

The marks, the exit door and the large icon are drawn from shapes, the marks
cut by a few hand-placed edges so that their 1x pixels come to the exact
counts; the 16-pixel window icon is a character grid. Each picture also comes
as name@2x.xpm and name@3x.xpm for denser screens, drawn from the same shapes
(cuts and all) at that size, so a change to a shape changes every density; the
16-pixel icon's are the large icon's figure at their size. Nothing is written
if a size, colour or count drifts, because the tests pin them.
"""

import math
import os
import sys

# The denser screens every picture is also drawn for, in device pixels to a pixel.
DENSITIES = (2, 3)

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


# ---- Drawing from shapes ---------------------------------------------------
# A picture is a function from a point in its 1x pixels to a colour (None for
# transparent). Drawn at density d, each device pixel takes the colour at its
# centre, so the 1x file and the denser ones come from the one description.


def drawn(size, density, colour_at):
    """A canvas of size * density pixels, coloured by colour_at(u, v) in 1x units."""
    canvas = Canvas(size * density, size * density)
    for y in range(canvas.height):
        for x in range(canvas.width):
            canvas.set(x, y, colour_at((x + 0.5) / density, (y + 0.5) / density))
    return canvas


def convex(*edges):
    """The convex shape inside every edge (a, b, c), a * u + b * v <= c, as its depth: how far
    a point lies inside its nearest edge (for a convex shape, inside its outline), negative
    outside."""
    unit = [(a / math.hypot(a, b), b / math.hypot(a, b), c / math.hypot(a, b)) for a, b, c in edges]

    def depth(u, v):
        return min(c - a * u - b * v for a, b, c in unit)

    return depth


def outlined(depth, fill, line="black"):
    """The shape filled, with an outline one 1x pixel thick inside its edges."""

    def colour_at(u, v):
        inside = depth(u, v)
        if inside < 0:
            return None
        return line if inside < 1 else fill

    return colour_at


def layered(*layers):
    """The layers drawn one over the other, the first on top; transparent lets the next show."""

    def colour_at(u, v):
        for layer in layers:
            colour = layer(u, v)
            if colour is not None:
                return colour
        return None

    return colour_at


def segment_distance(u, v, a, b):
    (ax, ay), (bx, by) = a, b
    t = ((u - ax) * (bx - ax) + (v - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)
    t = max(0, min(1, t))
    return math.hypot(u - ax - t * (bx - ax), v - ay - t * (by - ay))


def cross(density=1):
    """Two 6-pixel-wide diagonal bands (about 4 pixels thick across the stroke).

    The "\\" stroke lies on top, so its navy line runs unbroken through the
    crossing while the "/" stroke's line stops at it.
    """
    size = 32
    # The square clip leaves a long thin spur on either side of each tip; a slanted cut
    # across each blunts it.
    blunt = convex((1, -2, 1), (-2, 1, 0), (2, -1, 33), (-1, 2, 32))

    def down(u, v):
        # The band's u - v; an even width has no middle pixel, so the navy line
        # sits just off the stroke's centre line.
        d = u - v
        if not (1 <= u < size - 1 and 1 <= v < size - 1 and -2.5 <= d < 3.5):
            return None
        if blunt(u, v) < 0:
            return None
        return "navy" if 0.5 <= d < 1.5 else "blue"

    def up(u, v):
        # The blue count is odd, so a mirror image is one pixel too many; the
        # lower left tip is cut that much shorter.
        if u + 3 * v > 93.5:
            return None
        return down(size - u, v)

    return drawn(size, density, layered(down, up))


def nought(density=1):
    """A blue ring two to three pixels thick with a navy circle along its inside."""
    size = 32

    def ring(u, v):
        r = math.hypot(u - size / 2, v - size / 2)
        # 12.2..13.0 picks out a one-pixel, 8-connected circle at 1x.
        if 12.2 <= r <= 13.0:
            return "navy"
        # Above v = 5 the inner edge has no blue: at 1x that takes off the top two of
        # its eight single-pixel bumps, to hit the count.
        if 11.9 <= r <= 14.25 and (r > 13.0 or v >= 5):
            return "blue"
        return None

    return drawn(size, density, ring)


def exit_door(density=1):
    """An open door and an arrow pointing up, out of the room.

    The leaf, seen almost edge-on, is taller at its free edge than at the hinge.
    """
    # Between the jambs and below the lintel, down to the floor of the room.
    doorway = outlined(convex((-1, 0, -4), (1, 0, 9), (0, -1, -3)), "white")
    # Free edge, hinge, and a top and bottom that close in towards the hinge.
    leaf = outlined(convex((-1, 0, -1), (1, 0, 5), (1, -1, 1.6), (1, 3, 50.1)), "olive")

    def frame(u, v):
        return doorway(u, v) if v < 14 else None  # the floor, which has no outline

    def wall(u, v):
        return "black" if 1 <= u < 2 else None

    def handle(u, v):
        return "black" if math.hypot(u - 2.5, v - 9.5) <= 0.55 else None

    def arrow(u, v):
        tip = (13.5, 7.5)
        shaft = 13 <= u < 14 and 7 <= v < 16
        head = min(segment_distance(u, v, tip, (11.5, 9.5)),
                   segment_distance(u, v, tip, (15.5, 9.5)))
        return "navy" if shaft or head <= 0.5 else None

    return drawn(16, density, layered(arrow, handle, wall, leaf, frame))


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


def images():
    """(name, canvas, size, counts, allowed colours) of every picture at 1x, 2x and 3x; the
    counts are the 1x pictures' own, which the tests pin."""
    mono = {"black", "white", None}
    marks = {"blue", "navy", None}

    def icon16(density):
        # At 16 pixels the window icon is the hand-placed grid; denser, the figure itself.
        return small_window_icon() if density == 1 else window_icon(mono=False, size=16 * density)

    pictures = [
        ("cross", 32, cross, {"blue": 260, "navy": 55, None: 709}, marks),
        ("nought", 32, nought, {"blue": 118, "navy": 72, None: 834}, marks),
        ("exit", 16, exit_door, {None: 142}, None),
        ("icon32_mono", 32, lambda d: window_icon(mono=True, size=32 * d), {}, mono),
        ("icon32", 32, lambda d: window_icon(mono=False, size=32 * d), {}, None),
        ("icon16", 16, icon16, {}, None),
    ]
    result = []
    for density in (1,) + DENSITIES:
        suffix = "" if density == 1 else f"@{density}x"
        for name, size, draw, counts, allowed in pictures:
            result.append((name + suffix, draw(density), size * density,
                           counts if density == 1 else {}, allowed))
    return result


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
    if sys.argv[1:2] in (["-h"], ["--help"]) or len(sys.argv) > 2:
        sys.exit("usage: python3 tools/pixel_art.py [ASSETS_DIR]")
    out = sys.argv[1] if len(sys.argv) > 1 else "assets"
    if not os.path.isdir(out):
        sys.exit(f"no folder {out} (run from the repository root)")
    pictures = images()
    # Check everything before writing anything, so a bad edit leaves the assets alone.
    for name, canvas, size, expected, allowed in pictures:
        check(name, canvas, (size, size), expected, allowed)
    for name, canvas, _, _, _ in pictures:
        write_xpm(canvas, os.path.join(out, name + ".xpm"))


if __name__ == "__main__":
    main()
