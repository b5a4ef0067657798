#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's command line under Wine, one case per run:
#   dropped_file    started with a file's path, as when a file is dropped on the exe, the game
#                   starts: its menu shows (on a virtual display), and its close box ends it;
#   unknown_option  --bogus is refused on standard error with status 2, and no window opens;
#   language        --help, -?, /? and a refusal speak the language of Windows' menus, Russian
#                   or English, whatever LANG and LC_* say in the Windows environment;
#   no_console      with nowhere to print, the help shows in a message box written for one;
#                   help written to a pipe its reader has closed ends quietly, with no box.
# Usage: arguments_test.sh CASE PATH/TO/kvarnely.exe PATH/TO/window_probe.exe WINE_DIR
# (WINE_DIR: the folder of the tests' Wine prefix, scripts/wine_run.sh's, for unknown_option).
set -euo pipefail
shopt -s inherit_errexit
here=$(dirname "${BASH_SOURCE[0]}")

if [ $# -ne 4 ] || [ ! -f "$2" ] || [ ! -f "$3" ]; then
    echo "usage: $0 CASE PATH/TO/kvarnely.exe PATH/TO/window_probe.exe WINE_DIR" >&2
    exit 2
fi
case_name=$1
binary=$2

unknown_option() {
    local status=0 said
    said=$("$here/../../scripts/wine_run.sh" "$4" "$binary" --bogus 2>&1 >/dev/null) ||
        status=$?
    [ "$status" -eq 2 ] || { echo "FAIL: --bogus ended with status $status, not 2" >&2; exit 1; }
    grep -qF "kvarnely: unknown option '--bogus'" <<<"$said" ||
        { echo "FAIL: --bogus was not refused by name: $said" >&2; exit 1; }
    echo "PASS: --bogus refused with status 2: $(head -n 1 <<<"$said")"
}

# Under Wine the Windows UI language follows the Unix locale of LC_MESSAGES, and the Windows
# environment takes what HKCU\Environment sets over what Wine copies from Unix: so each run
# below has the UI in one language and every LANG and LC_* of its Windows environment in the
# other. The Russian locale is compiled into the test's own folder.
language() {
    local prefix_dir locales case status said first
    language_work=$(mktemp -d)
    trap 'WINEPREFIX="$language_work/wine/prefix" wineserver -k 2>/dev/null || true
          rm -rf "$language_work"' EXIT
    # shellcheck source=SCRIPTDIR/../../scripts/wine_session.sh
    source "$here/../../scripts/wine_session.sh"
    locales="$language_work/locales"
    wine_russian_locale "$locales" || { echo "FAIL: no Russian locale for Wine" >&2; exit 1; }
    prefix_dir="$language_work/wine"
    wine_environment "$prefix_dir"
    wine_make_prefix
    windows_environment() {
        local name
        for name in LANG LC_ALL LC_MESSAGES; do
            wine reg add 'HKCU\Environment' /v "$name" /d "$1" /f </dev/null >/dev/null 2>&1
        done
    }
    # ui language, windows environment, argument, expected status, expected first line
    while IFS='|' read -r ui environment argument expected line; do
        windows_environment "$environment"
        status=0
        if [ "$ui" = ru ]; then
            said=$(LOCPATH=$locales LC_ALL=ru_RU.UTF-8 wine "$binary" "$argument" 2>&1) ||
                status=$?
        else
            said=$(LC_ALL=C.UTF-8 wine "$binary" "$argument" 2>&1) || status=$?
        fi
        first=$(head -n 1 <<<"$said" | tr -d '\r')
        case="Windows in $ui, LANG=$environment, $argument"
        [ "$status" -eq "$expected" ] ||
            { echo "FAIL: $case: status $status, not $expected: $said" >&2; exit 1; }
        [ "$first" = "$line" ] ||
            { echo "FAIL: $case: said «$first», not «$line»" >&2; exit 1; }
        echo "   $case: «$first»"
    done <<'ROWS'
ru|C.UTF-8|--help|0|Использование: kvarnely [ПАРАМЕТР]
ru|C.UTF-8|-?|0|Использование: kvarnely [ПАРАМЕТР]
ru|C.UTF-8|/?|0|Использование: kvarnely [ПАРАМЕТР]
ru|C.UTF-8|--bogus|2|kvarnely: неизвестный параметр «--bogus»
en|ru_RU.UTF-8|--help|0|Usage: kvarnely [OPTION]
en|ru_RU.UTF-8|-?|0|Usage: kvarnely [OPTION]
en|ru_RU.UTF-8|--bogus|2|kvarnely: unknown option '--bogus'
ROWS
    echo "PASS: the messages follow the Windows UI language, not LANG or LC_*"
}

# Waits for the program started last to end; fails if a message box shows meanwhile, unless
# $1 is "box", when it prints the box's probe line (left open) instead.
end_or_box() {
    local box
    for _ in $(rounds 0.1); do
        running "$app_pid" || return 0
        box=$(probe_lines | awk -F '\t' '$2 == "#32770"' | head -n 1)
        if [ -n "$box" ]; then
            [ "$1" = box ] && echo "$box" && return 0
            fail "a message box showed: $(field "$box" 9- | tr '\t' ' ')"
        fi
        sleep 0.1
    done
    fail "the program neither ended nor showed a message box"
}

no_console() {
    # shellcheck source=SCRIPTDIR/win32_session.sh
    source "$here/win32_session.sh"
    binary=$2
    require_tools Xvfb openbox wmctrl xdotool wine wineserver wineboot python3
    start_wine_session "$3"

    step "--help into a pipe whose reader has gone"
    python3 -c 'import os, sys
r, w = os.pipe()
os.close(r)
os.dup2(w, 1)
os.execvp("wine", ["wine", sys.argv[1], "--help"])' "$binary" 2>"$work/app.log" &
    app_pid=$!
    end_or_box none
    local status=0
    wait "$app_pid" || status=$?
    app_pid=''
    [ "$status" -eq 0 ] || fail "it ended with status $status"
    [ ! -s "$work/app.log" ] || fail "it said on standard error: $(cat "$work/app.log")"
    echo "   ended with status 0, quietly, with no message box"

    step "--help with no standard output or error"
    # As from Explorer: started by the shell, with no standard streams.
    wine start /wait /unix "$binary" --help &
    app_pid=$!
    local box text
    box=$(end_or_box box)
    [ -n "$box" ] || fail "the help showed no message box"
    text=$(field "$box" 9- | tr '\t' '\n' | grep -vx -e OK -e '')
    grep -q 'shows this help' <<<"$text" || fail "the box does not show the help: $text"
    grep -q 'show this help and exit' <<<"$text" &&
        fail "the box shows the terminal's usage, in its columns: $text"
    echo "   a message box: $(head -c 80 <<<"$text")…"
    press_return "$box"
    expect_exit
    echo "PASS: without a console the help shows in a box, and a closed pipe ends it quietly"
}

dropped_file() {
    # shellcheck source=SCRIPTDIR/win32_session.sh
    source "$here/win32_session.sh"
    binary=$2
    require_tools Xvfb openbox wmctrl xdotool wine wineserver wineboot
    start_wine_session "$3"
    step "started with a dropped file's path"
    # Explorer passes the file's whole path, quoted.
    wine "$binary" 'C:\users\Public\Documents\Моя партия.txt' >"$work/app.log" 2>&1 &
    app_pid=$!
    local menu
    menu=$(window_line "$menu_title")
    echo "   the menu shows: $(field "$menu" 9- | tr '\t' ' ')"
    close_box "$menu"
    expect_exit
    echo "PASS: a dropped file starts the game"
}

case $case_name in
    unknown_option) unknown_option "$@" ;;
    dropped_file) dropped_file "$@" ;;
    language) language "$@" ;;
    no_console) no_console "$@" ;;
    *) echo "FAIL: no case $case_name" >&2; exit 2 ;;
esac
