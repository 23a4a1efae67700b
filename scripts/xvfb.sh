# SPDX-License-Identifier: MIT
# Sourced by the scripts that need a private X server; paste_text, clear_clipboard and
# clipboard_after [KEY] for the tests that paste into a program and read what it copies, and
# expect_end [WHAT] for those that close it.
# start_xvfb WORK_FOLDER [Xvfb options...] starts Xvfb on a free display (Xvfb names it once it
# accepts clients), exports DISPLAY and leaves the server's process id in XVFB_PID.
start_xvfb() {
    local work=$1
    shift
    exec 3>"$work/display"
    Xvfb -displayfd 3 -nolisten tcp "$@" >"$work/xvfb.log" 2>&1 &
    XVFB_PID=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=:$(head -n 1 "$work/display")
}

# stop_xvfb stops the server that start_xvfb started, if any.
stop_xvfb() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
    fi
}

# paste_text TEXT SELECTION XDOTOOL_ARGS... offers TEXT in SELECTION (clipboard or primary) for one
# request, runs xdotool with the arguments that paste it, and returns once the program has taken
# the text: a clipboard cleared before that (clipboard_after) would leave it nothing to paste.
paste_text() {
    local text=$1 selection=$2 log
    shift 2
    log=$(mktemp)
    printf '%s' "$text" | xclip -verbose -loops 1 -selection "$selection" >"$log" 2>&1 &
    local offer=$!
    for _ in $(seq 100); do
        grep -q "Waiting for .*selection request" "$log" && break
        sleep 0.05
    done
    xdotool "$@"
    for _ in $(seq 200); do
        kill -0 "$offer" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$log"
    if kill -0 "$offer" 2>/dev/null; then
        kill "$offer"
        echo "nothing took the $selection's text '$text' after xdotool $*" >&2
        return 1
    fi
}

# Another program (xclip) takes the clipboard with an empty text; then $clipboard_settle seconds
# pass (Wine's programs need them to notice the new owner). xclip stays to serve the text: its
# output goes nowhere, or a $(...) around it would wait for it.
clear_clipboard() {
    echo -n | xclip -selection clipboard >/dev/null 2>&1
    sleep "${clipboard_settle:-0}"
}

# Presses the key "$1" (Return when none) after clearing the clipboard, and prints what the
# clipboard holds then (empty when nothing came within five seconds).
clipboard_after() {
    local text=
    clear_clipboard
    xdotool key "${1:-Return}"
    for _ in $(seq 50); do
        text=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
        [ -n "$text" ] && break
        sleep 0.1
    done
    echo "$text"
}

# Waits up to ten seconds for the program $program to end (after WHAT, Escape when none), and
# calls the test's fail unless it ended with status 0.
expect_end() {
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program" 2>/dev/null && fail "the program did not end after ${1:-Escape}"
    wait "$program" || fail "the program ended with an error"
    program=
}
