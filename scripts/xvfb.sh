# SPDX-License-Identifier: MIT
# Sourced by the scripts that need a private X server.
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
