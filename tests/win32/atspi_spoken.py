#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what the programs on the AT-SPI bus announce, as a screen reader hears it: each name a
notification is given, one a line, after a first line "ready". Runs until it is stopped.
Usage: atspi_spoken.py"""
import sys

import pyatspi


# The role comes with the event. Qt 6.4 sends the accessible itself where the new name belongs,
# so the name is read from it then.
def named(event):
    if event.source_role != pyatspi.ROLE_NOTIFICATION:
        return
    name = event.any_data
    if not isinstance(name, str):
        try:
            name = name.name
        except Exception:  # pylint: disable=broad-except
            # Gone before it could be asked: nothing of it was heard.
            return
    if name:
        print(name, flush=True)


def main():
    if len(sys.argv) != 1:
        sys.exit(__doc__)
    pyatspi.Registry.registerEventListener(named, "object:property-change:accessible-name")
    print("ready", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
