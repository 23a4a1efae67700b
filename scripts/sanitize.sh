#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the whole test suite with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# it; the first report ends the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DQUINDLE_SANITIZE=ON -DBUILD_TESTING=ON -DQUINDLE_WINE_TESTS=OFF
cmake --build build-sanitize -j"$(nproc)"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
cd build-sanitize
ctest --output-on-failure -j"$(nproc)"
