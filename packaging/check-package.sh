#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Builds the Debian package of a build folder and checks it as a packager and
# a user would see it: unpacked into a scratch root (dpkg -x), every file in
# place, entries valid, one version throughout, the same bytes when packed
# again, lintian --pedantic without errors or warnings and without a tag on
# hardening or the licence. Then
# installs the build twice with cmake --install and checks that uninstall
# removes both.
# usage: check-package.sh <build dir> <scratch dir>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <build dir> <scratch dir>" >&2; exit 2; }
build=$(realpath "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "# cpack -G DEB"
(cd "$build" && env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$work/cpack" >"$work/cpack.log") ||
    { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/cpack/orvtimer_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single package in $work/cpack"
deb=${debs[0]}
# The same commit packed again gives the same bytes: without
# SOURCE_DATE_EPOCH the time is the commit's.
(cd "$build" && env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$work/cpack-again" >"$work/cpack.log") ||
    { cat "$work/cpack.log"; fail "cpack, the second time"; }
cmp "$deb" "$work/cpack-again/$(basename "$deb")" || fail "two packages of one commit differ"

# Names alone, one a line; dpkg-shlibdeps found the libraries.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | awk '{ print $1 }')
for name in libqt6widgets6 libc6 qt6-qpa-plugins; do
    grep -qx "$name" <<<"$depends" || fail "Depends has no $name: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"
share=$root/usr/share
icons=$share/icons/hicolor
expected=(
    usr/bin/orvtimer
    usr/share/applications/io.github.orvanepro.orvtimer.desktop
    usr/share/metainfo/io.github.orvanepro.orvtimer.metainfo.xml
    usr/share/man/man1/orvtimer.1.gz
    usr/share/doc/orvtimer/copyright
    usr/share/doc/orvtimer/changelog.gz
    usr/share/icons/hicolor/scalable/apps/orvtimer.svg
)
# A .qm for every language the sources have a .ts for.
languages=()
for ts in "$(dirname "$0")"/../translations/orvtimer_*.ts; do
    ts=$(basename "${ts%.ts}")
    languages+=("${ts#orvtimer_}")
    expected+=("usr/share/orvtimer/translations/$ts.qm")
done
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/orvtimer.png")
done
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "$file is missing"
done
[ -x "$root/usr/bin/orvtimer" ] || fail "usr/bin/orvtimer is not executable"
extra=$(cd "$root" && find . -type f | sed 's|^\./||' | sort |
        comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$extra" ] || fail "files nobody expects: $extra"

for size in "${sizes[@]}"; do
    got=$(identify -format '%wx%h' "$icons/${size}x${size}/apps/orvtimer.png")
    [ "$got" = "${size}x${size}" ] || fail "the ${size}px icon is $got"
done
# The small sizes are their drawings, pixel for pixel, not a scaled 32 px.
source=$(dirname "$0")/..
for drawn in 16:orvtimer-16 24:orvtimer-24 22:orvtimer-24; do
    size=${drawn%%:*}
    convert "$source/ui/${drawn#*:}.xpm" -gravity center -background none -extent "${size}x${size}" \
        "$work/drawn$size.png"
    differing=$(compare -metric AE "$work/drawn$size.png" "$icons/${size}x${size}/apps/orvtimer.png" \
                null: 2>&1) || true
    [ "$differing" = 0 ] || fail "the ${size}px icon is not its drawing ($differing pixels)"
done
# The scalable icon is the same picture: drawn at 32 px it is the 32 px PNG.
rsvg-convert -w 32 -h 32 "$icons/scalable/apps/orvtimer.svg" -o "$work/svg32.png"
differing=$(compare -metric AE "$work/svg32.png" "$icons/32x32/apps/orvtimer.png" null: 2>&1) || true
[ "$differing" = 0 ] || fail "the SVG differs from the 32 px icon in $differing pixels"

entry=$share/applications/io.github.orvanepro.orvtimer.desktop
metainfo=$share/metainfo/io.github.orvanepro.orvtimer.metainfo.xml
desktop-file-validate "$entry" || fail "desktop entry"
grep -qx 'Exec=/usr/bin/orvtimer' "$entry" || fail "the entry does not start /usr/bin/orvtimer"
grep -qx 'Icon=orvtimer' "$entry" || fail "the entry has another icon"
grep -q '^Keywords=.' "$entry" || fail "the entry has no Keywords"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "AppStream metainfo"; }
grep -q '^[IWEP]:' "$work/appstream.log" && { cat "$work/appstream.log"; fail "AppStream remarks"; }
# Both speak every language the program does.
for language in "${languages[@]}"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the entry has no ${key}[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no $language summary"
done

# Everything shipped states the package's version; the changelog is written
# by hand, so a new version wants its entry there too.
version=$(dpkg-deb -f "$deb" Version)
[ "$("$root/usr/bin/orvtimer" --version | head -n 1)" = "Orvane Pro $version" ] ||
    fail "orvtimer --version does not say $version"
zcat "$root/usr/share/man/man1/orvtimer.1.gz" | head -n 1 | grep -qF "\"Orvane Pro $version\"" ||
    fail "the manual page is not of $version"
grep -qF "<release version=\"$version\"" "$metainfo" ||
    fail "the metainfo has no release $version"
zcat "$share/doc/orvtimer/changelog.gz" | head -n 1 | grep -qF "orvtimer ($version) " ||
    fail "the changelog's last entry is not of $version"

echo "# lintian --pedantic"
# Hardening and licence tags are mostly of the info level, which only
# --display-info shows; any of them fails the package like an error.
lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian"; }
grep -v 'running with root privileges' "$work/lintian.log" || true
tags=$(sed -nE 's/^[A-Z]: [^:]+: ([^ ]+).*/\1/p' "$work/lintian.log")
unwanted=$(grep -E '^hardening-|copyright|licen[cs]e|dep5' <<<"$tags" || true)
[ -z "$unwanted" ] || fail "lintian: $(tr '\n' ' ' <<<"$unwanted")"
# Of the hardening, lintian does not look for the stack protector.
readelf --dyn-syms -W "$root/usr/bin/orvtimer" | grep -w __stack_chk_fail >/dev/null ||
    fail "usr/bin/orvtimer has no stack protector"

echo "# cmake --install twice, then uninstall"
manifest=$build/install_manifest.txt
# The build's own list of installed files is the user's; it comes back as it was.
if [ -e "$manifest" ]; then
    cp -p "$manifest" "$work/manifest.saved"
    trap 'cp -p "$work/manifest.saved" "$manifest"' EXIT
else
    trap 'rm -f "$manifest"' EXIT
fi
trap 'exit 1' INT TERM
rm -f "$manifest"
cmake --install "$build" --prefix "$work/first" >/dev/null
DESTDIR=$work/second cmake --install "$build" --prefix /usr >/dev/null
for tree in first second/usr; do
    [ -x "$work/$tree/bin/orvtimer" ] || fail "cmake --install put no binary in $tree"
done
cmake --build "$build" --target uninstall >/dev/null
left=$(find "$work/first" "$work/second" -type f -o -type l -o -type d -name orvtimer)
[ -z "$left" ] || fail "uninstall left: $left"
echo "ok"
