#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the web program by keys with the Orca screen reader listening, in Chromium and then in
# Firefox ESR, each in a window of its own on a virtual X display with a fresh profile and its
# accessibility on: one game on each level (orca_game.js), and Orca must have said the board's
# name, the cells the arrows reach, each move's cross and reply, the message once and the menu's
# return, and each window's name once. Orca speaks into its debug log alone: no synthesizer is started.
# Run it inside scripts/a11y_session.sh, which gives it the buses a screen reader needs.
# Usage: orca_test.sh PATH/TO/build-web
#   KVARNELY_NODE_DIR  where puppeteer-core is installed (tests/web unless set)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$here/../../scripts/x11_session.sh"
# shellcheck source=SCRIPTDIR/../../scripts/orca_session.sh
source "$here/../../scripts/orca_session.sh"
# shellcheck source=SCRIPTDIR/web_session.sh
source "$here/web_session.sh"

if [ $# -ne 1 ]; then
    echo "usage: $0 PATH/TO/build-web" >&2
    exit 2
fi
site=$(realpath "$1")
fail_prefix='FAIL: '
missing_prefix='FAIL: '

require_tools Xvfb openbox wmctrl xdotool orca script pgrep python3 node

finish() {
    stop_orca
    stop_site
    cleanup
}

web_tools "${KVARNELY_NODE_DIR:-}"
start_display 1280x1024x24
trap finish EXIT
serve_site "$site"
echo "display $DISPLAY, site $site at $site_url"
start_orca
for browser in chromium firefox; do
    step "$browser"
    node "$here/orca_game.js" "$browser" "$site_url" "$work/orca.log" || {
        echo '--- the last of what Orca said ---' >&2
        python3 "$here/../../scripts/orca_speech.py" heard "$work/orca.log" | tail -n 60 >&2
        fail "$browser: Orca did not hear the game"
    }
done
echo "PASS: Orca heard every game in Chromium and Firefox"
