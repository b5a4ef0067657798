# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A Wine of its own for the scripts that run the Windows program: a fresh 32-bit prefix inside
# a folder the caller owns, with Wine's temporary files there too, so runs beside others keep
# apart and leave nothing behind. Sourced by scripts under set -euo pipefail; it only defines
# functions.
#   wine_environment DIR  exports what every Wine call here needs, the prefix being DIR/prefix;
#   wine_make_prefix      makes that prefix once (about 15 s), ready for tests: fonts, no
#                         prompts, no desktop entries, no window-manager stalls;
#   wine_start DIR        both of the above, then keeps one wineserver up until wine_stop, so
#                         every launch after the first is quick;
#   wine_stop             ends that wineserver and every Windows program still running in it;
#   wine_russian_locale DIR  compiles the ru_RU.UTF-8 locale into DIR, for LOCPATH=DIR
#                         LC_ALL=ru_RU.UTF-8 wine ...: Wine takes the Windows UI language from the
#                         Unix locale, and the machine may have no Russian one generated.

wine_environment() {
    mkdir -p "$1/tmp"
    export WINEPREFIX="$1/prefix"
    export WINEARCH=win32
    export WINEDEBUG=-all
    # No .NET or Gecko installer prompts, no menu entries on the desktop of whoever runs this.
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=d'
    # An ungenerated Russian locale turns the Cyrillic window titles into question marks.
    export LANG=C.UTF-8
    # Wine keeps its server's socket under $TMPDIR.
    export TMPDIR="$1/tmp"
}

wine_make_prefix() {
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    wineboot -i </dev/null >"$TMPDIR/wineboot.log" 2>&1 || {
        echo "wineboot failed:" >&2
        cat "$TMPDIR/wineboot.log" >&2
        return 1
    }
    # Debian's Wine does not find the fonts it ships; without them Cyrillic comes out garbled.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    # Windows drawn by Wine itself, caption and close box included: with no window manager to
    # answer, Wine would otherwise wait about 2 s on every hide or destroy.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    # The registry reaches the disk when the server ends.
    wineserver -w </dev/null >/dev/null 2>&1
}

wine_start() {
    wine_environment "$1"
    wine_make_prefix
    # Not on the caller's output: a pipe reading it would wait for the server's end.
    wineserver -p </dev/null >/dev/null 2>&1
}

wine_russian_locale() {
    mkdir -p "$1"
    [ -d "$1/ru_RU.UTF-8" ] || localedef -i ru_RU -f UTF-8 "$1/ru_RU.UTF-8" >/dev/null 2>&1 || {
        echo "could not compile the ru_RU.UTF-8 locale (the locales package)" >&2
        return 1
    }
}

wine_stop() {
    if [ -n "${WINEPREFIX-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
}
