#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The XPM to icon converter of the Windows build: every picture comes back pixel for pixel.

    python3 tests/tools/xpm_to_ico_test.py [REPOSITORY]

The icons are read back by a decoder of their own here, not by the converter's code.
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "..", ".."))
CONVERTER = os.path.join(ROOT, "tools", "xpm_to_ico.py")
ASSETS = os.path.join(ROOT, "assets")

sys.path.insert(0, os.path.join(ROOT, "tools"))
import xpm_to_ico  # noqa: E402  (the XPM reader only, for the expected pixels)


def decode_ico(data):
    """Each image as (bits per pixel, rows of (r, g, b) or None), top row first; a PNG image as
    (bits per pixel, its bytes)."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind) == (0, 1), "not an icon file"
    images = []
    for n in range(count):
        width, height, colours, _, planes, bits, size, offset = struct.unpack_from(
            "<BBBBHHII", data, 6 + 16 * n)
        width, height = width or 256, height or 256
        if data[offset:offset + 8] == b"\x89PNG\r\n\x1a\n":
            assert struct.unpack_from(">II", data, offset + 16) == (width, height)
            images.append((bits, data[offset:offset + size]))
            continue
        header = struct.unpack_from("<IiiHHIIiiII", data, offset)
        assert header[0] == 40 and header[1] == width and header[2] == 2 * height
        assert header[4] == bits and planes == 1
        assert colours == (1 << bits if bits < 8 else 0)
        at = offset + 40
        palette = []
        if bits < 8:
            for i in range(1 << bits):
                b, g, r, _ = data[at + 4 * i:at + 4 * i + 4]
                palette.append((r, g, b))
            at += 4 * (1 << bits)
        stride = (width * bits + 31) // 32 * 4
        mask_stride = (width + 31) // 32 * 4
        mask_at = at + stride * height
        assert offset + size == mask_at + mask_stride * height, "the sizes do not add up"
        rows = []
        for y in range(height):
            row_at = at + stride * (height - 1 - y)
            mask_row = mask_at + mask_stride * (height - 1 - y)
            row = []
            for x in range(width):
                transparent = data[mask_row + x // 8] >> (7 - x % 8) & 1
                if bits == 24:
                    b, g, r = data[row_at + 3 * x:row_at + 3 * x + 3]
                    colour = (r, g, b)
                else:
                    bit = x * bits
                    index = data[row_at + bit // 8] >> (8 - bits - bit % 8) & ((1 << bits) - 1)
                    colour = palette[index]
                if transparent:
                    assert colour == (0, 0, 0), "a transparent pixel must be black underneath"
                    row.append(None)
                else:
                    row.append(colour)
            rows.append(row)
        images.append((bits, rows))
    return images


def convert(*pictures):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "out.ico")
        result = subprocess.run([sys.executable, CONVERTER, out, *pictures],
                                capture_output=True, text=True)
        if result.returncode != 0:
            return result, None
        with open(out, "rb") as file:
            return result, decode_ico(file.read())


def xpm(folder, name, rows, colours):
    path = os.path.join(folder, name)
    keys = "".join(colours)
    with open(path, "w", encoding="ascii") as file:
        file.write("/* XPM */\nstatic const char *const x[] = {\n")
        file.write(f'"{len(rows[0])} {len(rows)} {len(keys)} 1",\n')
        for key, value in colours.items():
            file.write(f'"{key} c {value}",\n')
        file.write(",\n".join(f'"{row}"' for row in rows) + "};\n")
    return path


class Converter(unittest.TestCase):
    def test_the_games_art_comes_back_in_the_fewest_colours(self):
        cases = [
            ("cross", ["cross"], [4]),
            ("nought", ["nought"], [4]),
            ("exit", ["exit"], [4]),
            ("program", ["icon32_mono", "icon32", "icon16"], [1, 4, 4]),
        ]
        for name, pictures, bits in cases:
            with self.subTest(name):
                paths = [os.path.join(ASSETS, p + ".xpm") for p in pictures]
                result, images = convert(*paths)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual([b for b, _ in images], bits)
                for path, (_, rows) in zip(paths, images):
                    self.assertEqual(rows, xpm_to_ico.read_xpm(path), path)

    def test_the_first_of_two_images_alike_is_kept(self):
        with tempfile.TemporaryDirectory() as folder:
            first = xpm(folder, "first.xpm", ["ab", "ba"], {"a": "#000080", "b": "#FFFFFF"})
            second = xpm(folder, "second.xpm", ["aa", "aa"], {"a": "#000080"})
            mono = xpm(folder, "mono.xpm", ["ab", "ba"], {"a": "#000000", "b": "#FFFFFF"})
            result, images = convert(first, second, mono)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual([(b, rows) for b, rows in images],
                             [(4, xpm_to_ico.read_xpm(first)), (1, xpm_to_ico.read_xpm(mono))])

    def test_odd_sizes_and_colours_outside_the_palette(self):
        with tempfile.TemporaryDirectory() as folder:
            odd = xpm(folder, "odd.xpm", ["ab .a", ".bba ", "a  b."],
                      {"a": "#0000FF", "b": "#FFFFFF", " ": "None", ".": "#000000"})
            rich = xpm(folder, "rich.xpm", ["pq", "q "],
                       {"p": "#123456", "q": "#FEDCBA", " ": "None"})
            result, images = convert(odd, rich)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual([b for b, _ in images], [4, 24])
            self.assertEqual(images[0][1], xpm_to_ico.read_xpm(odd))
            self.assertEqual(images[1][1], [[(0x12, 0x34, 0x56), (0xFE, 0xDC, 0xBA)],
                                            [(0xFE, 0xDC, 0xBA), None]])

    def test_a_png_goes_in_as_it_is(self):
        png = os.path.join(ASSETS, "icons", "kvarnely-256.png")
        result, images = convert(os.path.join(ASSETS, "icon16.xpm"), png)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(png, "rb") as file:
            self.assertEqual(images[1], (32, file.read()))

    def test_a_broken_picture_is_named_and_fails_the_build(self):
        with tempfile.TemporaryDirectory() as folder:
            short = os.path.join(folder, "short.xpm")
            with open(short, "w", encoding="ascii") as file:
                file.write('static char *x[] = {"2 2 1 1", "a c #000000", "aa"};\n')
            unknown = xpm(folder, "unknown.xpm", ["az"], {"a": "#000000"})
            fake = os.path.join(folder, "fake.png")
            with open(fake, "wb") as file:
                file.write(b"GIF89a")
            for path, words in [(short, "header"), (unknown, "no colour"), (fake, "not a PNG"),
                                (os.path.join(folder, "missing.xpm"), "missing.xpm")]:
                with self.subTest(os.path.basename(path)):
                    result, _ = convert(path)
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(words, result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
