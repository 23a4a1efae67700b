#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Windows installer under Wine as a user without administrator rights would: its
# language after the system's, then silently (/S): the files in %LOCALAPPDATA%\Programs\Quindle, the Start menu entry and the entry in the
# user's list of installed programs; the installed window starts in Xvfb and the installed command
# line answers; while the window runs, the installer and the uninstaller (/S) end with status 2 and
# change nothing; an update installs over an installation; the uninstaller (/S) removes what was
# installed and leaves the settings; a folder holding files of the user's gets \Quindle appended,
# and uninstalling leaves the user's files. The icon of the installer and the uninstaller.
# Usage: installer_wine.sh SETUP_EXE VERSION_TEXT
set -euo pipefail
setup=$1 version=$2
source "$(dirname "$0")/wine_session.sh"
[ -f "$setup" ] || fail "no $setup: run scripts/build-windows.sh first"

folder=$appdata/Local/Programs/Quindle
shortcut="$appdata/Roaming/Microsoft/Windows/Start Menu/Programs/Quindle.lnk"
uninstallKey='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quindle'
installed=(quindle.exe quindle-iban.exe uninstall.exe README.txt LICENSE.txt licenses/Qt.txt licenses/LGPL-3.0-only.txt installed-files.txt)

# The sizes of the first icon group in the executable "$1", as "WIDTHxHEIGHTxBITS" a line.
icon_sizes() {
    wrestool -x -t 14 "$1" >"$work/group.ico" 2>/dev/null || return 1
    icotool -l "$work/group.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2x\3/p'
}
wantedSizes=$(printf '%s\n' 16x16x32 20x20x32 24x24x32 32x32x32 40x40x32 48x48x32 64x64x32 256x256x32)
[ "$(icon_sizes "$setup" | sort -n)" = "$(echo "$wantedSizes" | sort -n)" ] || fail "the installer's icon holds $(icon_sizes "$setup" | tr '\n' ' ')"

# Started without /S, it speaks the language of the Windows it runs on: German on a German
# one, English on any other (its window's title says which). It is ended before it installs.
start_wine_display
for language in "de:Installation von Quindle $version" "en:Quindle $version Setup"; do
    set_wine_language "${language%%:*}"
    wine_run "$setup" >/dev/null 2>&1 &
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "Quindle $version" | head -n 1) || fail "the installer showed no window"
    title=$(xdotool getwindowname "$window")
    [ "$title" = "${language#*:}" ] || fail "with LANG=$LANG the installer's title is '$title', expected '${language#*:}'"
    kill $! 2>/dev/null || true
done
set_wine_language en
echo "the installer speaks German on a German Windows and English on another"

wine_run "$setup" /S || fail "the installer ended with status $?"
wait_for_wine
for file in "${installed[@]}"; do
    [ -f "$folder/$file" ] || fail "the installer did not install $file into $folder: $(ls -R "$folder" 2>&1)"
done
[ -f "$shortcut" ] || fail "no Start menu entry: $(find "$appdata" -name '*.lnk')"
entry=$(wine_run reg query "$uninstallKey" 2>/dev/null | tr -d '\r')
for value in "DisplayName +REG_SZ +Quindle" "DisplayVersion +REG_SZ +$version" "QuietUninstallString +REG_SZ +.*uninstall.exe\" /S"; do
    echo "$entry" | grep -Eq "^ +$value\$" || fail "the list of installed programs holds no $value: $entry"
done
# "Open with" for a CSV file offers Quindle, without taking over the default program.
wine_run reg query 'HKCU\Software\Classes\.csv\OpenWithProgids' 2>/dev/null | grep -q 'Kestmoor.Quindle.csv' || fail "no \"Open with\" entry for CSV files"
wine_run reg query 'HKCU\Software\Classes\Kestmoor.Quindle.csv\shell\open\command' 2>/dev/null | tr -d '\r' | grep -q 'quindle.exe" "%1"' ||
    fail "the CSV file type does not open the file with quindle.exe"
! wine_run reg query 'HKCU\Software\Classes\.csv' /ve 2>/dev/null | grep -q 'Kestmoor' || fail "the installer took over the default program for CSV files"
echo "installed: files, Start menu entry, entry in the installed programs, Open with for CSV files"

iban=$(wine_run "$folder/quindle-iban.exe" 23040022 104414 2>/dev/null)
[ "$iban" = DE29230400220010441400 ] || fail "the installed quindle-iban.exe answered '$iban'"

