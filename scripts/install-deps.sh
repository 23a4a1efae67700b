#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's packages, whatever the build needs and is missing; as root, or through sudo.
# Usage: install-deps.sh [run|test|screenshot|bench|windows]   (test adds what the test suite needs,
# windows what scripts/build-windows.sh and the Windows package's tests under Wine need)
set -euo pipefail

# qt6-wayland lets the window run natively on a Wayland desktop (without it, through XWayland).
# libxcb1-dev: the program asks the X server whether a clipboard manager runs.
packages=(cmake g++ make qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev libxcb1-dev fonts-liberation fonts-dejavu-core)
if [ "${1:-run}" = test ]; then
    # GoogleTest (and its source, for the Windows cross build); headless GUI tests in a real X server
    # and in a Wayland compositor; the Windows variants cross-compiled and run under Wine; clang's
    # sanitizers and libFuzzer; the checks of the desktop files and the Debian package; what the
    # benchmarks need to build (the suite builds them, bench/run.sh runs them); the Windows icon made
    # from its SVG (librsvg2-bin, icoutils) for the resource check; a clipboard manager, to which the
    # program hands the clipboard as it ends; the Orca screen reader on its own session and
    # accessibility buses, speaking through speech-dispatcher into a file.
    packages+=(libgtest-dev googletest xvfb xauth xdotool xclip weston xfce4-clipman
        orca speech-dispatcher speech-dispatcher-audio-plugins at-spi2-core python3-pyatspi dbus-daemon dbus-bin
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 locales
        clang libclang-rt-14-dev
        desktop-file-utils appstream lintian dpkg-dev file librsvg2-bin icoutils
        libbenchmark-dev libxcb-damage0-dev pkg-config)
fi
if [ "${1:-run}" = bench ]; then
    packages+=(libbenchmark-dev valgrind xvfb xauth libxcb-damage0-dev pkg-config dbus-daemon dbus-bin python3-stdnum time)
fi
if [ "${1:-run}" = windows ]; then
    # The cross build (mingw-w64, Ninja, Qt's host tools from qt6-base-dev) with its icon tool run
    # under Wine; the installer (NSIS); Debian's source of Qt when no built Qt is given (dpkg-dev);
    # the tests under Wine in Xvfb, with Wine's own Tahoma (fonts-wine) and screenshots (xwd,
    # ImageMagick) for the colour of the window's lines; the icon rendered from its SVG and packed,
    # and read back by the tests (librsvg2-bin, icoutils).
    packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build wine wine64 nsis librsvg2-bin icoutils
        dpkg-dev patch xz-utils unzip locales xvfb xauth xdotool xclip x11-apps imagemagick fonts-wine)
fi
if [ "${1:-run}" = screenshot ]; then
    packages+=(xvfb xauth xdotool x11-apps imagemagick)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root: run this as root, or install sudo." >&2; exit 1; }
    as_root=(sudo)
fi

# Runs apt-get with the arguments given, as root. When another package manager holds its locks (a
# desktop's automatic updates often do), it waits for them, ten minutes at the most, and says so.
# apt-get waits for the dpkg lock itself (DPkg::Lock::Timeout); the lock of the package lists it
# does not wait for, so a run that failed on a lock is tried again every ten seconds.
apt_get() {
    local deadline=$((SECONDS + 600)) log
    log=$(mktemp)
    while ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" 2>&1 | tee "$log"; do
        if ! grep -q 'Could not get lock' "$log" || [ "$SECONDS" -ge "$deadline" ]; then
            rm -f "$log"
            return 1
        fi
        echo "Another package manager is at work: waiting for it to finish (at most $((deadline - SECONDS)) more seconds) ..."
        sleep 10
    done
    rm -f "$log"
}

echo "Installing: ${missing[*]}"
apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"
