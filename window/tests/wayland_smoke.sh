#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the built program natively on Wayland, in a headless Weston compositor: it must connect,
# open its window titled "Quindle  v" and the version text, attach a painted buffer and keep running.
# Usage: wayland_smoke.sh path/to/quindle VERSION_TEXT
set -euo pipefail
quindle=$(realpath "$1") version=$2
work=$(mktemp -d)
compositor=
cleanup() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home LANG=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=quindle-test --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/quindle-test" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/quindle-test" ] || fail "Weston did not start: $(cat "$work/weston.log")"

# The protocol log shows what the program asked of the compositor.
status=0
WAYLAND_DISPLAY=quindle-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 timeout 4 "$quindle" >"$work/quindle.log" 2>&1 || status=$?
[ "$status" = 124 ] || fail "the program ended by itself (status $status): $(grep -v '^\[' "$work/quindle.log" | head -n 5)"
grep -q "xdg_toplevel@[0-9]*\.set_title(\"Quindle  v$version\")" "$work/quindle.log" || fail "no window titled 'Quindle  v$version'"
grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/quindle.log" || fail "the window attached no painted buffer"
echo "the window opened on Wayland"
