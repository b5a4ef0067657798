# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that drive the web program: puppeteer-core and axe-core from the
# committed lock, and the site served on a free port of 127.0.0.1 for the length of the script.
#   web_tools [FOLDER]   installs the lock's packages (npm ci) into FOLDER (tests/web unless given)
#                        unless it is there already, and points NODE_PATH at it
#   serve_site SITE      serves SITE in the background and sets site_url
#   stop_site            ends that server (the caller's EXIT trap should call it)

web_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/patience.sh
source "$web_here/../../scripts/patience.sh"
site_pid=''
site_url=''

web_tools() {
    local folder=${1:-$web_here}
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        echo "FAIL: node and npm are missing: scripts/install-deps.sh web-test installs them" >&2
        return 1
    fi
    # A copy of the lock beside what npm ci installed from it says the tree is current. The
    # tests run side by side and each calls this: with the tree current, nothing is written,
    # since a lock half copied over by one would send another to npm ci, which empties the tree.
    if ! cmp -s "$web_here/package-lock.json" "$folder/node_modules/.kvarnely-lock.json"; then
        mkdir -p "$folder"
        if [ "$folder" != "$web_here" ]; then
            cp "$web_here/package.json" "$web_here/package-lock.json" "$folder/"
        fi
        (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error >&2)
        cp "$folder/package-lock.json" "$folder/node_modules/.kvarnely-lock.json"
    fi
    export NODE_PATH="$folder/node_modules${NODE_PATH:+:$NODE_PATH}"
}

serve_site() {
    local site=$1 log
    if [ ! -f "$site/index.html" ]; then
        echo "FAIL: no site in $site (make web builds it)" >&2
        return 1
    fi
    log=$(mktemp)
    # Port 0: the system picks a free one, and the server says which.
    python3 -u -m http.server --bind 127.0.0.1 --directory "$site" 0 >"$log" 2>&1 &
    site_pid=$!
    for _ in $(rounds 0.1); do
        site_url=$(sed -n 's|.*Serving HTTP on 127\.0\.0\.1 port \([0-9]*\).*|http://127.0.0.1:\1/|p' "$log")
        [ -n "$site_url" ] && break
        kill -0 "$site_pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$log"
    if [ -z "$site_url" ]; then
        echo "FAIL: the web server did not start" >&2
        return 1
    fi
}

stop_site() {
    if [ -n "$site_pid" ]; then
        kill "$site_pid" 2>/dev/null || true
        wait "$site_pid" 2>/dev/null || true
        site_pid=''
    fi
}
