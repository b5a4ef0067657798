#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a cross-built program under Wine in the prefix kept in folder DIR, making it on first use;
# ctest runs the Windows tests through it. Usage: wine_run.sh DIR [PROGRAM.exe [ARGUMENT...]]
# (with no program it only makes the prefix).
set -euo pipefail
# shellcheck source=SCRIPTDIR/wine_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.sh"

if [ $# -lt 1 ]; then
    echo "usage: $0 DIR [PROGRAM.exe [ARGUMENT...]]" >&2
    exit 2
fi
folder=$1
shift
mkdir -p "$folder"
wine_environment "$(cd "$folder" && pwd)"
# Tests start side by side: the first makes the prefix, the others wait for it.
exec 9>"$folder/lock"
flock 9
wine_make_prefix
flock -u 9
exec 9>&-
[ $# -gt 0 ] || exit 0
# The loader's exit status is the program's.
exec wine "$@"
