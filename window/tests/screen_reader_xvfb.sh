#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a user who cannot see the window hears: the built program in a private X server with the
# Orca screen reader, each on a private session bus and accessibility bus, and speech-dispatcher
# writing every utterance to a file instead of a sound card; typed into with real keys. The bank,
# the IBAN, every warning and what Enter did are heard without leaving the box typed in, in German
# and English, and the boxes are read whole by their names.
# Usage: screen_reader_xvfb.sh path/to/quindle
set -euo pipefail
quindle=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
command -v orca >/dev/null || fail "Orca is not installed (scripts/install-deps.sh test installs it)"
spoken=$work/spoken
touch "$spoken"

# The speech: each utterance a line of $spoken, and a silent sound device for the module to open.
mkdir -p "$HOME/.config/speech-dispatcher/modules"
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<EOF
AddModule "generic" "sd_generic" "generic.conf"
DefaultModule generic
AudioOutputMethod "alsa"
EOF
cat >"$HOME/.config/speech-dispatcher/modules/generic.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $spoken"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
EOF
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"

start_xvfb "$work" -screen 0 1024x768x24 || fail "no X server"
start_accessibility_buses
# speech-dispatcher, started by Orca, ends with the session: its process id is in its runtime folder.
stop_speech() {
    local pid
    pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
}
trap 'stop_speech; cleanup' EXIT
orca --replace >"$work/orca.log" 2>&1 &
helpers="$helpers $!"

mark=0
# Notes what has been heard so far; what is heard next is checked against what comes after it.
mark() { mark=$(wc -l <"$spoken"); }
# Returns what was heard since the last mark, one utterance a line.
heard() { tail -n "+$((mark + 1))" "$spoken"; }
# Waits up to ten seconds until "$1" has been heard since the last mark, or fails saying what was
# heard after "$2".
expect_heard() {
    local deadline=$((SECONDS + 10))
    until heard | tr '\n' ' ' | grep -qF -- "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "after $2, not heard '$1' but: $(heard | tr '\n' '|')"
        sleep 0.2
    done
}
# Presses the keys "$@" (xdotool key names) and then waits a moment for what follows.
keys() { xdotool key --delay 150 "$@"; }
typed() { xdotool type --delay 150 "$1"; }

mark
expect_heard "Screen reader on" "starting Orca"

# Starts the program in the language of the locale "$1", its window read by Orca.
start_in() {
    mark
    LANG=$1 start_program
    expect_heard "Quindle" "the window opened"
}

# German: the rows of the bookkeeper's session, each heard in the box typed in.
start_in de_DE.UTF-8
mark
typed 37040044
expect_heard "Commerzbank, BIC COBADEFFXXX" "a known bank code"
mark
typed 532013000
expect_heard "IBAN DE89 3704 0044 0532 0130 00" "an account number"
mark
keys Return
expect_heard "IBAN kopiert" "Enter"
mark
keys ctrl+a
typed 0532031000
expect_heard "IBAN DE59 3704 0044 0532 0310 00" "a full account that fails its check, the focus moved on"
expect_heard "Konto-Nummer ungültig für diese Bank (Prüfziffer, Verfahren 13)" "a full account that fails its check, the focus moved on"
mark
keys Return
expect_heard "Nicht kopiert: Konto-Nummer ungültig für diese Bank" "the first Enter on a failed check"
mark
keys Return
expect_heard "IBAN kopiert" "the second Enter on a failed check"
mark
keys shift+Tab
typed 532013000
expect_heard "IBAN DE89 3704 0044 0532 0130 00" "the account typed again"
mark
keys ctrl+a
typed 532031000
expect_heard "IBAN DE59 3704 0044 0532 0310 00" "nine digits that fail their check"
mark
keys Return
expect_heard "Nicht kopiert: Konto-Nummer ungültig für diese Bank" "the first Enter on nine digits that fail"
mark
keys Return
expect_heard "IBAN kopiert" "the second Enter on nine digits that fail"
mark
keys shift+Tab
typed 12345678
expect_heard "Bankleitzahl unbekannt" "an unknown bank code"
mark
echo -n "DE66 2304 0022 0000 1044 14" | xclip -selection clipboard
keys ctrl+v
expect_heard "Nicht die IBAN der Bank" "a pasted IBAN that is not the bank's"
expect_heard "IBAN DE29 2304 0022 0010 4414 00" "a pasted IBAN that is not the bank's"
# The IBAN box, its text selected, is read whole.
mark
keys Tab Tab
expect_heard "IBAN read only" "Tab to the IBAN box"
expect_heard "die Eingabetaste kopiert sie" "Tab to the IBAN box"
cut=$(heard | grep -o 'DE2923040022001044140[0-9]*' | grep -vx 'DE29230400220010441400' || true)
[ -z "$cut" ] || fail "the IBAN box was read as '$cut'"
mark
keys Tab
expect_heard "wie die Eingabetaste" "Tab to the copy button"
! heard | grep -q "dot dot dot" || fail "the copy button's description read: $(heard | tr '\n' '|')"
keys Escape
expect_end

# English: the warning and Enter's answers, and the country box named by a word.
start_in C.UTF-8
mark
keys ctrl+a
typed 37040044
expect_heard "Commerzbank, BIC COBADEFFXXX" "a known bank code in English"
mark
keys ctrl+a
typed 532031000
expect_heard "IBAN DE59 3704 0044 0532 0310 00" "an account that fails its check in English"
mark
keys Return
expect_heard "Not copied: Account number fails this bank" "the first Enter on a failed check in English"
mark
keys Return
expect_heard "IBAN copied" "the second Enter in English"
mark
keys Tab
expect_heard "Country code text" "Tab to the country box"
keys Escape
expect_end
echo "heard the bank, the IBAN, the warnings and what Enter did, in German and English"
