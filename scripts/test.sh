#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything (the benchmarks too, which bench/run.sh runs) and runs
# the whole test suite headless, the Windows variants under Wine included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build-test -DBUILD_TESTING=ON -DQUINDLE_WINE_TESTS=ON -DQUINDLE_BENCHMARKS=ON
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)"
