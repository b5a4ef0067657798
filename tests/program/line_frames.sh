# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154
# (work and fail come from scripts/x11_session.sh)
# The menu's blinking line read off the screen, for the real-window tests of every program.
# Sourced under set -euo pipefail after scripts/x11_session.sh; it only defines a function.
#   check_blinking_line RATIO ART_DIR SHOOT...   runs "SHOOT... FILE" until two pictures of the
#       menu differ, then checks with line_pixels.py that they differ only inside the ink of the
#       bitmap's own copy of the line (ART_DIR holds banner_menu_line*.bmp; RATIO is the
#       screen's device pixels per pixel).

line_checker="$(dirname "${BASH_SOURCE[0]}")/line_pixels.py"

check_blinking_line() {
    local ratio=$1 art=$2 first="$work/line-1.ppm" next="$work/line-2.ppm" verdict
    shift 2
    "$@" "$first"
    for _ in $(seq 300); do
        "$@" "$next"
        if ! cmp -s "$first" "$next"; then
            verdict=$(python3 "$line_checker" "$first" "$next" "$art" "$ratio" 2>&1) ||
                fail "at $ratio device pixels a pixel: ${verdict#FAIL: }"
            echo "   $verdict"
            return 0
        fi
    done
    fail "the menu's line did not blink in 300 pictures"
}
