#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (clang, ASan, UBSan) and runs each for a bounded time, starting from
# its committed seed corpus. A crash, a sanitizer report or a failed check fails the run; the
# input that caused it is kept in build-fuzz/artifacts/. Longer runs: fuzz.sh 600
# Usage: fuzz.sh [seconds per target]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
scripts/install-deps.sh test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DQUINDLE_FUZZ=ON -DBUILD_TESTING=OFF -DQUINDLE_WINE_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)"

export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build-fuzz/artifacts
status=0
# The targets that fuzz/CMakeLists.txt lists and the build made.
mapfile -t targets <build-fuzz/fuzz/fuzzers.txt
for target in "${targets[@]}"; do
    # Work on a copy, so that the committed seeds stay small.
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    if [ -d "fuzz/corpus/$target" ]; then
        cp -n "fuzz/corpus/$target"/* "$corpus"/
    fi
    log=build-fuzz/$target.log
    if build-fuzz/fuzz/$target -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/$target- "$corpus" >"$log" 2>&1; then
        result=clean
    else
        result=FAILED
        status=1
        grep -E "ERROR|check failed|SUMMARY" "$log" | head -n 5
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1)
    echo "$target: $result, ${runs:-?} executions, $coverage"
done
exit $status
