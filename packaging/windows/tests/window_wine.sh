#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs quindle.exe from the Windows zip under Wine in Xvfb, with real key events and the real
# clipboard: in German, type a bank code and an account, copy with Enter and with the German access
# key, close with Escape, find the settings in the registry and the clipboard kept; start again and
# find the inputs and the position restored; the bank and note lines of a plain account, a rule
# account and a failed check, read from the screen by their colours; then in English, the English
# access key, and a bank code file in %APPDATA%\Kestmoor\Quindle taking the built-in table's place;
# last, a position saved half off the screen comes back onto it.
# Usage: window_wine.sh ZIP VERSION_TEXT BANK_FILE_FIXTURE_DIR
set -euo pipefail
zip=$1 version=$2 bankFiles=$3
source "$(dirname "$0")/wine_session.sh"
[ -f "$zip" ] || fail "no $zip: run scripts/build-windows.sh first"

unzip -q "$zip" -d "$work/unpacked" || fail "cannot unpack $zip"
exe=$(find "$work/unpacked" -name quindle.exe | head -n 1)
[ -n "$exe" ] || fail "no quindle.exe in $zip"
start_wine_display

program=
start_program() {
    "$wine" "$exe" >>"$work/quindle.log" 2>&1 &
    program=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quindle' | head -n 1) || fail "no window appeared"
    xdotool windowfocus --sync "$window"
    sleep 0.5
}

# Wine sees a new owner of the clipboard a moment later (clear_clipboard in scripts/xvfb.sh).
clipboard_settle=0.3

# Replaces the text of the box with the focus by "$1".
retype() {
    xdotool key ctrl+a
    xdotool type --delay 100 "$1"
}

# Types the bank code "$1" into its box (clicked, as it lies 180 by 480 twips into the frame) and,
# if given, the account number "$2", and leaves that box.
type_account() {
    xdotool mousemove --window "$window" 60 45 click 1
    retype "$1"
    if [ -n "${2:-}" ]; then
        retype "$2"
        xdotool key Tab
    fi
}

# Prints "DARK RED", the number of dark and of red pixels of the bank line (bank) or the note line
# (note) as the screen shows them now. The lines lie 1560 and 1830 twips down the frame, 240 twips
# high (15 twips a pixel), the frame 2 pixels into the window; the frame's edges are left out.
line_pixels() {
    local top x y
    [ "$1" = bank ] && top=106 || top=124
    sleep 0.5
    read -r x y < <(xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
    xwd -root -silent >"$work/screen.xwd"
    convert "$work/screen.xwd" -crop "252x16+$((x + 10))+$((y + top))" +repage -depth 8 txt:- |
        awk -F'[(),: ]+' 'NR > 1 { if ($3 + $4 + $5 < 384) dark++; if ($3 > 120 && $4 < 80 && $5 < 80) red++ }
            END { print dark + 0, red + 0 }'
}

expect_line() { # bank|note empty|text|red LABEL
    local dark red
    read -r dark red < <(line_pixels "$1")
    case $2 in
    empty) [ "$dark" = 0 ] || fail "$3: the $1 line shows text ($dark dark pixels)" ;;
    text) [ "$dark" -gt 20 ] && [ "$red" = 0 ] || fail "$3: the $1 line shows $dark dark and $red red pixels, expected black text" ;;
    red) [ "$red" -gt 20 ] || fail "$3: the $1 line shows $red red pixels, expected a warning in red" ;;
    esac
}

settings() {
    "$wine" reg query 'HKCU\Software\Kestmoor\Quindle' 2>/dev/null | tr -d '\r'
}

expect_setting() { # NAME VALUE
    settings | grep -Eq "^ +$1 +REG_SZ +$2\$" || fail "the registry holds no $1 = $2: $(settings)"
}

# German: the focus moves on by itself after 8 and 10 characters; Enter and Alt+K (the German
# access key of the copy button) copy.
set_wine_language de
start_program
title=$(xdotool getwindowname "$window")
[ "$title" = "Quindle  v$version" ] || fail "title is '$title'"
xdotool type --delay 100 "70090100"
xdotool type --delay 100 "1234567897"
copied=$(clipboard_after Return)
[ "$copied" = DE13700901001234567897 ] || fail "clipboard holds '$copied' after the German account"
copied=$(clipboard_after alt+k)
[ "$copied" = DE13700901001234567897 ] || fail "Alt+K copied '$copied' in the German window"
xdotool windowmove --sync "$window" 100 50
sleep 0.3
xdotool key Escape
expect_end
copied=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
[ "$copied" = DE13700901001234567897 ] || fail "after the end the clipboard holds '$copied'"
expect_setting Last.BLZ 70090100
expect_setting Last.KNO 1234567897
expect_setting Last.LCO DE
expect_setting Win.Left 100
echo "German: typed, copied with Enter and Alt+K, closed with Escape, settings in the registry"

