#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A member list converted by quindle.exe from the Windows zip under Wine in Xvfb, as Windows
# passes a file dropped on quindle.exe or opened with "Open with": "quindle.exe Mitglieder.csv" (a
# Windows-1252 list as German Excel saves it), the save dialog accepted with Enter, the summary
# shown, and the file written beside the list byte for byte what quindle-iban.exe --csv writes.
# Usage: conversion_wine.sh ZIP CSV_FIXTURE_DIR
set -euo pipefail
zip=$1 data=$2
source "$(dirname "$0")/wine_session.sh"
[ -f "$zip" ] || fail "no $zip: run scripts/build-windows.sh first"
unzip -q "$zip" -d "$work/unpacked" || fail "cannot unpack $zip"
exe=$(find "$work/unpacked" -name quindle.exe | head -n 1)
commandLine=$(find "$work/unpacked" -name quindle-iban.exe | head -n 1)
[ -n "$exe" ] && [ -n "$commandLine" ] || fail "no quindle.exe and quindle-iban.exe in $zip"
start_wine_display
set_wine_language de

# The list in the user's folder of the prefix, named as Windows names it.
lists=$WINEPREFIX/drive_c/users/$(id -un)/Mitglieder
mkdir -p "$lists"
cp "$data/spreadsheets/excel-windows-1252.csv" "$lists/Mitglieder.csv"
members=$("$wine" winepath -w "$lists/Mitglieder.csv" 2>/dev/null | tr -d '\r')

"$wine" "$exe" "$members" >>"$work/quindle.log" 2>&1 &
program=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quindle' | head -n 1) || fail "no window appeared"
# The save dialog is Windows' own, titled by the program; its name box holds the proposed name and
# has the focus.
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name 'Umgewandelte Datei speichern' | head -n 1) || fail "no save dialog appeared"
# Enter on the proposed name, again while the dialog is still there (a dialog that has just
# appeared may not take a key yet).
summary=
for _ in $(seq 6); do
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    sleep 0.5
    xdotool key Return
    summary=$(timeout 8 xdotool search --sync --onlyvisible --name 'Umgewandelt$' 2>/dev/null | head -n 1) && break
done
[ -n "$summary" ] || fail "no summary appeared"
[ -f "$lists/Mitglieder-iban.csv" ] || fail "no Mitglieder-iban.csv beside the list: $(ls "$lists")"
"$wine" "$commandLine" --csv "$members" >"$work/expected.csv" 2>/dev/null || [ $? = 1 ] # 1: a row without an IBAN
cmp "$work/expected.csv" "$lists/Mitglieder-iban.csv" || fail "the file differs from quindle-iban.exe --csv's"
# In Windows-1252 with Excel's line ends, as the list came, and with the German notes.
cmp "$data/spreadsheets/excel-windows-1252.expected.csv" "$lists/Mitglieder-iban.csv" || fail "the file differs from the list's expected conversion"
echo "quindle.exe Mitglieder.csv: the save dialog accepted with Enter, the file is quindle-iban.exe's, byte for byte"

xdotool windowfocus --sync "$summary"
xdotool key Escape
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key Escape
expect_end "Escape on the summary and on the window"
