#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs quindle-iban.exe from the Windows zip under Wine as a script would: the answers and exit
# statuses of single accounts; a message on a console; every CSV fixture converted, from a file
# and from standard input, to the same bytes, messages and exit status as the Linux build gives;
# -o, also stopped by Ctrl-C; a file named in UTF-8 beyond the ANSI code page; and a bank code
# file in %APPDATA%\Kestmoor\Quindle; help, messages and CSV rows in a console, piped and
# redirected. Before that, both programs' version resources, icons and /?.
# Usage: cli_wine.sh ZIP LINUX_QUINDLE_IBAN CSV_FIXTURE_DIR BANK_FILE_FIXTURE_DIR
set -uo pipefail
zip=$1 linux=$2 data=$3 bankFiles=$4
source "$(dirname "$0")/wine_session.sh"
[ -f "$zip" ] || fail "no $zip: run scripts/build-windows.sh first"
unzip -q "$zip" -d "$work/unpacked" || fail "cannot unpack $zip"
exe=$(find "$work/unpacked" -name quindle-iban.exe | head -n 1)
[ -n "$exe" ] || fail "no quindle-iban.exe in $zip"
failures=0
failed() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Each program's file properties name that program with a short description, as Task Manager
# shows it (the resource's strings are UTF-16); its icon holds every size Windows asks for up to
# 256 pixels, in 32-bit colour; "/?" shows its help.
wantedSizes=$(printf '%s\n' 16x16x32 20x20x32 24x24x32 32x32x32 40x40x32 48x48x32 64x64x32 256x256x32)
for program in "quindle|Quindle|Usage: quindle" "quindle-iban|Quindle IBAN command line|Usage: quindle-iban"; do
    IFS='|' read -r name description help <<<"$program"
    file=$(find "$work/unpacked" -name "$name.exe" | head -n 1)
    strings -el "$file" >"$work/strings"
    grep -qx "$name.exe" "$work/strings" || failed "$name.exe's version resource names '$(grep -x '.*\.exe' "$work/strings")'"
    grep -qx "$description" "$work/strings" || failed "$name.exe's version resource has no description '$description'"
    grep -q "^Copyright (C) .* Quindle" "$work/strings" || failed "$name.exe's version resource has no copyright"
    strings "$file" >"$work/strings"
    grep -q "<dpiAwareness.*PerMonitorV2" "$work/strings" || failed "$name.exe has no application manifest"
    wrestool -x -t 14 "$file" >"$work/group.ico" 2>/dev/null
    sizes=$(icotool -l "$work/group.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2x\3/p' | sort -n)
    [ "$sizes" = "$(echo "$wantedSizes" | sort -n)" ] || failed "$name.exe's icon holds $(echo "$sizes" | tr '\n' ' ')"
    wine_run "$file" "/?" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    [ "$status" = 0 ] && grep -q "^$help" "$work/out" || failed "$name.exe /? ended with $status and wrote '$(head -n 2 "$work/out" "$work/err")'"
done
# The Linux program without a data folder of the machine's; both in German.
export XDG_DATA_HOME=$work/no-data
set_wine_language de

# Single accounts: standard output (LF only, as a script reads it), the exit status, and the
# reason on standard error where there is no IBAN.
while IFS='|' read -r status out err arguments; do
    # shellcheck disable=SC2086
    wine_run "$exe" $arguments >"$work/out" 2>"$work/err" </dev/null
    got=$?
    [ "$got" = "$status" ] || failed "quindle-iban.exe $arguments exited with $got, expected $status"
    [ "$(head -n 1 "$work/out")" = "$out" ] && ! grep -q $'\r' "$work/out" ||
        failed "quindle-iban.exe $arguments wrote '$(od -c "$work/out" | head -n 3)', expected '$out'"
    [ -z "$err" ] || grep -qF -- "$err" "$work/err" || failed "quindle-iban.exe $arguments said '$(cat "$work/err")', expected '$err'"
done <<'CASES'
0|DE29230400220010441400||23040022 104414
0|DE19200505500001501832||--verbose 20050550 1501832
0|DE40200505500001501842||20050550 1501842
3|DE40200505500001501842|Prüfziffer|--warn-check 20050550 1501842
1||IBAN-Regel|58580074 0998000000
2||quindle-iban|2304002 104414
2||--help|--no-such-option
0|quindle-iban 1.01||--version
CASES

# Every CSV fixture, by name and from standard input into a pipe: the same bytes on standard
# output, the same messages and the same exit status as the Linux build's.
for csv in "$data"/*.csv "$data"/spreadsheets/*.csv; do
    [[ $csv == *.expected.csv ]] && continue
    name=$(basename "$csv")
    "$linux" --csv "$csv" >"$work/linux.out" 2>"$work/linux.err"
    want=$?
    wine_run "$exe" --csv "$csv" >"$work/windows.out" 2>"$work/windows.err"
    got=$?
    [ "$got" = "$want" ] || failed "$name: exit status $got, Linux $want"
    cmp -s "$work/linux.out" "$work/windows.out" || failed "$name: output differs from Linux: $(cmp "$work/linux.out" "$work/windows.out")"
    cmp -s "$work/linux.err" "$work/windows.err" || failed "$name: messages differ from Linux: $(diff "$work/linux.err" "$work/windows.err" | head -n 4)"
    wine_run "$exe" --csv <"$csv" 2>/dev/null | cat >"$work/windows-stdin.out"
    cmp -s "$work/linux.out" "$work/windows-stdin.out" || failed "$name from standard input: output differs from Linux"
done

# -o writes the same bytes into a file, through a temporary file beside it that replaces the
# target; never onto the input, under whatever name.
"$linux" --csv "$data/semicolons.csv" >"$work/linux.out" 2>/dev/null
wine_run "$exe" --csv "$data/semicolons.csv" -o "$work/written.csv" 2>/dev/null
[ $? = 1 ] && cmp -s "$work/linux.out" "$work/written.csv" || failed "-o wrote another file than standard output on Linux"
[ "$(find "$work" -maxdepth 1 -name '.written.csv*' | wc -l)" = 0 ] || failed "-o left its temporary file"
# Ctrl-C in a console (Wine makes one for a pseudo-terminal, by script) while -o writes, the rows
# coming through a pipe that stays open: the target stays as it was, and nothing is left beside it.
source "$(dirname "$0")/../../../cli/tests/stopped_run.sh"
echo old >"$work/stopped.csv"
mkfifo "$work/rows"
script -qec "'$wine' '$exe' --csv -o '$work/stopped.csv' <'$work/rows'" /dev/null >/dev/null 2>&1 &
scriptPid=$!
feed_rows "$work/rows"
# (Wine may take its time to start a program in a new console)
wait_for_temporary "$work" stopped.csv 60 || failed "-o made no temporary file within a minute"
# The Windows program's process, whose command line is the program's path.
kill -s INT "$(ps -eo pid=,args= | awk -v exe="$exe" '$2 == exe { print $1; exit }')" 2>/dev/null
for _ in $(seq 100); do
    kill -0 "$scriptPid" 2>/dev/null || break
    sleep 0.05
done
kill -9 "$scriptPid" 2>/dev/null
exec 3>&-
[ "$(cat "$work/stopped.csv")" = old ] && ! temporary_left "$work" stopped.csv >/dev/null ||
    failed "Ctrl-C while -o wrote left '$(cat "$work/stopped.csv")' and $(temporary_left "$work" stopped.csv)"

cp "$data/semicolons.csv" "$work/input.csv"
backslashed=$work/input.csv
wine_run "$exe" --csv "$work/input.csv" -o "${backslashed//\//\\}" 2>"$work/err" >/dev/null
[ $? = 2 ] && grep -q "input" "$work/err" && cmp -s "$data/semicolons.csv" "$work/input.csv" ||
    failed "-o onto the input file (named with backslashes) said '$(cat "$work/err")'"

# A file whose UTF-8 name has characters of no ANSI code page; a missing one is named in UTF-8.
named=$work/Mitglieder-Größe-Ω-€.csv
cp "$data/commas-bom-crlf.csv" "$named"
"$linux" --csv "$named" >"$work/linux.out" 2>/dev/null
wine_run "$exe" --csv "$named" >"$work/windows.out" 2>/dev/null || [ $? = 3 ] || failed "the file named in UTF-8 was not converted"
cmp -s "$work/linux.out" "$work/windows.out" || failed "the file named in UTF-8 gave another output"
wine_run "$exe" --csv "$work/Früher-Ω.csv" 2>"$work/err" >/dev/null
[ $? = 2 ] && grep -qF "Früher-Ω.csv" "$work/err" || failed "a missing file named in UTF-8 said '$(cat "$work/err")'"

# A console (Wine makes one for a terminal, here a pseudo-terminal by script) shows the message
# with its umlaut, whatever the console's code page.
said=$(script -qec "'$wine' '$exe' 58580074 0998000000" /dev/null </dev/null | tr -d '\r')
echo "$said" | grep -qF "quindle-iban: Für dieses Konto gibt es keine IBAN" || failed "a console showed '$said'"

# Text through a pipe or into a file from a console comes in the console's code page (850 for a
# German Windows), as "more" and "type" read it: the help through "| more" shows its umlauts, and
# a file written with ">" holds them in code page 850. CSV rows on the console are shown decoded
# from the file's encoding; into a file they stay its bytes (the CSV fixtures above).
said=$(script -qec "'$wine' cmd /c '$(wine_run winepath -w "$exe" 2>/dev/null | tr -d '\r') --help | more'" /dev/null </dev/null | tr -d '\r')
echo "$said" | grep -qF "Prüfziffer" || failed "--help | more showed '$(echo "$said" | grep -a "Status 3" | head -n 1)'"
script -qec "'$wine' cmd /c '$(wine_run winepath -w "$exe" 2>/dev/null | tr -d '\r') --help > $(wine_run winepath -w "$work/help.txt" 2>/dev/null | tr -d '\r')'" /dev/null </dev/null >/dev/null
iconv -f CP850 -t UTF-8 "$work/help.txt" 2>/dev/null | grep -qF "Prüfziffer" && ! grep -qF "Prüfziffer" "$work/help.txt" ||
    failed "--help > file in a console wrote '$(grep -a "Status 3" "$work/help.txt" | od -c | head -n 3)'"
for csv in excel-windows-1252 excel-unicode-text; do
    said=$(script -qec "'$wine' '$exe' --csv '$data/spreadsheets/$csv.csv'" /dev/null </dev/null | tr -d '\r')
    echo "$said" | grep -qF "Müller" || failed "the console showed $csv.csv as '$(echo "$said" | head -n 2)'"
done

# A newer bank code file in %APPDATA%\Kestmoor\Quindle answers instead of the built-in data.
mkdir -p "$appdata/Roaming/Kestmoor/Quindle"
cp "$bankFiles/blz_2026_12_08_current.txt" "$appdata/Roaming/Kestmoor/Quindle/blz_2026_12_08.txt"
said=$(wine_run "$exe" 23040022 104414 2>&1 >/dev/null)
got=$?
[ "$got" = 1 ] && [ "$(echo "$said" | tr -d '\r')" = "quindle-iban: Bankleitzahl unbekannt" ] ||
    failed "with a bank code file in %APPDATA%, 23040022 gave $got and '$said'"
iban=$(wine_run "$exe" 37040044 532013000 2>/dev/null)
[ "$iban" = DE89370400440532013000 ] || failed "with a bank code file in %APPDATA%, 37040044 gave '$iban'"

[ "$failures" = 0 ] || exit 1
echo "quindle-iban.exe: single accounts, exit statuses, CSV files as on Linux, UTF-8 names, the user's bank file"
