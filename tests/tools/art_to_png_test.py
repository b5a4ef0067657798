#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web build's art converter: every picture comes back from its PNG pixel for pixel.

    python3 tests/tools/art_to_png_test.py [REPOSITORY]

The PNG files and the bitmaps are read back by decoders of their own here, not by the
converter's code.
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "..", ".."))
CONVERTER = os.path.join(ROOT, "tools", "art_to_png.py")
ASSETS = os.path.join(ROOT, "assets")

sys.path.insert(0, os.path.join(ROOT, "tools"))
import xpm_to_ico  # noqa: E402  (the XPM reader only, for the expected pixels)


def decode_png(data, partly_clear=False):
    """Rows of (r, g, b) or None for a transparent pixel, top row first; with partly_clear,
    rows of (r, g, b, a) as they stand."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
    at, chunks = 8, {}
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        body = data[at + 8:at + 8 + length]
        crc = struct.unpack_from(">I", data, at + 8 + length)[0]
        assert crc == zlib.crc32(kind + body) & 0xFFFFFFFF, f"bad CRC in {kind}"
        chunks[kind] = chunks.get(kind, b"") + body
        at += 12 + length
    width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert depth == 8 and interlace == 0
    channels = {3: 1, 2: 3, 6: 4}[kind]
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = 1 + width * channels
    assert len(raw) == stride * height
    palette = chunks.get(b"PLTE", b"")
    alpha = chunks.get(b"tRNS", b"")
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0, "rows are written unfiltered"
        row = []
        for x in range(width):
            pixel = line[1 + x * channels:1 + (x + 1) * channels]
            if kind == 3:
                index = pixel[0]
                seen = alpha[index] if index < len(alpha) else 255
                pixel = palette[3 * index:3 * index + 3] + bytes([seen])
            if partly_clear:
                row.append(tuple(pixel) + (() if len(pixel) == 4 else (255,)))
                continue
            opaque = len(pixel) == 3 or pixel[3] == 255
            assert opaque or pixel[3] == 0, "a pixel is either opaque or transparent"
            row.append(tuple(pixel[:3]) if opaque else None)
        rows.append(row)
    return rows


def read_8bit_bmp(path):
    with open(path, "rb") as file:
        data = file.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    header, width, height, _, bits = struct.unpack_from("<IiiHH", data, 14)
    assert bits == 8 and height > 0
    palette = [tuple(reversed(data[14 + header + 4 * i:14 + header + 4 * i + 3]))
               for i in range(256)]
    stride = (width + 3) // 4 * 4
    return [[palette[data[offset + stride * (height - 1 - y) + x]] for x in range(width)]
            for y in range(height)]


def read_32bit_bmp(path):
    """Rows of (r, g, b, a) of a bottom-up 32-bit bitmap with its masks in B, G, R, A order."""
    with open(path, "rb") as file:
        data = file.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    _, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    assert bits == 32 and compression == 3 and height > 0
    assert struct.unpack_from("<4I", data, 54) == (0xFF0000, 0xFF00, 0xFF, 0xFF000000)
    return [[(b[2], b[1], b[0], b[3]) for b in
             (data[offset + 4 * (width * (height - 1 - y) + x):][:4] for x in range(width))]
            for y in range(height)]


def convert(*pictures, partly_clear=False):
    """The converter's output, picture by picture, or None with its result when it failed."""
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([sys.executable, CONVERTER, folder, *pictures],
                                capture_output=True, text=True)
        if result.returncode != 0:
            return result, None
        decoded = []
        for picture in pictures:
            name = os.path.splitext(os.path.basename(picture))[0] + ".png"
            with open(os.path.join(folder, name), "rb") as file:
                decoded.append(decode_png(file.read(), partly_clear))
        return result, decoded


class Converter(unittest.TestCase):
    def test_every_picture_of_the_game(self):
        names = sorted(n for n in os.listdir(ASSETS) if n.endswith((".xpm", ".bmp")))
        lines = [n for n in names if "_line" in n]
        paths = [os.path.join(ASSETS, n) for n in names if n not in lines]
        result, decoded = convert(*paths)
        self.assertEqual(result.returncode, 0, result.stderr)
        for path, rows in zip(paths, decoded):
            with self.subTest(os.path.basename(path)):
                expected = (read_8bit_bmp(path) if path.endswith(".bmp") else
                            xpm_to_ico.read_xpm(path))
                self.assertTrue(rows == expected, "the pixels differ")
        # The menu's line keeps every pixel's alpha, partly clear at the glyphs' edges.
        self.assertTrue(lines, "no picture of the banner's line")
        paths = [os.path.join(ASSETS, n) for n in lines]
        result, decoded = convert(*paths, partly_clear=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        for path, rows in zip(paths, decoded):
            with self.subTest(os.path.basename(path)):
                self.assertTrue(rows == read_32bit_bmp(path), "the pixels differ")

    def test_more_colours_than_a_palette_holds(self):
        with tempfile.TemporaryDirectory() as folder:
            keys = [f"{i:03d}" for i in range(300)]
            path = os.path.join(folder, "rich.xpm")
            with open(path, "w", encoding="ascii") as file:
                file.write(f'static char *x[] = {{"301 1 301 3",\n"    c None",\n')
                file.write("".join(f'"{k} c #{i:06X}",\n' for i, k in enumerate(keys)))
                file.write('"   ' + "".join(keys) + '"};\n')
            result, decoded = convert(path)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(decoded[0], xpm_to_ico.read_xpm(path))

    def test_a_broken_picture_is_named_and_fails_the_build(self):
        with tempfile.TemporaryDirectory() as folder:
            broken = os.path.join(folder, "broken.bmp")
            with open(broken, "wb") as file:
                file.write(b"PK not a bitmap")
            result, _ = convert(broken)
            self.assertEqual(result.returncode, 1)
            self.assertIn("broken.bmp", result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
