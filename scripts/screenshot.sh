#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's screenshots: the program in Xvfb with a sample account typed in, with German
# texts (docs/screenshot-de.png: an account under an IBAN rule) and English ones
# (docs/screenshot-en.png: a long bank name and a failed check digit), each also at 144 dots per
# inch (docs/screenshot-*-144dpi.png), to see that every text fits or is elided.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh screenshot
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target quindle

source scripts/xvfb.sh
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb "$work" -screen 0 640x480x24
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
unset LC_ALL LC_MESSAGES LANGUAGE

shoot() { # LANG OUTPUT TYPED [DPI]
    rm -rf "$work/home-$1"
    HOME=$work/home-$1 LANG=$1 QT_FONT_DPI=${4:-96} build/quindle &
    local program=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quindle' | head -n 1)
    xdotool windowfocus --sync "$window"
    xdotool type --delay 30 "$3"
    sleep 0.5
    xwd -id "$window" -silent | convert xwd:- "$2"
    kill "$program"
    wait "$program" 2>/dev/null || true
    echo "wrote $2"
}
for dpi in 96 144; do
    suffix=$([ "$dpi" = 96 ] || echo "-${dpi}dpi")
    shoot de_DE.UTF-8 "docs/screenshot-de$suffix.png" "230400220000104414" "$dpi"
    shoot C.UTF-8 "docs/screenshot-en$suffix.png" "400300000532031000" "$dpi"
done
