#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a session D-Bus and an accessibility bus of its own, as a desktop with a
# screen reader running has them, so that Qt's AT-SPI bridge comes alive without a desktop.
# Usage: a11y_session.sh COMMAND [ARGUMENT...]
set -euo pipefail
# shellcheck source=SCRIPTDIR/patience.sh
source "$(dirname "${BASH_SOURCE[0]}")/patience.sh"

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session dbus-send "$launcher"; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing: scripts/install-deps.sh installs it" >&2
        exit 1
    fi
done

if [ -z "${KVARNELY_A11Y_SESSION-}" ]; then
    # A runtime folder of its own: the accessibility bus puts its socket there, and sessions
    # running side by side must not share one.
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    status=0
    # dbus-run-session ends the session bus, and with it everything on it, once the command ends.
    KVARNELY_A11Y_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@" \
        2> >(grep -v 'fd limit' >&2) || status=$?
    exit "$status"
fi

# Without a display: the launcher would otherwise publish this bus on the display it was started
# from (another session's, say), where that session's programs would find it.
env -u DISPLAY "$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true; wait "$launcher_pid" 2>/dev/null || true' EXIT
for _ in $(rounds 0.05); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'true'; then
        break
    fi
    sleep 0.05
done
# Qt otherwise waits for a screen reader to say it listens.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export GTK_MODULES=
"$@"
