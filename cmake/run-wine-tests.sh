#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the test programs of a cross-compiled build under Wine in a throwaway prefix: every test of
# that build whose command is a Windows program (.exe), as its CTest lists them.
# Usage: run-wine-tests.sh BUILD_DIR
set -euo pipefail
build=$1
mapfile -t tests < <(ctest --test-dir "$build" -N -V | sed -n 's/^[0-9]*: Test command: \([^ ]*\.exe\)$/\1/p')
[ ${#tests[@]} -gt 0 ] || { echo "no Windows test programs in $build" >&2; exit 1; }
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
# Wine writes the user's locale name into the registry from LANG at every start: give it a German
# locale of its own (generated into a private LOCPATH), so that the language read back is known.
export LOCPATH=$work/locale
mkdir -p "$LOCPATH"
localedef -i de_DE -f UTF-8 "$LOCPATH/de_DE.UTF-8" 2>/dev/null || true
export LANG=de_DE.UTF-8 LC_ALL= QUINDLE_EXPECTED_LOCALE=de-DE
[ -d "$LOCPATH/de_DE.UTF-8" ] || unset QUINDLE_EXPECTED_LOCALE

cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A persistent server first: without it CTest waits for Wine's helper processes to end.
mkdir -p "$WINEPREFIX"
"$wineserver" -p
"$wine" cmd /c exit >/dev/null 2>&1 || true

status=0
for test in "${tests[@]}"; do
    echo "== $(basename "$test") under Wine"
    "$wine" "$test" || status=1
done
exit $status
