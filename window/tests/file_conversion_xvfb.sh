#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A member list converted by the built program in a real X server (Xvfb), as a treasurer does it
# without a terminal: "quindle 'Mitglieder März.csv'" (a Windows-1252 list as German Excel saves
# it), the save dialog proposes "Mitglieder März-iban.csv" beside it, Enter accepts, and the
# summary shows the counts that quindle-iban prints and the rows that need attention, read through
# the accessibility interface (AT-SPI) as a screen reader reads them; the file written is byte for
# byte what quindle-iban --csv writes. Escape closes the summary, and then the window.
# Usage: file_conversion_xvfb.sh path/to/quindle path/to/quindle-iban SPREADSHEETS_DIR
set -euo pipefail
quindle=$(realpath "$1") commandLine=$(realpath "$2") spreadsheets=$(realpath "$3")
reader=$(dirname "$(realpath "$0")")/accessible_text.py
source "$(dirname "$0")/x_session.sh"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed (scripts/install-deps.sh test installs it)"

start_xvfb "$work" -screen 0 1024x768x24 || fail "no X server"
start_accessibility_buses
# Without a screen reader running, Qt offers its accessibility interface only when asked to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

members="$work/lists/Mitglieder März.csv"
mkdir -p "$work/lists"
cp "$spreadsheets/excel-windows-1252.csv" "$members"

# Waits up to ten seconds for the program's part "$1" (accessible name, or --focused) to read
# "$2" (a fixed string it contains); prints what it read, or fails saying what it read instead.
read_until() {
    local text= deadline=$((SECONDS + 10))
    until text=$(/usr/bin/python3 "$reader" "$program" "$1" 2>/dev/null) && grep -qF -- "$2" <<<"$text"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "'$1' reads '$text', not '$2'"
        sleep 0.3
    done
    echo "$text"
}

# Opened with Quindle, in German: the save dialog comes up with the proposed name in its name box.
LANG=de_DE.UTF-8 env --default-signal "$quindle" "$members" >>"$work/quindle.log" 2>&1 &
program=$!
read_until --focused "Mitglieder März-iban.csv" >/dev/null
echo "the save dialog proposes 'Mitglieder März-iban.csv'"
xdotool key Return

summary=$(read_until Zusammenfassung "Zeilen gelesen: 3")
[ -f "$work/lists/Mitglieder März-iban.csv" ] || fail "no 'Mitglieder März-iban.csv' beside the list: $(ls "$work/lists")"
# The counts are the command line's, line for line.
"$commandLine" --csv "$members" --german >"$work/expected.csv" 2>"$work/expected-summary" || [ $? = 1 ] # 1: a row without an IBAN
while IFS= read -r line; do
    grep -qxF -- "$line" <<<"$summary" || fail "the summary lacks quindle-iban's line '$line': $summary"
done <"$work/expected-summary"
for line in "IBANs gebildet: 2" "Zeilen ohne IBAN: 1" \
    "Zeile 2: Konto-Nummer ungültig für diese Bank (Prüfziffer, Verfahren 00)" \
    "Zeile 4: Für dieses Konto gibt es keine IBAN (IBAN-Regel 0005)"; do
    grep -qxF -- "$line" <<<"$summary" || fail "the summary lacks '$line': $summary"
done
cmp "$work/expected.csv" "$work/lists/Mitglieder März-iban.csv" || fail "the file differs from quindle-iban --csv's"
# In Windows-1252 with Excel's line ends, as the list came, and with the German notes.
cmp "$spreadsheets/excel-windows-1252.expected.csv" "$work/lists/Mitglieder März-iban.csv" || fail "the file differs from the list's expected conversion"
echo "Enter: the file is quindle-iban's, byte for byte, and the summary reads its counts and the rows that need attention"

xdotool key Escape
closed=
for _ in $(seq 50); do
    /usr/bin/python3 "$reader" "$program" Zusammenfassung >/dev/null 2>&1 || { closed=1; break; }
    sleep 0.1
done
[ -n "$closed" ] || fail "Escape did not close the summary"
# Without a window manager, nobody gives the window the focus back.
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Quindle  v' | head -n 1)"
xdotool key Escape
expect_end
echo "Escape closed the summary, then the window"
