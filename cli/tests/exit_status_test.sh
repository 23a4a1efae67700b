#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built quindle-iban as a script would and checks its exit statuses and its first line.
# Usage: exit_status_test.sh QUINDLE_IBAN FIXTURE_DIR
set -uo pipefail
program=$1 data=$2
failures=0

expect() { # STATUS ARGUMENT... (standard input from /dev/null)
    local want=$1
    shift
    "$program" "$@" </dev/null >/dev/null 2>&1
    local got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL: quindle-iban $* exited with $got, expected $want"
        failures=$((failures + 1))
    fi
}

expect 0 23040022 104414
expect 0 --verbose 20050550 1501832
expect 0 20050550 1501842
expect 3 --warn-check 20050550 1501842
expect 1 58580074 0998000000
expect 1 12345678 1234
expect 2 2304002 104414
expect 2 23040022 12345678901
expect 2
expect 2 --no-such-option
expect 0 --help
expect 0 --version
expect 0 --csv "$data/commas-bom-crlf.csv"
expect 3 --csv "$data/commas-bom-crlf.csv" --warn-check
expect 1 --csv "$data/semicolons.csv"
expect 2 --csv "$data/missing-column.csv"
expect 2 --csv "$data/no-such-file.csv"

# The IBAN alone on standard output, for $(...).
iban=$("$program" 23040022 104414 2>/dev/null)
[ "$iban" = DE29230400220010441400 ] || { echo "FAIL: \$(quindle-iban 23040022 104414) gave '$iban'"; failures=$((failures + 1)); }

# Standard input, and a pipe as standard output.
rows=$("$program" --csv <"$data/empty-lines.csv" 2>/dev/null | grep -c DE19200505500001501832)
[ "$rows" = 2 ] || { echo "FAIL: --csv from standard input gave $rows IBANs, expected 2"; failures=$((failures + 1)); }

[ "$failures" = 0 ] && echo "all exit statuses as expected"
exit $((failures > 0))
