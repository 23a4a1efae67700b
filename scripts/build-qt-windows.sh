#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the static Qt for 64-bit Windows that scripts/build-windows.sh links Quindle with, from
# Debian's own source package qt6-base (the version of the machine's Qt host tools), with the
# project's mingw-w64 toolchain. The result goes to a fixed folder, so that a machine builds it
# once: ${XDG_CACHE_HOME:-~/.cache}/quindle/qt6-win-VERSION/qt6-win (QUINDLE_QT_CACHE names another
# folder). Prints that folder's path as its last line.
# It takes about 30 CPU-minutes (16 minutes on two free cores), 1.7 GB of disk while building and
# 95 MB when done. Debian's source package is fetched with apt-get source: when the machine's APT
# sources have no deb-src entry, one is added beside the Debian archive's entries (as root).
# Usage: build-qt-windows.sh [--configure-only]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
configureOnly=false
[ "${1:-}" = --configure-only ] && configureOnly=true

as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)

scripts/install-deps.sh windows >&2
# The source that matches the host tools (moc, rcc, uic) which the cross build of Qt runs.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
upstream=${version%-*}
cache=${QUINDLE_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quindle/qt6-win-$version}
prefix=$cache/qt6-win
if [ -f "$cache/done" ] && [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$cache"

# A deb-src entry for each Debian archive entry of the deb822 sources (Debian 12's form) and of the
# one-line sources.list, unless APT already knows the source package.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
    echo "Adding deb-src entries for the Debian archive to APT's sources" >&2
    entries=$(mktemp)
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # Paragraphs whose types include deb and whose URIs are Debian's, with the types set to deb-src.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
            /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|$|\n)/ && /(^|\n)URIs:[^\n]*debian/ && !/(^|\n)Enabled: *no/ {
                sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file" >>"$entries"
    done
    if [ -s "$entries" ]; then
        "${as_root[@]}" cp "$entries" /etc/apt/sources.list.d/quindle-deb-src.sources
    fi
    if [ -f /etc/apt/sources.list ] && grep -Eq '^deb [^#]*debian' /etc/apt/sources.list; then
        grep -E '^deb [^#]*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$entries"
        "${as_root[@]}" cp "$entries" /etc/apt/sources.list.d/quindle-deb-src.list
    fi
    rm -f "$entries"
    "${as_root[@]}" apt-get update -q >&2
fi

# The source, with Debian's patches applied on unpacking, and the project's two fixes for a Qt
# without OpenGL and Direct2D.
source=$cache/qt6-base-$upstream
if [ ! -f "$source/.quindle-patched" ]; then
    rm -rf "$source"
    (cd "$cache" && apt-get source -q "qt6-base=$version" >&2)
    [ -d "$source" ] || { echo "apt-get source did not unpack $source" >&2; exit 1; }
    patch -d "$source" -p0 --forward <"$root/packaging/windows/qt/qt6-base-6.4.2-windows-without-opengl.patch" >&2
    touch "$source/.quindle-patched"
fi

# The project's toolchain, with packages looked for in the Windows root only.
cat >"$cache/toolchain.cmake" <<TOOLCHAIN
include($root/cmake/mingw-w64-x86_64.cmake)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN

# Core, Gui and Widgets with the Windows platform and style; no OpenGL, Direct2D, network, SQL,
# XML or printing. Debian's source lacks src/3rdparty/wintab (so no tablet events). Fonts come
# from Windows (GDI), not from a bundled FreeType and HarfBuzz.
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake "${generator[@]}" -S "$source" -B "$cache/build" -DCMAKE_TOOLCHAIN_FILE="$cache/toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_harfbuzz=OFF -DFEATURE_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_png=OFF -DFEATURE_concurrent=ON -DFEATURE_widgets=ON >&2
if $configureOnly; then
    echo "Configured in $cache/build; run again without --configure-only to build" >&2
    exit 0
fi

cmake --build "$cache/build" -j"${QUINDLE_QT_JOBS:-$(nproc)}" >&2
rm -rf "$prefix"
cmake --install "$cache/build" >&2
# The build tree (1.7 GB) and the source are not needed any more.
rm -rf "$cache/build" "$source"
touch "$cache/done"
echo "$prefix"
