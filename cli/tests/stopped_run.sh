# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the tests that stop a conversion with -o while it writes, on Linux and under Wine.
# feed_rows FIFO opens the pipe FIFO as descriptor 3 (once the program reads it) and writes a header
# and one row, so that the program waits for more; wait_for_temporary FOLDER NAME [SECONDS] waits
# until the temporary file of -o NAME is there, and fails when it does not come within SECONDS (10);
# temporary_left FOLDER NAME names it when it is still there.

feed_rows() {
    exec 3>"$1"
    printf 'BLZ;Konto\n20050550;1501832\n' >&3
}

wait_for_temporary() {
    for _ in $(seq $((${3:-10} * 20))); do
        temporary_left "$1" "$2" >/dev/null && return
        sleep 0.05
    done
    return 1
}

temporary_left() {
    ls -A "$1" | grep -F ".$2."
}
