#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the Windows program's icon file, for its resources, from the drawing of the desktop icons.

    python3 tools/program_icon.py OUT.ico ASSETS_DIR

At 16 and 32 pixels the images are the window icon's own XPM art (ASSETS_DIR/icon16.xpm,
icon32.xpm, and the 2-colour icon32_mono.xpm first, for displays of two colours); the shell's
other sizes, 20, 24, 40, 48 and 64 pixels, and the 96 the program asks for itself at three times
the pixels, are drawn by tools/pixel_art.py as tools/icons.py draws the Linux icons; 256 pixels
is the Linux icon's PNG, stored as it is. Standard library only.
"""

import os
import sys

import icons
import pixel_art
import xpm_to_ico

ART = ("icon32_mono", "icon32", "icon16")
DRAWN = (20, 24, 40, 48, 64, 96)
LARGE = 256


def rows(canvas):
    """The canvas as the converter's rows of (r, g, b), None where it is transparent."""
    return [[None if colour is None else tuple(bytes.fromhex(pixel_art.PALETTE[colour][1:]))
             for colour in row] for row in canvas.pixels]


def images(assets):
    result = [xpm_to_ico.icon_image(xpm_to_ico.read_xpm(os.path.join(assets, name + ".xpm")))
              for name in ART]
    result += [xpm_to_ico.icon_image(rows(icons.image(size))) for size in DRAWN]
    result.append(xpm_to_ico.png_image(icons.png(icons.image(LARGE))))
    return result


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    try:
        xpm_to_ico.write_ico(argv[1], images(argv[2]))
    except (OSError, xpm_to_ico.XpmError) as error:
        print(f"program_icon: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
