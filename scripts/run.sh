#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the program and starts it. It builds in a folder of its own, so
# that the development build in build/ keeps its settings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build-run
cmake --build build-run -j"$(nproc)" --target quindle
exec build-run/quindle
