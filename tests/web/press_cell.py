#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses a button of the browser's page as a screen reader does, through AT-SPI.

Usage: press_cell.py NAME
Finds the push button named NAME (a cell, «центр: пусто») in the applications on the desktop's
accessibility bus and does its first action (press); exits 1 if there is none.
"""

import sys

import pyatspi


def find(accessible, name):
    for child in accessible:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == name:
            return child
        found = find(child, name)
        if found is not None:
            return found
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        button = find(app, sys.argv[1])
        if button is not None:
            button.queryAction().doAction(0)
            return 0
    print(f"no button named {sys.argv[1]}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
