#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, in a fresh prefix on a virtual display, as a player would use
# it, first through its pages (the welcome page with the game's own art, the licence, the folder,
# the finish page whose "Open the game" box starts it), then without a window: setup.exe /S
# installs the program over that for the user, with its licence and
# README in Windows line ends, its Start-menu shortcut and its entry in "Apps"; the game the
# shortcut starts shows its menu; while it runs, the uninstaller asks for it to be closed and,
# cancelled or quiet, changes nothing and says so by its status, and so does the installer; once
# it is closed, the entry's quiet uninstall command takes everything away again, leaving the
# prefix's files as they were. The installer's own version resource is in Russian and English.
# Usage: installer_test.sh PATH/TO/setup.exe PATH/TO/kvarnely.exe PATH/TO/window_probe.exe VERSION
set -euo pipefail
shopt -s inherit_errexit
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/win32_session.sh
source "$here/win32_session.sh"

if [ $# -ne 4 ] || [ ! -f "$1" ] || [ ! -f "$2" ] || [ ! -f "$3" ]; then
    echo "usage: $0 PATH/TO/setup.exe PATH/TO/kvarnely.exe PATH/TO/window_probe.exe VERSION" >&2
    exit 2
fi
setup=$1
program=$2
version=$4
require_tools Xvfb openbox wmctrl xdotool wine wineserver wineboot winepath iconv

key='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\kvarnely'

# A Windows path as Wine's Unix one.
unix_path() {
    winepath -u "$1" 2>/dev/null
}

# The folders Windows names by an environment variable, as Windows paths.
windows_folder() {
    wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}

# The uninstall key's values as NAME=VALUE lines (regedit's export, strings unquoted), nothing
# if there is no key.
uninstall_entry() {
    wine regedit /E "$(windows_folder TEMP)\\entry.reg" "$key" </dev/null >/dev/null 2>&1 || true
    local exported
    exported="$(unix_path "$(windows_folder TEMP)")/entry.reg"
    [ -f "$exported" ] || return 0
    iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r' |
        sed -n 's/^"\([^"]*\)"=\(.*\)$/\1=\2/p' |
        sed 's/=dword:/=/; s/="\(.*\)"$/=\1/; s/\\\(.\)/\1/g'
    rm -f "$exported"
}

# The prefix's files but the temporary ones (where the uninstaller's copy of itself stays until
# Windows starts again).
prefix_files() {
    local temp
    temp=$(windows_folder TEMP)
    temp=${temp#[Cc]:\\}
    (cd "$WINEPREFIX/drive_c" && find . -path "./${temp//\\//}" -prune -o -print | sort)
}

start_wine_session "$3"
echo "display $DISPLAY, installer $(basename "$setup")"
prefix_files >"$work/before.txt"

# Waits for the installer's page whose button to go on says $1 (the page itself is a dialog
# inside the window) and prints the window's probe line.
installer_page() {
    # shellcheck disable=SC2016 # an awk program
    wait_probe_line "the installer's page with «$1»" -v t="$1" \
        '$2 == "#32770" && index($0, "\t" t "\t")'
}

step "setup.exe through its pages"
wine "$setup" </dev/null >"$work/app.log" 2>&1 &
app_pid=$!
page=$(installer_page "&Next >")
client_shot "$page" "$work/welcome.png"
# The picture down the page's left: the banners' paper with the board's blue marks on it.
art=$(convert "$work/welcome.png" -crop 164x314+0+0 +repage -alpha off -format %c histogram:info:-)
if ! grep -q '#F0EEE2' <<<"$art" || ! grep -q '#0000FF' <<<"$art"; then
    fail "the welcome page does not show the game's art"
fi
echo "   the welcome page, with the game's art"
press_return "$page"
page=$(installer_page "I &Agree")
echo "   the licence page, to agree to"
press_return "$page"
page=$(installer_page "&Install")
press_return "$page"
page=$(installer_page "&Finish")
# Its "Open the game" box is ticked: Finish opens the game.
press_return "$page"
wait "$app_pid" || fail "the installer ended with status $?"
# The game it opens runs on by itself.
app_pid=$(sleep infinity >/dev/null 2>&1 & echo $!)
menu=$(window_line "$menu_title")
echo "   the game opened: $(field "$menu" 8)"
close_box "$menu"
wait_hidden "$menu" "the game opened by the installer did not close"
kill "$app_pid"
app_pid=''

step "setup.exe /S over it"
wine "$setup" /S </dev/null >"$work/app.log" 2>&1 || fail "the installer ended with status $?"
install_dir="$(windows_folder LOCALAPPDATA)\\Programs\\kvarnely"
unix_dir=$(unix_path "$install_dir")
for file in kvarnely.exe uninstall.exe LICENSE.txt README.txt; do
    [ -f "$unix_dir/$file" ] || fail "no $file in $install_dir"
done
cmp -s "$unix_dir/kvarnely.exe" "$program" || fail "the installed kvarnely.exe is not the one built"
for file in LICENSE.txt README.txt; do
    lines=$(wc -l <"$unix_dir/$file")
    if [ "$lines" -le 10 ] || [ "$(grep -c $'\r$' "$unix_dir/$file")" -ne "$lines" ]; then
        fail "$file does not end every line in CR LF"
    fi
done
grep -q 'GNU GENERAL PUBLIC LICENSE' "$unix_dir/LICENSE.txt" || fail "LICENSE.txt is not the GPL"
echo "   the program, its licence and README (CR LF) and the uninstaller in $install_dir"

step "the installer's version resource"
# NSIS writes one version resource per language (Windows shows the one of its own language), so
# the file is read for both.
python3 - "$setup" <<'PY' || fail "the installer's version resource lacks a translation"
import sys
data = open(sys.argv[1], "rb").read()
for text in ("041904e3", "Разработчики kvarnely",
             "© 2026 Разработчики kvarnely. Лицензия GPL-3.0-or-later",
             "040904e4", "The kvarnely developers",
             "© 2026 The kvarnely developers. Licence: GPL-3.0-or-later"):
    if text.encode("utf-16-le") not in data:
        sys.exit(f"FAIL: no {text} in the installer's version resource")
PY
echo "   publisher and copyright in Russian, with their English translation"

step "the Start-menu shortcut"
shortcut="$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Кварнелы.lnk"
[ -f "$(unix_path "$shortcut")" ] || fail "no shortcut $shortcut"
link=$(wine "$probe" link "$shortcut" 2>/dev/null | tr -d '\r') ||
    fail "the shortcut cannot be read"
target=$(head -n 1 <<<"$link")
[ "${target,,}" = "${install_dir,,}\\kvarnely.exe" ] ||
    fail "the shortcut starts $target, not the installed program"
description=$(sed -n 2p <<<"$link")
[ "$description" = "Noughts and crosses against the computer" ] ||
    fail "the shortcut's description is «$description»"
echo "   $shortcut starts $target, «$description»"

step "the entry in Apps"
entry=$(uninstall_entry)
[ -n "$entry" ] || fail "no key $key"
expected=(
    "DisplayName=Кварнелы" "DisplayVersion=$version" "Publisher=The kvarnely developers"
    "DisplayIcon=$install_dir\\kvarnely.exe,0"
    "UninstallString=\"$install_dir\\uninstall.exe\" _?=$install_dir"
    "QuietUninstallString=\"$install_dir\\uninstall.exe\" /S _?=$install_dir" "NoModify=00000001"
    "NoRepair=00000001"
)
for value in "${expected[@]}"; do
    grep -qixF -- "$value" <<<"$entry" || fail "no $value in the key:"$'\n'"$entry"
done
size=$(sed -n 's/^EstimatedSize=//p' <<<"$entry")
if [ -z "$size" ] || [ $((16#$size)) -eq 0 ]; then
    fail "no estimated size in the key:"$'\n'"$entry"
fi
echo "   «Кварнелы» $version by The kvarnely developers, $((16#$size)) KiB, with its uninstaller"

step "the installed game, as the shortcut starts it"
wine "$target" >>"$work/app.log" 2>&1 &
app_pid=$!
menu=$(window_line "$menu_title")
echo "   its menu shows: $(field "$menu" 9- | tr '\t' ' ')"

# Fails unless everything installed is still there, and the game still runs.
expect_installed() {
    for file in kvarnely.exe uninstall.exe LICENSE.txt README.txt; do
        [ -f "$unix_dir/$file" ] || fail "$1 took $file away while the game ran"
    done
    cmp -s "$unix_dir/kvarnely.exe" "$program" || fail "$1 changed kvarnely.exe while it ran"
    [ -f "$(unix_path "$shortcut")" ] || fail "$1 took the shortcut away while the game ran"
    [ -n "$(uninstall_entry)" ] || fail "$1 took the entry in Apps away while the game ran"
    running "$app_pid" || fail "the game ended during $1"
}

# Starts the uninstaller as Apps runs it (in place, so that its status is its own) with the
# environment $2..., waits for its question, which begins with $1, with Retry and Cancel, and
# cancels it: it must fail and change nothing.
cancel_uninstaller() {
    local question=$1 box asked status=0 uninstall_pid
    shift
    env "$@" wine "$install_dir\\uninstall.exe" "_?=$install_dir" </dev/null >>"$work/app.log" 2>&1 &
    uninstall_pid=$!
    # shellcheck disable=SC2016 # an awk program
    box=$(wait_probe_line "the uninstaller's question" \
        '$2 == "#32770" && index($0, "'"$question"'")')
    if ! grep -qE $'\t(&Retry|По&втор)\t' <<<"$box" || ! grep -qE $'\t(Cancel|Отмена)\t' <<<"$box"; then
        fail "the question has no Retry and Cancel: $box"
    fi
    asked=$(field "$box" 9- | tr '\t' ' ')
    echo "   it asks: ${asked:0:90}…"
    press_keys "$box" Escape
    wait "$uninstall_pid" || status=$?
    [ "$status" -ne 0 ] || fail "the uninstaller, cancelled, ended with status 0"
    expect_installed "the cancelled uninstaller"
    echo "   cancelled: status $status, the game and its installation untouched"
}

step "the uninstaller while the game runs"
cancel_uninstaller "Close «Кварнелы»"

step "the uninstaller on a Russian Windows while the game runs"
wine_russian_locale "$work/locales" || fail "no Russian locale for Wine"
cancel_uninstaller "Закройте «Кварнелы»" LOCPATH="$work/locales" LC_ALL=ru_RU.UTF-8

# Each quietly: the uninstaller as Apps runs it, in place, and the installer.
quiet_run() {
    local what=$1 status=0
    shift
    wine "$@" </dev/null >>"$work/app.log" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "$what ended with status 0 while the game ran"
    expect_installed "$what"
    echo "   $what while the game runs: status $status, nothing changed"
}
quiet_run "uninstall.exe /S" "$install_dir\\uninstall.exe" /S "_?=$install_dir"
quiet_run "setup.exe /S" "$setup" /S

close_box "$menu"
expect_exit

step "the quiet uninstall command"
quiet=$(sed -n 's/^QuietUninstallString=//p' <<<"$entry")
uninstaller=${quiet#\"}
uninstaller=${uninstaller%%\"*}
arguments=${quiet##*\" }
[ "${arguments%% *}" = /S ] || fail "the quiet uninstall command passes no /S: $quiet"
wine "$uninstaller" /S "${arguments#/S }" </dev/null >>"$work/app.log" 2>&1 ||
    fail "the uninstaller ended with status $?"
for _ in $(rounds 0.1); do
    [ -e "$unix_dir" ] || [ -n "$(uninstall_entry)" ] || break
    sleep 0.1
done
[ ! -e "$unix_dir" ] || fail "$install_dir is still there: $(ls -A "$unix_dir")"
[ ! -e "$(unix_path "$shortcut")" ] || fail "the shortcut is still there"
[ -z "$(uninstall_entry)" ] || fail "the key $key is still there"
prefix_files >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >"$work/left.txt" ||
    fail "the prefix's files are not as before the installation:"$'\n'"$(cat "$work/left.txt")"
echo "   no program folder, no shortcut, no key; every other file as before"
echo "PASS: installed, started and uninstalled under Wine"
