# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Runs the program on a virtual X display of its own with a window manager, for the scripts that
# drive it with the mouse. Sourced by scripts under set -euo pipefail; it only defines functions
# and variables.
#
# The sourcing script sets fail_prefix (what begins a failure message) and, if it wants them,
# log_header (a line above the program's output in a failure message) and missing_prefix (what
# begins the message about a missing tool). Then:
#   take_binary N USAGE "$@" checks the arguments and sets binary, the program, from the first;
#   require_tools TOOL...    exits 1 unless each tool is on PATH;
#   start_display WxHxDEPTH  makes the scratch folder $work, cleaned up on exit with every process
#                            started here; starts Xvfb on a free display (DISPLAY) and openbox;
# and after that start_program, stop_program, find_menu, find_other_window, open_board,
# wait_still, click, running, other_windows, dialog_of, shown, step, expect_exit and fail (which
# ends the script, the program's output shown).

# shellcheck source=SCRIPTDIR/patience.sh
source "$(dirname "${BASH_SOURCE[0]}")/patience.sh"

binary=''
fail_prefix=''
log_header=''
missing_prefix=''

menu_title='Программа "Кварнелы"'
work=''
xvfb_pid=''
wm_pid=''
app_pid=''

# Sets binary to the first of the script's arguments (those after $2), or exits 2 with the usage
# line "$0 $2" unless there are $1 of them and the first is an executable.
take_binary() {
    local count=$1 usage=$2
    shift 2
    if [ $# -ne "$count" ] || [ ! -x "${1-}" ]; then
        echo "usage: $0 $usage" >&2
        exit 2
    fi
    binary=$1
}

require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$missing_prefix$tool is missing: scripts/install-deps.sh test installs it" >&2
            exit 1
        fi
    done
}

cleanup() {
    local pid
    for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    if [ -n "$work" ]; then
        rm -rf "$work"
    fi
}

fail() {
    echo "$fail_prefix$*" >&2
    if [ -n "$work" ] && [ -s "$work/app.log" ]; then
        if [ -n "$log_header" ]; then
            echo "$log_header" >&2
        fi
        cat "$work/app.log" >&2
    fi
    exit 1
}

start_display() {
    work=$(mktemp -d)
    trap cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM

    # -displayfd lets Xvfb take a free display, so runs beside others in parallel keep apart.
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$1" \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local display=''
    for _ in $(rounds 0.05); do
        { read -r display <"$work/display"; } 2>/dev/null || true
        [ -n "$display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.05
    done
    [ -n "$display" ] || fail "Xvfb gave no display number"
    export DISPLAY=":$display"

    # The window manager draws the title bars and close boxes, and turns _NET_CLOSE_WINDOW into
    # WM_DELETE_WINDOW.
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(rounds 0.05); do
        wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

start_program() {
    # Leaks inside the X and Qt libraries are not this program's to answer for (ASan builds only).
    ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb "$binary" >"$work/app.log" 2>&1 &
    app_pid=$!
}

stop_program() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=''
}

# Prints the fields of /proc/$1/stat from the state on (field 3, printed first): the name before
# it may hold blanks, so the fields are counted from its closing parenthesis.
stat_fields() {
    sed 's/^.*) //' "/proc/$1/stat"
}

# Whether process $1 runs; kill -0 would say yes to a zombie too.
running() {
    local state
    state=$(stat_fields "$1" 2>/dev/null | cut -d' ' -f1) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# The program's visible windows other than window $1.
other_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$1" || true
}

# Prints the visible window that stands over board $1 as its dialog, if there is one.
dialog_of() {
    local id transient
    for id in $(other_windows "$1"); do
        transient=$(xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
        [ -n "$transient" ] && [ $((transient)) -eq "$1" ] && echo "$id"
    done
    return 0
}

# Whether the program's window $1 is shown.
shown() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -qx "$1"
}

# A heading line in the test's output.
step() {
    echo "-- $*"
}

# Waits until the program ends by itself; fails if it runs on past the patience or ends with a
# status other than 0.
expect_exit() {
    local started=$SECONDS status=0
    for _ in $(rounds 0.1); do
        running "$app_pid" || break
        sleep 0.1
    done
    running "$app_pid" && fail "the program still runs $((SECONDS - started)) s later"
    wait "$app_pid" || status=$?
    app_pid=''
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    echo "   ended with status 0 within $((SECONDS - started)) s"
}

find_menu() {
    local id
    for _ in $(rounds 0.1); do
        running "$app_pid" || fail "the program ended before its menu was shown"
        id=$(xdotool search --onlyvisible --name "^${menu_title}\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.1
    done
    fail "no visible window titled $menu_title"
}

# Prints the program's one visible window other than $1, once $1 is no longer shown.
find_other_window() {
    local old=$1 ids
    for _ in $(rounds 0.1); do
        running "$app_pid" || fail "the program ended"
        ids=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true)
        if ! grep -qx "$old" <<<"$ids" && [ "$(grep -c . <<<"$ids")" -eq 1 ]; then
            echo "$ids"
            return 0
        fi
        sleep 0.1
    done
    fail "no other window of the program became the only one shown"
}

# Clicks the button at ($1, $2) of the started program's menu and prints the board that takes the
# menu's place, once it stands still.
open_board() {
    local menu board
    menu=$(find_menu)
    wait_still "$menu"
    click "$menu" "$1" "$2"
    board=$(find_other_window "$menu")
    wait_still "$board"
    echo "$board"
}

# Waits until the window manager has put the window in its place: clicks aimed while it is still
# being moved would land elsewhere, and pictures would catch it on the way.
wait_still() {
    local id=$1 previous='' current
    for _ in $(rounds 0.2); do
        current=$(xdotool getwindowgeometry "$id" 2>/dev/null || true)
        [ -n "$current" ] && [ "$current" = "$previous" ] && return 0
        previous=$current
        sleep 0.2
    done
    fail "window $id never stood still"
}

# Clicks window $1 at ($2, $3) within its client area.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Keys go where the keyboard focus is, as a person types; nothing aims them at a window.
keys() {
    xdotool key --delay 30 "$@"
}

# Waits until window $1 has the keyboard focus.
wait_focused() {
    for _ in $(rounds 0.05); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "window $1 never got the keyboard focus"
}
