#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks what installing gives a desktop: the files in their standard places (a DESTDIR install),
# the verdicts of desktop-file-validate, appstreamcli and lintian, and the Debian package's
# version, dependencies and contents (unpacked with dpkg -x), the version in the manual pages and
# the changelog, and the notice of the bank data in the copyright file of both. A build without the
# window ("command-line") installs and packages the command line alone.
# Usage: check-package.sh BUILD_DIR APP_ID VERSION_TEXT PACKAGE_VERSION window|command-line
set -euo pipefail
build=$1 id=$2 version=$3 packageVersion=$4 parts=$5
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Whether the copyright file "$1" carries the whole notice of the bank data and its edition.
has_bank_notice() {
    local text notice names
    text=$(<"$1")
    notice=$(<"$top/data/bank-data-notice.txt")
    names=$(sed -n 's/^names=//p' "$top/data/banks-edition.txt")
    [[ $text == *"$notice"* ]] && grep -qF "names and BICs valid from $names," "$1"
}
# Whether the manual pages and the changelog under "$1" name the project's version.
has_version() {
    local page
    for page in "$1"/usr/share/man/man1/*.1.gz; do
        zcat "$page" | grep -qF "\"Quindle $version\"" || return 1
    done
    zcat "$1/usr/share/doc/quindle/changelog.gz" | head -n 1 | grep -qF "quindle ($packageVersion)"
}

expected=(
    usr/bin/quindle-iban
    usr/share/man/man1/quindle-iban.1.gz
    usr/share/doc/quindle/copyright
    usr/share/doc/quindle/changelog.gz
)
if [ "$parts" = window ]; then
    expected+=(
        usr/bin/quindle
        "usr/share/applications/$id.desktop"
        "usr/share/metainfo/$id.metainfo.xml"
        "usr/share/icons/hicolor/16x16/apps/$id.png"
        "usr/share/icons/hicolor/32x32/apps/$id.png"
        "usr/share/icons/hicolor/48x48/apps/$id.png"
        "usr/share/icons/hicolor/scalable/apps/$id.svg"
        usr/share/man/man1/quindle.1.gz
    )
fi

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
for file in "${expected[@]}"; do
    [ -f "$work/root/$file" ] || fail "install put no $file"
done
"$work/root/usr/bin/quindle-iban" 23040022 104414 | grep -qx DE29230400220010441400 || fail "the installed quindle-iban gives another IBAN"
has_version "$work/root" || fail "a manual page or the changelog names another version than $version ($packageVersion)"
if [ "$parts" = window ]; then
    desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
    grep -qx "Exec=quindle %f" "$work/root/usr/share/applications/$id.desktop" || fail "the menu entry does not start quindle"
    grep -qx "MimeType=text/csv;" "$work/root/usr/share/applications/$id.desktop" || fail "the menu entry does not offer to open CSV files"
    grep -qx "Icon=$id" "$work/root/usr/share/applications/$id.desktop" || fail "the menu entry names another icon"
    appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
    file "$work/root/usr/share/icons/hicolor/32x32/apps/$id.png" | grep -q "32 x 32" || fail "the 32 x 32 icon has another size"
fi
has_bank_notice "$work/root/usr/share/doc/quindle/copyright" || fail "the installed copyright file lacks the notice of the bank data"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/quindle_*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "$packageVersion" ] || fail "package version is $(dpkg-deb -f "$deb" Version)"
if [ "$parts" = window ]; then
    dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "shlibdeps found no Qt dependency"
else
    ! dpkg-deb -f "$deb" Depends | grep -q libqt6 || fail "the command line's package depends on Qt"
fi
lintian --fail-on error "$deb" || fail "lintian reports errors"
dpkg -x "$deb" "$work/unpacked"
for file in "${expected[@]}"; do
    [ -f "$work/unpacked/$file" ] || fail "the package holds no $file"
done
has_bank_notice "$work/unpacked/usr/share/doc/quindle/copyright" || fail "the package's copyright file lacks the notice of the bank data"
echo "package $(basename "$deb") checked"
