#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built program in a real X server (Xvfb) with a throwaway HOME and real key events:
# type a bank code, an account number and a country code, copy with Enter and read the clipboard,
# close with Escape; Enter where there is no IBAN, or on a failed check digit not yet shown, leaves
# the clipboard alone; then start again and find the inputs, the IBAN and the position restored;
# then edit with Delete and press keys with Alt held in the English window.
# Usage: e2e_xvfb.sh path/to/quindle VERSION_TEXT
set -euo pipefail
quindle=$(realpath "$1") version=$2
source "$(dirname "$0")/x_session.sh"

start_xvfb "$work" -screen 0 1024x768x24 || fail "no X server"

# Enter (or the key "$1") leaves the clipboard as it was.
clipboard_unchanged_after_enter() {
    echo -n before | xclip -selection clipboard 2>/dev/null
    xdotool key "${1:-Return}"
    sleep 0.5
    text=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$text" = before ] || fail "$2: the clipboard holds '$text'"
}

# First start: type as a user would; the focus moves on by itself after 8 and 10 characters, and
# small letters in the country box become capitals.
start_program
title=$(xdotool getwindowname "$window")
[ "$title" = "Quindle  v$version" ] || fail "title is '$title'"
xdotool type --delay 40 "37040044"
xdotool type --delay 40 "0532013000"
copied=$(clipboard_after)
[ "$copied" = "DE89370400440532013000" ] || fail "clipboard holds '$copied' after the German account"
# BackSpace in the country box, selected by the move from the full account number: no IBAN, and
# Enter copies nothing; the country typed again gives the IBAN back.
xdotool key BackSpace
clipboard_unchanged_after_enter Return "an empty country box"
xdotool type --delay 40 "at"
clipboard_unchanged_after_enter Return "Austria, whose IBANs have 20 characters"
xdotool key BackSpace BackSpace
xdotool type --delay 40 "de"
copied=$(clipboard_after)
[ "$copied" = "DE89370400440532013000" ] || fail "clipboard holds '$copied' after the country typed again"
# A British account part: the first 8 and the last 10 characters after the check digits.
xdotool key shift+Tab shift+Tab
xdotool type --delay 40 "nwbk6016"
xdotool key ctrl+a
xdotool type --delay 40 "1331926819"
xdotool type --delay 40 "gb"
copied=$(clipboard_after)
[ "$copied" = "GB29NWBK60161331926819" ] || fail "clipboard holds '$copied' after the British account"
# An account that fails its check digit, still being typed: the first Enter shows the warning and
# copies nothing, the second copies.
xdotool key ctrl+a
xdotool type --delay 40 "de"
xdotool key shift+Tab shift+Tab
xdotool type --delay 40 "20050550"
xdotool key ctrl+a
xdotool type --delay 40 "1501842"
clipboard_unchanged_after_enter Return "the first Enter on a failed check"
copied=$(clipboard_after)
[ "$copied" = "DE40200505500001501842" ] || fail "clipboard holds '$copied' after the second Enter on a failed check"
# Back to the first account, which the next start finds.
xdotool key shift+Tab
xdotool type --delay 40 "37040044"
xdotool key ctrl+a
xdotool type --delay 40 "0532013000"
copied=$(clipboard_after)
[ "$copied" = "DE89370400440532013000" ] || fail "clipboard holds '$copied' after the first account again"
xdotool windowmove --sync "$window" 100 50
sleep 0.3
xdotool key Escape
expect_end
store=$HOME/.config/Kestmoor/Quindle.ini
grep -qx 'Win.Left=100' "$store" || fail "the store holds no Win.Left=100: $(cat "$store" 2>&1)"
grep -qx 'Last.KNO=0532013000' "$store" || fail "the store holds no Last.KNO=0532013000"
echo "first run: typed, copied, refused and closed"

# Second start: inputs, IBAN, position and title come back.
clear_clipboard
start_program
title=$(xdotool getwindowname "$window")
[ "$title" = "Quindle  v$version" ] || fail "title after restart is '$title'"
position=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([-0-9]*,[-0-9]*\).*/\1/p')
[ "$position" = "100,50" ] || fail "window opened at $position, not 100,50"
copied=$(clipboard_after)
[ "$copied" = "DE89370400440532013000" ] || fail "clipboard holds '$copied' after the restart"
xdotool key Escape
expect_end
echo "second run: inputs, IBAN and position restored"

# Third start, in the English window (C locale): Delete after Home deletes the bank code's first
# digit (no IBAN then), typing it again moves on; characters with Alt held type nothing (K and E
# are the German window's access keys, 5 is nobody's), while Alt+T, the English access key, copies.
start_program
xdotool key Home Delete
clipboard_unchanged_after_enter Return "a bank code of seven digits"
xdotool type --delay 40 "3"
copied=$(clipboard_after)
[ "$copied" = "DE89370400440532013000" ] || fail "clipboard holds '$copied' after Delete and the digit again"
xdotool key alt+k alt+e alt+5
copied=$(clipboard_after)
[ "$copied" = "DE89370400440532013000" ] || fail "clipboard holds '$copied' after Alt+K, Alt+E, Alt+5"
copied=$(clipboard_after alt+t)
[ "$copied" = "DE89370400440532013000" ] || fail "Alt+T copied '$copied'"
echo "third run: Delete edits, Alt with a character types nothing"

# Pasting: a spreadsheet cell with its line break by Ctrl+V into the bank code box (Shift+Tab
# selects it), then an account number with blanks from the primary selection by the middle button.
paste_text $'2005 0550\n' clipboard key shift+Tab ctrl+v || fail "no paste"
copied=$(clipboard_after)
[ "$copied" = "DE12200505500532013000" ] || fail "clipboard holds '$copied' after pasting a cell"
# (Selecting all sets the primary selection: so it is emptied first, and then set.)
xdotool key ctrl+a Delete
# The account box lies at 1590 by 480 twips in the frame, 6 by 2 pixels into the window.
paste_text '1501 832' primary mousemove --window "$window" 150 45 click 2 || fail "no paste"
copied=$(clipboard_after)
[ "$copied" = "DE19200505500001501832" ] || fail "clipboard holds '$copied' after pasting the selection"
xdotool key Escape
expect_end
echo "third run: pasted cell and selection filtered"

# Logging off (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C (SIGINT) close the window the
# ordinary way: the store holds the inputs and the position.
digit=1
for signal in TERM HUP INT; do
    start_program
    xdotool key ctrl+a
    xdotool type --delay 40 "${digit}0090100"
    xdotool windowmove --sync "$window" 120 ${digit}0
    sleep 0.3
    kill -s "$signal" "$program"
    expect_end "SIG$signal"
    grep -qx "Last.BLZ=${digit}0090100" "$store" || fail "after SIG$signal the store holds $(grep Last.BLZ "$store")"
    grep -qx "Win.Top=${digit}0" "$store" || fail "after SIG$signal the store holds $(grep Win.Top "$store")"
    echo "SIG$signal: closed and saved"
    digit=$((digit + 1))
done

# A Commerzbank account under the Bundesbank's IBAN rule 0005: the clipboard gets the bank's IBAN
# ("00" appended), not the plain computation's DE66230400220000104414.
start_program
xdotool key ctrl+a
xdotool type --delay 40 "23040022"
xdotool key ctrl+a
xdotool type --delay 40 "104414"
xdotool key Tab
xdotool type --delay 40 "de"
copied=$(clipboard_after)
[ "$copied" = "DE29230400220010441400" ] || fail "clipboard holds '$copied' after the rule's account"
xdotool key Escape
expect_end
echo "IBAN rule: the bank's IBAN copied"