# Second start: inputs, IBAN and position come back.
start_program
position=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([-0-9]*,[-0-9]*\).*/\1/p')
[ "$position" = "100,50" ] || fail "the window opened at $position, not 100,50"
copied=$(clipboard_after Return)
[ "$copied" = DE13700901001234567897 ] || fail "clipboard holds '$copied' after the restart"
echo "German: inputs, IBAN and position restored"

# The lines, each account complete and its box left (Tab): a plain account names its bank and
# notes nothing; Commerzbank's rule 0005 appends 00 and says so; a failed check digit is red.
type_account 20050550 1501832
expect_line bank text "plain account"
# The built-in bank data is old half a year after its edition, and from then on every account's
# note says so: a plain account's note is empty only until then.
edition=$(sed -n 's/^names=//p' "$(dirname "$0")/../../../data/banks-edition.txt")
age=$((($(date -d "$(date +%F) 12:00" +%s) - $(date -d "$edition 12:00" +%s)) / 86400))
if [ "$age" -gt 183 ]; then
    expect_line note text "plain account, the bank data $age days old"
else
    expect_line note empty "plain account"
fi
type_account 23040022 104414
copied=$(clipboard_after Return)
[ "$copied" = DE29230400220010441400 ] || fail "the rule account copied '$copied'"
expect_line bank text "rule account"
expect_line note text "rule account"
type_account 20050550 1501842
expect_line note red "failed check"
copied=$(clipboard_after Return)
[ -z "$copied" ] || fail "the first Enter copied '$copied' past the failed check"
copied=$(clipboard_after Return)
[ "$copied" = DE40200505500001501842 ] || fail "the account failing its check copied '$copied' on the second Enter"
echo "German: bank and note lines of a plain account, a rule and a failed check, copied on the second Enter"

# An IBAN pasted with one digit of the account mistyped is not turned into another: the boxes stay,
# the note is red, and Enter copies nothing until a box changes.
printf 'DE89370400440532013001' | xclip -selection clipboard 2>/dev/null
sleep 0.3
xdotool key ctrl+v
expect_line note red "mistyped IBAN pasted"
copied=$(clipboard_after Return)
[ -z "$copied" ] || fail "Enter copied '$copied' after pasting DE89370400440532013001"
xdotool key Escape
expect_end
echo "German: a mistyped IBAN pasted is refused"

# English: Alt+T copies, Alt+K (German only) does not.
set_wine_language en
start_program
copied=$(clipboard_after alt+k)
[ -z "$copied" ] || fail "Alt+K copied '$copied' in the English window"
# The restored account fails its check: the first Alt+T shows the warning, the second copies.
copied=$(clipboard_after alt+t)
[ -z "$copied" ] || fail "the first Alt+T copied '$copied' past the failed check"
copied=$(clipboard_after alt+t)
[ "$copied" = DE40200505500001501842 ] || fail "Alt+T copied '$copied' in the English window"
xdotool key Escape
expect_end
echo "English: the English access key copies"

# A newer bank code file in %APPDATA%\Kestmoor\Quindle answers instead of the built-in data: it
# knows 37040044, and not 23040022 (the note line says so in red, the bank line stays empty).
mkdir -p "$appdata/Roaming/Kestmoor/Quindle"
cp "$bankFiles/blz_2026_12_08_current.txt" "$appdata/Roaming/Kestmoor/Quindle/blz_2026_12_08.txt"
start_program
type_account 23040022
expect_line bank empty "bank code missing from the user's bank file"
expect_line note red "bank code missing from the user's bank file"
type_account 37040044
expect_line bank text "bank code of the user's bank file"
xdotool key Escape
expect_end
echo "English: the bank code file in %APPDATA%\\Kestmoor\\Quindle replaces the built-in table"

# A position saved on a larger screen, of which only a corner would show on this one (1024 x 768):
# the window comes back wholly onto the screen, its title bar within reach.
"$wine" reg add 'HKCU\Software\Kestmoor\Quindle' /v Win.Left /t REG_SZ /d 1000 /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Kestmoor\Quindle' /v Win.Top /t REG_SZ /d 750 /f >/dev/null 2>&1
start_program
read -r x y < <(xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p')
read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1024 ] && [ $((y + height)) -le 768 ] ||
    fail "saved at 1000,750 the window opened at $x,$y ($width x $height)"
xdotool key Escape
expect_end
echo "a position half off the screen: the window opens on it"
