#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the CPU time the program spends while a window stands idle with its banner running:
# the menu, then each board (reached from the menu with the mouse, the program started anew for
# each). Prints one line per window: CPU seconds of the program over the idle time and the share
# of one core, with the X server's CPU seconds beside it, as the banner's repaints cost there too.
# Usage: idle_cpu.sh PATH/TO/kvarnely   (IDLE_SECONDS, 30 unless set, is the time per window)
set -euo pipefail
# shellcheck source=SCRIPTDIR/../scripts/x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x11_session.sh"

take_binary 1 PATH/TO/kvarnely "$@"
idle_seconds=${IDLE_SECONDS:-30}
ticks_per_second=$(getconf CLK_TCK)
fail_prefix='idle_cpu: '

require_tools Xvfb openbox wmctrl xdotool

# User plus system time of process $1 in clock ticks: fields 14 and 15 of its stat.
cpu_ticks() {
    stat_fields "$1" | awk '{ print $12 + $13 }'
}

# Idles on the window that is open now and prints its line of the table.
measure() {
    local name=$1 app_before app_after x_before x_after
    # Start-up and the first paints are not idle time.
    sleep 2
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before the $name was measured"
    app_before=$(cpu_ticks "$app_pid")
    x_before=$(cpu_ticks "$xvfb_pid")
    sleep "$idle_seconds"
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended while the $name was measured"
    app_after=$(cpu_ticks "$app_pid")
    x_after=$(cpu_ticks "$xvfb_pid")
    awk -v name="$name" -v app=$((app_after - app_before)) -v x=$((x_after - x_before)) \
        -v hz="$ticks_per_second" -v t="$idle_seconds" 'BEGIN {
            printf "%-14s %11.2f %13.2f %% %15.2f\n", name, app / hz, 100 * app / hz / t, x / hz
        }'
}

# Opens the board behind the menu button at ($1, $2) and measures it as $3.
measure_board() {
    start_program
    open_board "$1" "$2" >/dev/null
    # The pointer off the window, as for someone who looks away from the game.
    xdotool mousemove 0 0
    measure "$3"
    stop_program
}

start_display 1024x768x24
xdotool mousemove 0 0

echo "Idle CPU over ${idle_seconds} s per window (clock ticks: ${ticks_per_second}/s)"
printf "%-14s %11s %15s %15s\n" window "CPU seconds" "% of one core" "X server CPU s"

start_program
menu=$(find_menu)
wait_still "$menu"
measure menu
stop_program

measure_board $((8 + 73 / 2)) 28 Novice
measure_board $((96 + 97 / 2)) 28 Specialist
measure_board $((208 + 121 / 2)) 28 Professional
