#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's windows as a screen reader does, through AT-SPI.

Usage: read_cells.py PID
Prints one line per window of the program: "window NAME", then one line per object inside it
that a reader is given: "ROLE|NAME|STATES" with the states focusable, focused, enabled, showing.
"""

import sys

import pyatspi


def states_of(accessible):
    states = accessible.getState()
    words = []
    for state, word in (
        (pyatspi.STATE_FOCUSABLE, "focusable"),
        (pyatspi.STATE_FOCUSED, "focused"),
        (pyatspi.STATE_ENABLED, "enabled"),
        (pyatspi.STATE_SHOWING, "showing"),
    ):
        if states.contains(state):
            words.append(word)
    return ",".join(words)


def walk(accessible, depth=0):
    for child in accessible:
        if child is None:
            continue
        print(f"{child.getRoleName()}|{child.name}|{states_of(child)}")
        walk(child, depth + 1)


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.get_process_id() != pid:
            continue
        for window in app:
            if window is None:
                continue
            print(f"window {window.getRoleName()}|{window.name}|{states_of(window)}")
            walk(window)
    return 0


if __name__ == "__main__":
    sys.exit(main())
