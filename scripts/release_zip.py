#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a zip of a release's download that is the same, byte for byte, from every build:
members in the order given, dated SOURCE_DATE_EPOCH, with fixed modes.

    release_zip.py OUT.zip FOLDER MEMBER=PATH...

Each member goes in as FOLDER/MEMBER. A member named text:MEMBER is a UTF-8 text written for
Windows' Notepad: a byte-order mark and CRLF line ends. A PATH that is a folder adds every file
under it, sorted, as MEMBER/relative-path.
"""
import os
import sys
import time
import zipfile


def members(pairs):
    for pair in pairs:
        member, path = pair.split("=", 1)
        if os.path.isdir(path):
            for root, folders, files in os.walk(path):
                folders.sort()
                for name in sorted(files):
                    full = os.path.join(root, name)
                    yield os.path.normpath(os.path.join(member, os.path.relpath(full, path))), full, False
        elif member.startswith("text:"):
            yield member[len("text:"):], path, True
        else:
            yield member, path, False


def main():
    out, folder, *pairs = sys.argv[1:]
    date = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    with zipfile.ZipFile(out, "w") as archive:
        for member, path, text in members(pairs):
            if text:
                with open(path, encoding="utf-8") as source:
                    data = ("\ufeff" + source.read().replace("\n", "\r\n")).encode("utf-8")
            else:
                with open(path, "rb") as source:
                    data = source.read()
            mode = 0o755 if os.access(path, os.X_OK) and not text else 0o644
            info = zipfile.ZipInfo(f"{folder}/{member}", date_time=date)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = (0o100000 | mode) << 16
            info.create_system = 3
            archive.writestr(info, data, compresslevel=9)


if __name__ == "__main__":
    main()
