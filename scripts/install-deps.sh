#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's packages, whatever the build needs and is missing. Run as root.
# Usage: install-deps.sh [run|test|screenshot|bench]   (test adds what the test suite needs)
set -euo pipefail

# qt6-wayland lets the window run natively on a Wayland desktop (without it, through XWayland).
# libxcb1-dev: the program asks the X server whether a clipboard manager runs.
packages=(cmake g++ make qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev libxcb1-dev fonts-liberation fonts-dejavu-core libgtest-dev googletest)
if [ "${1:-run}" = test ]; then
    # Headless GUI tests in a real X server and in a Wayland compositor; the Windows variants cross-compiled and run under Wine;
    # clang's sanitizers and libFuzzer; the checks of the desktop files and the Debian package;
    # what the benchmarks need to build (the suite builds them, bench/run.sh runs them);
    # a clipboard manager, to which the program hands the clipboard as it ends.
    packages+=(xvfb xauth xdotool xclip weston xfce4-clipman
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 locales
        clang libclang-rt-14-dev
        desktop-file-utils appstream lintian dpkg-dev file
        libbenchmark-dev libxcb-damage0-dev pkg-config)
fi
if [ "${1:-run}" = bench ]; then
    packages+=(libbenchmark-dev valgrind xvfb xauth libxcb-damage0-dev pkg-config dbus-daemon dbus-bin)
fi
if [ "${1:-run}" = screenshot ]; then
    packages+=(xvfb xauth xdotool x11-apps imagemagick)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
