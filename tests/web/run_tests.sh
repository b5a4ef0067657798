#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web program in real browsers: serves the site on a free port of 127.0.0.1 and runs the
# given test files (all of tests/web/*.test.js unless given) with node's test runner.
# Usage: run_tests.sh PATH/TO/build-web [FILE.test.js...]
#   KVARNELY_NODE_DIR  where puppeteer-core is installed (tests/web unless set)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/web_session.sh
source "$here/web_session.sh"

if [ $# -lt 1 ]; then
    echo "usage: $0 PATH/TO/build-web [FILE.test.js...]" >&2
    exit 2
fi
site=$(realpath "$1")
shift
files=()
for file in "${@:-$here/*.test.js}"; do
    # shellcheck disable=SC2206 # the default is a pattern to expand
    files+=($file)
done

web_tools "${KVARNELY_NODE_DIR:-}"
trap stop_site EXIT
serve_site "$site"
echo "site $site at $site_url"
export KVARNELY_WEB_SITE=$site KVARNELY_WEB_URL=$site_url
# Each file runs in a process of its own, with a browser of its own.
node --test "${files[@]}"
