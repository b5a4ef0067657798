#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X display of its own, with a window manager, under Qt's X platform:
# for the window tests that need what only a real platform gives, such as accessibility events.
# Usage: on_x11.sh COMMAND [ARGUMENT...]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x11_session.sh"

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
fail_prefix='FAIL: '
missing_prefix='FAIL: '
require_tools Xvfb openbox wmctrl
start_display 1024x768x24
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} QT_QPA_PLATFORM=xcb "$@"
