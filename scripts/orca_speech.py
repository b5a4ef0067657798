#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads what Orca spoke from its debug log (orca --debug-file).

Usage: orca_speech.py heard LOG [AFTER]
       orca_speech.py last LOG
"heard" prints one line per utterance stamped later than AFTER (a time of day as the log writes
it, HH:MM:SS.ffffff; every utterance without it): "TIME<TAB>TEXT". "last" prints the time of the
log's last stamped line, a mark to split the log at before the next keys.

The log is told apart by its stamps, not by its size: Orca may write it late, in blocks.
"""

import re
import sys

STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
# The text is quoted; a voice name and the voice's settings may follow it.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:\{.*\})?$")
DAY = 24 * 60 * 60


def seconds(hours, minutes, rest):
    return int(hours) * 3600 + int(minutes) * 60 + float(rest)


def stamped_lines(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            line = line.rstrip("\r\n")
            match = STAMP.match(line)
            if match:
                yield match, line[match.end():]


def heard(path, after):
    # A stamp far below the mark is past midnight.
    mark = seconds(*STAMP.match(after + " - ").groups()) if after else None
    for match, rest in stamped_lines(path):
        if mark is not None:
            time = seconds(*match.groups())
            if time < mark - DAY / 2:
                time += DAY
            if time <= mark:
                continue
        spoken = SPOKEN.match(rest)
        if spoken:
            print(f"{match.group(0)[:-3]}\t{spoken.group(1)}")


def last(path):
    stamp = ""
    for match, _ in stamped_lines(path):
        stamp = match.group(0)[:-3]
    print(stamp)


def main():
    if len(sys.argv) in (3, 4) and sys.argv[1] == "heard":
        heard(sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else "")
    elif len(sys.argv) == 3 and sys.argv[1] == "last":
        last(sys.argv[2])
    else:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
