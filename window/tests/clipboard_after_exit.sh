#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The copied IBAN stays on the clipboard after the program has ended, read with xclip in a real
# X server (Xvfb): first without a clipboard manager, where the program's small server keeps it
# (one at a time, ending when another program takes the clipboard, on SIGTERM and with the X
# server), then with a clipboard manager (xfce4-clipman), to which Qt hands it.
# Usage: clipboard_after_exit.sh path/to/quindle
set -euo pipefail
quindle=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"

# copy_and_close BANKCODE+ACCOUNT: types them into a new program, copies with Enter, closes with
# Escape and waits until the program has ended.
copy_and_close() {
    "$quindle" >>"$work/quindle.log" 2>&1 &
    program=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quindle' | head -n 1) || fail "no window appeared"
    xdotool windowfocus --sync "$window"
    xdotool type --delay 30 "$1"
    xdotool key Return
    sleep 0.3
    xdotool key Escape
    wait "$program" || fail "the program ended with an error"
    program=
}

clipboard() {
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

# The process ids of the clipboard servers on this display.
servers() {
    local pid
    for pid in $(pgrep -f -x -- "$quindle --serve-clipboard"); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
    done
    return 0
}

# expect_servers N WHAT: waits (2 s at most) until N servers run.
expect_servers() {
    for _ in $(seq 20); do
        [ "$(servers | wc -l)" = "$1" ] && return 0
        sleep 0.1
    done
    ps -o pid,ppid,etimes,args -p "$(servers | tr "\n" ",")0" >&2; fail "$(servers | wc -l) clipboard servers run $2, not $1"
}

start_xvfb "$work" -screen 0 800x600x24 || fail "no X server"

# Without a clipboard manager: read at once after the end, the IBAN is there.
copy_and_close 700901001234567897
[ "$(clipboard)" = "DE13700901001234567897" ] || fail "after the end the clipboard holds '$(clipboard)'"
expect_servers 1 "after the first copy"
first=$(servers)
# A second copy replaces the first: the older server ends.
copy_and_close 700901009999999994
[ "$(clipboard)" = "DE65700901009999999994" ] || fail "after the second end the clipboard holds '$(clipboard)'"
expect_servers 1 "after the second copy"
[ "$(servers)" != "$first" ] || fail "the first server still runs"
# Another program takes the clipboard: the server ends.
echo other | xclip -selection clipboard 2>/dev/null
expect_servers 0 "once another program took the clipboard"
[ "$(clipboard)" = "other" ] || fail "the clipboard holds '$(clipboard)', not the other program's text"
echo "without a clipboard manager: kept, replaced, given up"

# The server ends on SIGTERM, and with the X server (the session).
copy_and_close 700901001234567897
expect_servers 1 "after a copy"
kill -TERM "$(servers)"
expect_servers 0 "after SIGTERM"
copy_and_close 700901001234567897
expect_servers 1 "after a copy"
server=$(servers)
stop_xvfb
for _ in $(seq 30); do
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$server" 2>/dev/null && fail "the clipboard server outlived the X server"
echo "the clipboard server ends on SIGTERM and with the X server"

# With a clipboard manager: it keeps the IBAN, and no server of ours runs.
start_xvfb "$work" -screen 0 800x600x24 || fail "no X server"
xfce4-clipman >"$work/manager.log" 2>&1 &
helpers=$!
for _ in $(seq 300); do
    xdotool search --classname xfce4-clipman >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --classname xfce4-clipman >/dev/null 2>&1 || fail "the clipboard manager did not start: $(cat "$work/manager.log")"
copy_and_close 700901001111111116
[ "$(clipboard)" = "DE74700901001111111116" ] || fail "with a clipboard manager the clipboard holds '$(clipboard)'"
expect_servers 0 "beside a clipboard manager"
echo "with a clipboard manager: kept by the manager"
