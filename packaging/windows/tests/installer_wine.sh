#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Windows installer under Wine as a user without administrator rights would: its
# language after the system's, then silently (/S): the files in %LOCALAPPDATA%\Programs\Quindle, the Start menu entry and the entry in the
# user's list of installed programs; the installed window starts in Xvfb and the installed command
# line answers; the uninstaller (/S) removes what was installed and leaves the settings.
# Usage: installer_wine.sh SETUP_EXE VERSION_TEXT
set -euo pipefail
setup=$1 version=$2
source "$(dirname "$0")/wine_session.sh"
[ -f "$setup" ] || fail "no $setup: run scripts/build-windows.sh first"

folder=$appdata/Local/Programs/Quindle
shortcut="$appdata/Roaming/Microsoft/Windows/Start Menu/Programs/Quindle.lnk"
uninstallKey='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quindle'
installed=(quindle.exe quindle-iban.exe uninstall.exe README.txt LICENSE.txt licenses/Qt.txt licenses/LGPL-3.0-only.txt)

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
"$wineserver" -w
for file in "${installed[@]}"; do
    [ -f "$folder/$file" ] || fail "the installer did not install $file into $folder: $(ls -R "$folder" 2>&1)"
done
[ -f "$shortcut" ] || fail "no Start menu entry: $(find "$appdata" -name '*.lnk')"
entry=$(wine_run reg query "$uninstallKey" 2>/dev/null | tr -d '\r')
for value in "DisplayName +REG_SZ +Quindle" "DisplayVersion +REG_SZ +$version" "QuietUninstallString +REG_SZ +.*uninstall.exe\" /S"; do
    echo "$entry" | grep -Eq "^ +$value\$" || fail "the list of installed programs holds no $value: $entry"
done
echo "installed: files, Start menu entry, entry in the installed programs"

iban=$(wine_run "$folder/quindle-iban.exe" 23040022 104414 2>/dev/null)
[ "$iban" = DE29230400220010441400 ] || fail "the installed quindle-iban.exe answered '$iban'"

# The installed window starts, and leaves its settings as it closes.
wine_run "$folder/quindle.exe" >"$work/quindle.log" 2>&1 &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quindle' | head -n 1) || fail "the installed program showed no window"
title=$(xdotool getwindowname "$window")
[ "$title" = "Quindle  v$version" ] || fail "the installed program's title is '$title'"
xdotool windowfocus --sync "$window"
xdotool type --delay 100 "70090100"
xdotool key Escape
wait "$program" || fail "the installed program ended with an error"
wine_run reg query 'HKCU\Software\Kestmoor\Quindle' 2>/dev/null | grep -q 70090100 || fail "the installed program left no settings"
echo "the installed programs start and answer"

# The uninstaller copies itself away and returns at once: the server waits for its copy.
wine_run "$folder/uninstall.exe" /S || fail "the uninstaller ended with status $?"
"$wineserver" -w
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu entry"
! wine_run reg query "$uninstallKey" >/dev/null 2>&1 || fail "the uninstaller left the entry in the installed programs"
wine_run reg query 'HKCU\Software\Kestmoor\Quindle' 2>/dev/null | grep -q 70090100 || fail "the uninstaller removed the settings"
echo "uninstalled: files, Start menu entry and entry removed, settings kept"