# The installed window starts, and leaves its settings as it closes.
wine_run "$folder/quindle.exe" >"$work/quindle.log" 2>&1 &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quindle' | head -n 1) || fail "the installed program showed no window"
title=$(xdotool getwindowname "$window")
[ "$title" = "Quindle  v$version" ] || fail "the installed program's title is '$title'"
# While it runs, a silent installation (an update) and a silent uninstallation end with status 2
# and leave files and entries as they were (the uninstaller's own status needs _?=, or it returns
# at once from its copy).
checksums() { (cd "$folder" && find . -type f -exec md5sum {} + | sort); }
before=$(checksums)
status=0
wine_run "$setup" /S || status=$?
[ "$status" = 2 ] || fail "installing over the running window ended with status $status"
windowsFolder=$(wine_run winepath -w "$folder" 2>/dev/null | tr -d '\r')
status=0
wine_run "$folder/uninstall.exe" /S "_?=$windowsFolder" || status=$?
[ "$status" = 2 ] || fail "uninstalling while the window ran ended with status $status"
[ "$(checksums)" = "$before" ] || fail "with the window running, the files changed: $(diff <(echo "$before") <(checksums))"
[ -f "$shortcut" ] && wine_run reg query "$uninstallKey" >/dev/null 2>&1 || fail "with the window running, an entry went"
echo "while the window runs, installer and uninstaller end with status 2 and change nothing"

xdotool windowfocus --sync "$window"
xdotool type --delay 100 "70090100"
xdotool key Escape
wait "$program" || fail "the installed program ended with an error"

# Closed, an update installs over it silently: every file written anew.
touch -d '2000-01-01' "$folder/quindle.exe"
wine_run "$setup" /S || fail "the update ended with status $?"
wait_for_wine
[ "$(stat -c %Y "$folder/quindle.exe")" -gt 946771200 ] || fail "the update kept the old quindle.exe"
[ "$(icon_sizes "$folder/uninstall.exe" | sort -n)" = "$(echo "$wantedSizes" | sort -n)" ] || fail "the uninstaller's icon holds $(icon_sizes "$folder/uninstall.exe" | tr '\n' ' ')"
wine_run reg query 'HKCU\Software\Kestmoor\Quindle' 2>/dev/null | grep -q 70090100 || fail "the installed program left no settings"
echo "the installed programs start and answer"

# The uninstaller copies itself away and returns at once: the server waits for its copy.
wine_run "$folder/uninstall.exe" /S || fail "the uninstaller ended with status $?"
wait_for_wine
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu entry"
! wine_run reg query "$uninstallKey" >/dev/null 2>&1 || fail "the uninstaller left the entry in the installed programs"
wine_run reg query 'HKCU\Software\Kestmoor\Quindle' 2>/dev/null | grep -q 70090100 || fail "the uninstaller removed the settings"
! wine_run reg query 'HKCU\Software\Classes\Kestmoor.Quindle.csv' >/dev/null 2>&1 || fail "the uninstaller left the CSV file type"
echo "uninstalled: files, Start menu entry and entry removed, settings kept"

# A folder of the user's that holds a README.txt and a licenses folder: Quindle goes into a folder
# Quindle inside it, and uninstalling leaves the user's files as they were.
# (C:\Tools: the user folders of a Wine prefix lead to the Unix home folder.)
own=$WINEPREFIX/drive_c/Tools
mkdir -p "$own/licenses"
echo "my notes" >"$own/README.txt"
echo "my licence" >"$own/licenses/mine.txt"
ownWindows=$(wine_run winepath -w "$own" 2>/dev/null | tr -d '\r')
wine_run "$setup" /S "/D=$ownWindows" || fail "installing into a folder of the user's ended with status $?"
wait_for_wine
[ -f "$own/Quindle/quindle.exe" ] || fail "installing into a folder of the user's wrote $(find "$own")"
[ "$(cat "$own/README.txt")" = "my notes" ] || fail "the installer overwrote the user's README.txt"
# A file the user put among Quindle's stays, and with it its folders; Quindle's own files go.
echo "kept" >"$own/Quindle/licenses/mine.txt"
wine_run "$own/Quindle/uninstall.exe" /S || fail "the uninstaller ended with status $?"
wait_for_wine
[ "$(cd "$own/Quindle" && find . -type f)" = ./licenses/mine.txt ] || fail "the uninstaller left $(find "$own/Quindle")"
[ "$(cat "$own/README.txt")" = "my notes" ] && [ "$(cat "$own/licenses/mine.txt")" = "my licence" ] || fail "uninstalling removed the user's files: $(find "$own")"
! wine_run reg query "$uninstallKey" >/dev/null 2>&1 || fail "the uninstaller left the entry in the installed programs"
echo "a folder of the user's: Quindle beside the user's files, which stay after uninstalling"
