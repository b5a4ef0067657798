#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, in a fresh prefix on a virtual display, as a player would use
# it without a window: setup.exe /S installs the program for the user, with its Start-menu
# shortcut and its entry in "Apps"; the game the shortcut starts shows its menu; the entry's
# quiet uninstall command takes everything away again, leaving the prefix's files as they were.
# Usage: installer_test.sh PATH/TO/setup.exe PATH/TO/kvarnely.exe PATH/TO/window_probe.exe VERSION
set -euo pipefail
shopt -s inherit_errexit
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=SCRIPTDIR/../../scripts/x11_session.sh
source "$here/../../scripts/x11_session.sh"
# shellcheck source=SCRIPTDIR/../../scripts/wine_session.sh
source "$here/../../scripts/wine_session.sh"
# shellcheck source=SCRIPTDIR/win32_session.sh
source "$here/win32_session.sh"

if [ $# -ne 4 ] || [ ! -f "$1" ] || [ ! -f "$2" ] || [ ! -f "$3" ]; then
    echo "usage: $0 PATH/TO/setup.exe PATH/TO/kvarnely.exe PATH/TO/window_probe.exe VERSION" >&2
    exit 2
fi
setup=$1
program=$2
version=$4
fail_prefix='FAIL: '
log_header='--- program output ---'
missing_prefix='FAIL: '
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

step "setup.exe /S"
wine "$setup" /S </dev/null >"$work/app.log" 2>&1 || fail "the installer ended with status $?"
install_dir="$(windows_folder LOCALAPPDATA)\\Programs\\kvarnely"
unix_dir=$(unix_path "$install_dir")
for file in kvarnely.exe uninstall.exe LICENSE.txt; do
    [ -f "$unix_dir/$file" ] || fail "no $file in $install_dir"
done
cmp -s "$unix_dir/kvarnely.exe" "$program" || fail "the installed kvarnely.exe is not the one built"
echo "   the program, its licence and the uninstaller in $install_dir"

step "the Start-menu shortcut"
shortcut="$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Кварнелы.lnk"
[ -f "$(unix_path "$shortcut")" ] || fail "no shortcut $shortcut"
target=$(wine "$probe" link "$shortcut" 2>/dev/null | tr -d '\r') ||
    fail "the shortcut cannot be read"
[ "${target,,}" = "${install_dir,,}\\kvarnely.exe" ] ||
    fail "the shortcut starts $target, not the installed program"
echo "   $shortcut starts $target"

step "the entry in Apps"
entry=$(uninstall_entry)
[ -n "$entry" ] || fail "no key $key"
expected=(
    "DisplayName=Кварнелы" "DisplayVersion=$version" "Publisher=The kvarnely developers"
    "DisplayIcon=$install_dir\\kvarnely.exe,0" "UninstallString=\"$install_dir\\uninstall.exe\""
    "QuietUninstallString=\"$install_dir\\uninstall.exe\" /S" "NoModify=00000001"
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
close_box "$menu"
expect_exit 10

step "the quiet uninstall command"
quiet=$(sed -n 's/^QuietUninstallString=//p' <<<"$entry")
uninstaller=${quiet#\"}
uninstaller=${uninstaller%%\"*}
# The uninstaller runs on from a copy of itself in the temporary folder, so it is waited for by
# what it removes.
wine "$uninstaller" "${quiet##*\" }" </dev/null >>"$work/app.log" 2>&1 ||
    fail "the uninstaller ended with status $?"
for _ in $(seq 300); do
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
