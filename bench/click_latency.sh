#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures, on a virtual X display with a window manager, how long a click on a Novice board takes
# to show: from the click sent through XTEST to the first repaint of the clicked cell as the X
# server sees it (XDamage on the board's window), for ordinary clicks and for the clicks that end
# a game, where the judge's message box being mapped is timed too. The same is measured on a
# minimal Qt window (click_baseline) in the same run, and the program's medians are set against
# its. x_latency plays the games and times each click; this script starts the windows and makes
# the table. Times are in milliseconds, median and 90th percentile over SAMPLES clicks of each
# kind (30 unless set).
# Usage: click_latency.sh PATH/TO/kvarnely PATH/TO/click_baseline PATH/TO/x_latency
set -euo pipefail
# shellcheck source=SCRIPTDIR/../scripts/x11_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x11_session.sh"

usage='PATH/TO/kvarnely PATH/TO/click_baseline PATH/TO/x_latency'
take_binary 3 "$usage" "$@"
program=$1
baseline=$2
probe=$3
if [ ! -x "$baseline" ] || [ ! -x "$probe" ]; then
    take_binary 0 "$usage"
fi
samples=${SAMPLES:-30}
fail_prefix='click_latency: '
log_header='--- program output ---'

require_tools Xvfb openbox wmctrl xdotool

# Where the menu's «Новичок» button is, within the menu's client area.
novice_x=$((8 + 73 / 2))
novice_y=$((8 + 41 / 2))

# Plays on the program started now from menu or board $2 on, the times going to file $1.
probe() {
    local out=$1
    shift
    "$probe" "$@" --samples "$samples" >"$out" ||
        fail "x_latency failed on $(basename "$binary")"
}

start_display 1024x768x24
xdotool mousemove 0 0

binary=$program
start_program
menu=$(find_menu)
wait_still "$menu"
probe "$work/program.txt" --menu "$menu" "$novice_x" "$novice_y"
stop_program

binary=$baseline
start_program
window=''
for _ in $(seq 100); do
    running "$app_pid" || fail "the baseline ended before its window was shown"
    window=$(xdotool search --onlyvisible --name '^click baseline$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window of the baseline"
wait_still "$window"
probe "$work/baseline.txt" --board "$window"
stop_program

# Column $2 of the lines of file $1 that begin with $3, sorted.
column() {
    awk -v field="$2" -v kind="$3" '$1 == kind { print $field }' "$1" | sort -g
}

# How many lines of file $1 are of kind $2 (and have "before" in column $3, if given).
count() {
    awk -v kind="$2" -v field="${3-0}" '$1 == kind && (field == 0 || $field == "before") { n++ }
        END { print n + 0 }' "$1"
}

# Median and 90th percentile (the nearest rank) of the numbers on standard input, one a line.
stats() {
    awk '{ v[NR] = $1 }
        END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            r = int(0.9 * NR); if (r < 0.9 * NR) r++
            printf "%s %s\n", m, v[r]
        }'
}

# One row of the table: label $1, the program's and the baseline's "median p90" in $2 and $3.
row() {
    awk -v label="$1" -v a="$2" -v b="$3" 'BEGIN {
        split(a, p, " "); split(b, q, " ")
        ratio = q[1] > 0 ? sprintf("%.2f", p[1] / q[1]) : "-"
        printf "%-28s %8.2f %8.2f   %8.2f %8.2f   %8s\n", label, p[1], p[2], q[1], q[2], ratio
    }'
}

declare -A result
for who in program baseline; do
    file=$work/$who.txt
    result[$who,ordinary]=$(column "$file" 2 ordinary | stats)
    result[$who,ordinary_mark]=$(column "$file" 3 ordinary | stats)
    result[$who,cell]=$(column "$file" 2 final | stats)
    result[$who,mark]=$(column "$file" 3 final | stats)
    result[$who,box]=$(column "$file" 4 final | stats)
    result[$who,final]=$(count "$file" final)
    result[$who,cell_before]="$(count "$file" final 5) of ${result[$who,final]}"
    result[$who,mark_before]="$(count "$file" final 6) of ${result[$who,final]}"
    result[$who,unannounced]=$(count "$file" unannounced)
    result[$who,lost]=$(count "$file" lost)
done

echo "Click to first repaint under Xvfb and openbox, as the X server sees it: $samples clicks each"
echo "(milliseconds; the game's Novice board against a minimal Qt window)"
printf "%-28s %17s   %17s   %8s\n" '' "$(basename "$program")" "$(basename "$baseline")" 'ratio of'
printf "%-28s %8s %8s   %8s %8s   %8s\n" click median p90 median p90 medians
row 'ordinary: cell repainted' "${result[program,ordinary]}" "${result[baseline,ordinary]}"
row 'ordinary: mark shown' "${result[program,ordinary_mark]}" "${result[baseline,ordinary_mark]}"
row 'game end: cell repainted' "${result[program,cell]}" "${result[baseline,cell]}"
row 'game end: mark shown' "${result[program,mark]}" "${result[baseline,mark]}"
row 'game end: box mapped' "${result[program,box]}" "${result[baseline,box]}"
printf "%-28s %17s   %17s\n" 'game end: cell before box' "${result[program,cell_before]}" \
    "${result[baseline,cell_before]}"
printf "%-28s %17s   %17s\n" 'game end: mark before box' "${result[program,mark_before]}" \
    "${result[baseline,mark_before]}"
echo "(cell repainted: its first repaint; mark shown: the first after which it shows the cross)"
echo "(clicks lost and sent again, not timed: $(basename "$program") ${result[program,lost]}," \
    "$(basename "$baseline") ${result[baseline,lost]}; load average $(cut -d' ' -f1-3 /proc/loadavg))"
if [ "${result[program,unannounced]}" -gt 0 ]; then
    echo "(not counted: drawn games that ended with no box, as Novice announces no draw:" \
        "${result[program,unannounced]})"
fi
