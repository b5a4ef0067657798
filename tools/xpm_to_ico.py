#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns XPM pictures into one Windows icon file, for the Windows program's resources.

    python3 tools/xpm_to_ico.py OUT.ico IN.xpm [IN@2x.xpm ... IN.png ...]

Each XPM becomes one image of the icon, at its own size, with a 1-bit mask made of its "None"
pixels. A PNG goes in as it is, as Windows Vista and later read it (the way to store 256
pixels). An image that uses only black and white is stored in 2 colours, one that keeps to the
16 VGA colours in 16, anything else in 24-bit colour. Windows picks the image whose size fits
what it draws, so a picture's 2x and 3x variants go into the same file; where two pictures give
images of the same size and colours, the first is kept. Standard library only.
"""

import re
import struct
import sys

# The standard 16-colour palette in its Windows order.
VGA = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
MONO = [(0x00, 0x00, 0x00), (0xFF, 0xFF, 0xFF)]


class XpmError(Exception):
    pass


def read_xpm(path):
    """The picture as rows of (r, g, b) tuples, None where it is transparent."""
    with open(path, encoding="ascii") as file:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', file.read())
    if not strings:
        raise XpmError(f"{path}: no XPM data")
    try:
        width, height, count, per_pixel = (int(v) for v in strings[0].split()[:4])
    except ValueError as error:
        raise XpmError(f"{path}: bad header {strings[0]!r}") from error
    if len(strings) < 1 + count + height:
        raise XpmError(f"{path}: {len(strings)} strings, the header asks for more")
    colours = {}
    for entry in strings[1:1 + count]:
        key, words = entry[:per_pixel], entry[per_pixel:].split()
        try:
            value = words[words.index("c") + 1]
        except (ValueError, IndexError) as error:
            raise XpmError(f"{path}: colour {entry!r} has no 'c' value") from error
        if value.lower() == "none":
            colours[key] = None
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            colours[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
        else:
            raise XpmError(f"{path}: colour {value!r} is not #RRGGBB or None")
    rows = []
    for text in strings[1 + count:1 + count + height]:
        if len(text) != width * per_pixel:
            raise XpmError(f"{path}: a row of {len(text)} characters, not {width * per_pixel}")
        try:
            rows.append([colours[text[i:i + per_pixel]]
                         for i in range(0, len(text), per_pixel)])
        except KeyError as error:
            raise XpmError(f"{path}: pixel {error} has no colour") from error
    return rows


def padded(data):
    return data + b"\0" * (-len(data) % 4)


def packed(indexes, bits):
    """Palette indexes packed into bytes, the leftmost pixel in the high bits."""
    out = bytearray()
    per_byte = 8 // bits
    for start in range(0, len(indexes), per_byte):
        byte = 0
        group = indexes[start:start + per_byte]
        for index in group:
            byte = (byte << bits) | index
        out.append(byte << (bits * (per_byte - len(group))))
    return bytes(out)


def icon_image(rows):
    """One icon image: its header, its palette, its colour bits and its mask, bottom row first."""
    height, width = len(rows), len(rows[0])
    used = {pixel for row in rows for pixel in row if pixel is not None}
    if used <= set(MONO):
        bits, palette = 1, MONO
    elif used <= set(VGA):
        bits, palette = 4, VGA
    else:
        bits, palette = 24, []
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        if bits == 24:
            colour += padded(b"".join(bytes(reversed(p or (0, 0, 0))) for p in row))
        else:
            colour += padded(packed([palette.index(p) if p else 0 for p in row], bits))
        mask += padded(packed([1 if p is None else 0 for p in row], 1))
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    palette_bytes = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    return width, height, bits, len(palette), header + palette_bytes + bytes(colour) + bytes(mask)


PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_image(data, name="PNG"):
    """A PNG as an icon image: its size and bits per pixel from its header, its bytes unchanged."""
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        raise XpmError(f"{name}: not a PNG")
    width, height, depth, kind = struct.unpack_from(">IIBB", data, 16)
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}.get(kind)
    if channels is None:
        raise XpmError(f"{name}: PNG colour type {kind} is unknown")
    return width, height, depth * channels, 0, data


def write_ico(path, images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, data = b"", b""
    for width, height, bits, colours, image in images:
        if width > 256 or height > 256:
            raise XpmError(f"{width}x{height} is too large for an icon")
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, colours % 256, 0, 1, bits,
                               len(image), offset + len(data))
        data += image
    with open(path, "wb") as file:
        file.write(directory + entries + data)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    try:
        images = {}
        for path in argv[2:]:
            if path.endswith(".png"):
                with open(path, "rb") as file:
                    image = png_image(file.read(), path)
            else:
                image = icon_image(read_xpm(path))
            images.setdefault(image[:3], image)
        write_ico(argv[1], list(images.values()))
    except (OSError, XpmError) as error:
        print(f"xpm_to_ico: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
