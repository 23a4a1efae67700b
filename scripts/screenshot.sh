#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's screenshots: the program in Xvfb with a sample account typed in, once with
# German texts (docs/screenshot-de.png) and once with English ones (docs/screenshot-en.png).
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

shoot() { # LANG OUTPUT
    HOME=$work/home-$1 LANG=$1 build/quindle &
    local program=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quindle' | head -n 1)
    xdotool windowfocus --sync "$window"
    xdotool type --delay 30 "700901001234567890"
    sleep 0.5
    xwd -id "$window" -silent | convert xwd:- "$2"
    kill "$program"
    wait "$program" 2>/dev/null || true
    echo "wrote $2"
}
shoot de_DE.UTF-8 docs/screenshot-de.png
shoot C.UTF-8 docs/screenshot-en.png
