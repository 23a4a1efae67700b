#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built program from the command line without any display: --help and --version answer on
# the terminal in the user's language, unknown arguments are refused with the usage and status 2,
# and the program alone ends with a plain message and status 1 instead of aborting.
# Usage: command_line.sh path/to/quindle VERSION-TEXT
set -euo pipefail
quindle=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
export HOME=$work XDG_RUNTIME_DIR=$work

# run ARGUMENTS...: leaves the status in $status, standard output and error in $work/out, $work/err.
run() {
    status=0
    "$quindle" "$@" >"$work/out" 2>"$work/err" || status=$?
}

for option in --help -h "/?"; do
    run "$option"
    [ "$status" = 0 ] || fail "$option ended with status $status: $(cat "$work/err")"
    head -n 1 "$work/out" | grep -qx 'Usage: quindle \[CSV-FILE | --help | --version\]' || fail "$option printed: $(cat "$work/out")"
    grep -q -- '--version' "$work/out" || fail "$option does not name --version"
    [ ! -s "$work/err" ] || fail "$option wrote to standard error: $(cat "$work/err")"
done

run --version
[ "$status" = 0 ] || fail "--version ended with status $status"
[ "$(cat "$work/out")" = "Quindle $version" ] || fail "--version printed '$(cat "$work/out")'"

status=0
LANG=de_DE.UTF-8 "$quindle" --help >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 0 ] && head -n 1 "$work/out" | grep -qx 'Aufruf: quindle \[CSV-DATEI | --help | --version\]' &&
    grep -q 'diese Hilfe zeigen' "$work/out" || fail "--help in German printed: $(cat "$work/out")"

for arguments in "--bogus" "-x" "one.csv two.csv" "--help extra" "--version --help"; do
    # shellcheck disable=SC2086 # each case is split into its arguments
    run $arguments
    [ "$status" = 2 ] || fail "'$arguments' ended with status $status"
    grep -q '^Usage: quindle' "$work/err" || fail "'$arguments' gave no usage on standard error: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "'$arguments' wrote to standard output"
done

run
[ "$status" = 1 ] || fail "without a display the program ended with status $status: $(cat "$work/err")"
[ "$(cat "$work/err")" = "quindle: no display found: set DISPLAY or WAYLAND_DISPLAY" ] || fail "without a display it said: $(cat "$work/err")"
# A display that is named but cannot be reached: the same plain message, not Qt's abort.
status=0
DISPLAY=:97 "$quindle" >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "with an unreachable DISPLAY the program ended with status $status: $(cat "$work/err")"
[ "$(cat "$work/err")" = 'quindle: no display found: cannot connect to DISPLAY=:97' ] || fail "with an unreachable DISPLAY it said: $(cat "$work/err")"
status=0
LANG=de_DE.UTF-8 DISPLAY=:97 "$quindle" >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] && [ "$(cat "$work/err")" = 'quindle: kein Bildschirm gefunden: keine Verbindung zu DISPLAY=:97' ] ||
    fail "with an unreachable DISPLAY in German the program ended with status $status and said: $(cat "$work/err")"
echo "help, version, refusals and the missing display answered on the terminal"
