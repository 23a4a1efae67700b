#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -DBUILD_TESTING=OFF -DQUINDLE_WINE_TESTS=OFF -DQUINDLE_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target quindle
exec build/quindle
