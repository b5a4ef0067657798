#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the pixel art (XPM) and the banner bitmaps (BMP) into PNG files, for the web page.

    python3 tools/art_to_png.py OUT_DIR IN.xpm|IN.bmp ...

Each picture becomes OUT_DIR/<its name>.png, pixel for pixel: a picture of at most 256 colours
is written with a palette (its XPM "None" pixels transparent), a 32-bit bitmap with its alpha
channel in colour with that alpha, any other in 24-bit colour with an alpha channel when it has
transparent pixels. Standard library only.
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xpm_to_ico import XpmError, read_xpm  # noqa: E402


# A 32-bit bitmap's masks of red, green, blue and alpha, the only layout read.
BGRA_MASKS = (0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)


def read_bmp(path):
    """An uncompressed 8-bit or 24-bit Windows bitmap as rows of (r, g, b), or a 32-bit one with
    alpha (BI_BITFIELDS in B, G, R, A order) as rows of (r, g, b, a); top row first."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:2] != b"BM" or len(data) < 54:
        raise XpmError(f"{path}: not a Windows bitmap")
    offset = struct.unpack_from("<I", data, 10)[0]
    size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    colours_used = struct.unpack_from("<I", data, 46)[0]
    if bits == 32 and compression == 3 and size >= 108 and \
            struct.unpack_from("<4I", data, 54) == BGRA_MASKS:
        rows = []
        for y in range(abs(height)):
            line = offset + 4 * width * (abs(height) - 1 - y if height > 0 else y)
            rows.append([(data[at + 2], data[at + 1], data[at], data[at + 3])
                         for at in range(line, line + 4 * width, 4)])
        return rows
    if compression != 0 or bits not in (8, 24):
        raise XpmError(f"{path}: only uncompressed 8-bit and 24-bit bitmaps and 32-bit ones "
                       "with alpha are read")
    palette = []
    if bits == 8:
        start = 14 + size
        for i in range(colours_used or 256):
            b, g, r = data[start + 4 * i:start + 4 * i + 3]
            palette.append((r, g, b))
    stride = (width * bits // 8 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        # Rows are stored bottom up unless the height is negative.
        line = offset + stride * (abs(height) - 1 - y if height > 0 else y)
        if bits == 8:
            rows.append([palette[i] for i in data[line:line + width]])
        else:
            rows.append([tuple(reversed(data[line + 3 * x:line + 3 * x + 3]))
                         for x in range(width)])
    return rows


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(
        ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(rows):
    """The PNG file of a picture given as rows of (r, g, b), None for transparent."""
    height, width = len(rows), len(rows[0])
    if len(rows[0][0] or ()) == 4:
        header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
        raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    used = sorted({pixel for row in rows for pixel in row}, key=lambda p: (p is not None, p))
    if len(used) <= 256:
        index = {pixel: i for i, pixel in enumerate(used)}
        header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
        palette = b"".join(bytes(p or (0, 0, 0)) for p in used)
        extra = chunk(b"PLTE", palette)
        if None in index:
            # The transparent entry is sorted first, so one byte of transparency is enough.
            extra += chunk(b"tRNS", b"\0")
        raw = b"".join(b"\0" + bytes(index[p] for p in row) for row in rows)
    else:
        alpha = any(p is None for row in rows for p in row)
        header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
        extra = b""
        raw = b"".join(
            b"\0" + b"".join(bytes(p or (0, 0, 0)) + (b"" if not alpha else
                                                      b"\0" if p is None else b"\xff")
                             for p in row)
            for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    out_dir = argv[1]
    try:
        os.makedirs(out_dir, exist_ok=True)
        for path in argv[2:]:
            name, ext = os.path.splitext(os.path.basename(path))
            rows = read_bmp(path) if ext.lower() == ".bmp" else read_xpm(path)
            with open(os.path.join(out_dir, name + ".png"), "wb") as file:
                file.write(png(rows))
    except (OSError, XpmError) as error:
        print(f"art_to_png: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
