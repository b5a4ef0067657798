#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the web page's icons and the installed web app's, into a folder of the site.

    python3 tools/web_icons.py OUT_DIR

The sizes the browsers ask for: 32 and 48 pixels for tabs and bookmarks, 180 for a phone's home
screen, 192 and 512 for the installed app. Each is drawn at its own size from the program icon's
figure, as tools/icons.py draws the desktop theme's icons (at 32 pixels, the window icon's own
art), never an enlarged smaller picture.
"""

import os
import sys

import icons

SIZES = (32, 48, 180, 192, 512)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for size in SIZES:
        with open(os.path.join(argv[1], f"kvarnely-{size}.png"), "wb") as out:
            out.write(icons.png(icons.image(size)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
