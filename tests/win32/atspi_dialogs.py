#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader hears of the dialogs of one running program, through AT-SPI: one
line per dialog or alert shown, the names of its labels joined by tabs.
Usage: atspi_dialogs.py APPLICATION-NAME"""
import sys

import pyatspi

DIALOG_ROLES = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT}


def labels(accessible):
    for child in accessible:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL and child.name:
            yield child.name
        yield from labels(child)


def dialogs(accessible):
    for child in accessible:
        if child is None:
            continue
        if child.getRole() in DIALOG_ROLES and child.getState().contains(pyatspi.STATE_SHOWING):
            yield child
        else:
            yield from dialogs(child)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == sys.argv[1]:
            for dialog in dialogs(application):
                print("\t".join(labels(dialog)))


if __name__ == "__main__":
    main()
