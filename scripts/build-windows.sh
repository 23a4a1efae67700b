#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Quindle for 64-bit Windows on Debian: quindle.exe (the window, with Qt linked statically)
# and quindle-iban.exe, cross-compiled with mingw-w64, packed into
# dist/quindle-VERSION-windows-x64.zip and dist/quindle-VERSION-windows-x64-setup.exe.
# The static Qt for Windows comes from QUINDLE_QT_WINDOWS (a .tar.xz archive that unpacks to
# qt6-win/, or a folder: that qt6-win folder itself or the one holding it), else from the archive
# ../shared/toolchains/qt6-win-6.4.2-static.tar.xz beside the repository when it is there (its
# SHA-256 checked), else scripts/build-qt-windows.sh builds it once from Debian's source (about
# 30 CPU-minutes) and keeps it.
# Builds in build-windows/; installs what is missing (install-deps.sh windows).
# Usage: build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-windows
sharedQt=$root/../shared/toolchains/qt6-win-6.4.2-static.tar.xz
sharedQtSha256=148094dbd13f06a9351472d241734e0b74d906533803a98d2b3b7b2077a9ab04

scripts/install-deps.sh windows
mkdir -p "$build"

# Unpacks the archive "$1" into build-windows/qt (again only when the archive changed) and prints
# the qt6-win folder inside.
unpack_qt() {
    local archive=$1 sum
    sum=$(sha256sum "$archive" | cut -d ' ' -f 1)
    if [ "$(cat "$build/qt/.archive-sha256" 2>/dev/null)" != "$sum" ]; then
        echo "Unpacking $archive" >&2
        rm -rf "$build/qt"
        mkdir -p "$build/qt"
        tar -xf "$archive" -C "$build/qt"
        echo "$sum" >"$build/qt/.archive-sha256"
    fi
    local config
    config=$(find "$build/qt" -maxdepth 5 -path '*/lib/cmake/Qt6/Qt6Config.cmake' | head -n 1)
    [ -n "$config" ] && echo "${config%/lib/cmake/Qt6/Qt6Config.cmake}"
}

if [ -n "${QUINDLE_QT_WINDOWS:-}" ]; then
    if [ -d "$QUINDLE_QT_WINDOWS/qt6-win" ]; then
        qt=$QUINDLE_QT_WINDOWS/qt6-win
    elif [ -d "$QUINDLE_QT_WINDOWS" ]; then
        qt=$QUINDLE_QT_WINDOWS
    else
        qt=$(unpack_qt "$QUINDLE_QT_WINDOWS")
    fi
elif [ -f "$sharedQt" ]; then
    sum=$(sha256sum "$sharedQt" | cut -d ' ' -f 1)
    if [ "$sum" != "$sharedQtSha256" ]; then
        echo "$sharedQt has the SHA-256 $sum, expected $sharedQtSha256: not used" >&2
        exit 1
    fi
    qt=$(unpack_qt "$sharedQt")
else
    qt=$(scripts/build-qt-windows.sh | tail -n 1)
fi
qt=$(realpath "$qt")
[ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] || { echo "No Qt 6 for Windows in $qt" >&2; exit 1; }
echo "Qt for Windows: $qt"

# A build made with another Qt starts afresh (CMake keeps the Qt it found in its cache).
if [ "$(cat "$build/app/.qt-path" 2>/dev/null)" != "$qt" ]; then
    rm -rf "$build/app"
    mkdir -p "$build/app"
    echo "$qt" >"$build/app/.qt-path"
fi
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$build/app/CMakeCache.txt" ] && generator=()
cmake "${generator[@]}" -S . -B "$build/app" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_TESTING=OFF -DQUINDLE_DIST_DIR="$root/dist"
cmake --build "$build/app" -j"$(nproc)" --target windows_package
ls -l "$root"/dist/quindle-*-windows-x64*
