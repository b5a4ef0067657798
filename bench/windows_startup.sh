#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the Windows program under Wine on a virtual X display, in one Wine session: the time
# from launch to its menu being mapped, against the minimal window of bench/windows_baseline.cpp
# (the same kind of tool window with four buttons), as a ratio of medians; the resident memory
# of the game's process once its menu is up; the size of kvarnely.exe.
# Usage: windows_startup.sh BUILD-DIR   (the windows preset's; RUNS, 10 unless set, per program)
set -euo pipefail
shopt -s inherit_errexit
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/../scripts/x11_session.sh
source "$here/../scripts/x11_session.sh"
# shellcheck source=SCRIPTDIR/../scripts/wine_session.sh
source "$here/../scripts/wine_session.sh"

if [ $# -ne 1 ] || [ ! -f "$1/src/win32/kvarnely.exe" ] ||
    [ ! -f "$1/bench/windows_baseline.exe" ]; then
    echo "usage: $0 BUILD-DIR (with src/win32/kvarnely.exe and bench/windows_baseline.exe)" >&2
    exit 2
fi
game=$1/src/win32/kvarnely.exe
baseline=$1/bench/windows_baseline.exe
runs=${RUNS:-10}
fail_prefix='windows_startup: '
require_tools Xvfb openbox wmctrl xdotool wine wineserver wineboot

now_ms() {
    date +%s%3N
}

# Starts program $1 and prints the milliseconds until a window titled as the menu is mapped;
# leaves the program running with app_pid set.
launch() {
    local started id
    started=$(now_ms)
    wine "$1" >"$work/app.log" 2>&1 &
    app_pid=$!
    for _ in $(seq 2000); do
        id=$(xdotool search --onlyvisible --name "^${menu_title}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo $(($(now_ms) - started))
            return 0
        fi
        running "$app_pid" || fail "$1 ended before its window was shown"
        sleep 0.005
    done
    fail "no window of $1 within 10 s"
}

# Ends the running program with its close box: the caption's right end, Wine drawing the frame.
close_program() {
    local id x y w
    id=$(xdotool search --onlyvisible --name "^${menu_title}\$" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    x=$X
    y=$Y
    w=$WIDTH
    xdotool mousemove $((x + w - 11)) $((y + 11)) click 1
    for _ in $(seq 100); do
        running "$app_pid" || break
        sleep 0.05
    done
    stop_program
}

median() {
    sort -n | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

start_display 1280x1024x24
trap 'wine_stop; cleanup' EXIT
wine_start "$work/wine"

# The first launches fill Wine's caches; they are not what a user sees twice.
for program in "$baseline" "$game"; do
    launch "$program" >/dev/null
    close_program
done

: >"$work/baseline.ms"
: >"$work/game.ms"
for _ in $(seq "$runs"); do
    launch "$baseline" >>"$work/baseline.ms"
    close_program
    launch "$game" >>"$work/game.ms"
    if [ ! -s "$work/rss" ]; then
        sleep 1
        sed -n 's/^VmRSS:[[:space:]]*//p' "/proc/$app_pid/status" >"$work/rss"
    fi
    close_program
done

baseline_ms=$(median <"$work/baseline.ms")
game_ms=$(median <"$work/game.ms")
echo "launch to menu mapped, median of $runs under Wine (warm wineserver):"
echo "  kvarnely.exe        $game_ms ms"
echo "  windows_baseline    $baseline_ms ms"
awk -v g="$game_ms" -v b="$baseline_ms" \
    'BEGIN { printf "  ratio               %.2f (goal <= 1.2)\n", g / b }'
echo "resident memory of kvarnely.exe's process with its menu up: $(cat "$work/rss")"
echo "size of kvarnely.exe: $(stat -c %s "$game") bytes (goal < 307200)"
