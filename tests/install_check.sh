#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs into a temporary DESTDIR and checks that a Linux desktop finds
# the program: binary, desktop entry, AppStream metainfo, hicolor icon and
# manual page; and that the metainfo's newest release is this version and
# its screenshots are the pictures in docs/.
# Usage: install_check.sh BUILD_DIR VERSION SOURCE_DIR
set -euo pipefail
build=$1
version=$2
sources=$3
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null

id=example.korvane.KorvaneCalc
for file in usr/bin/KorvaneCalc \
            usr/share/applications/$id.desktop \
            usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$id.svg \
            usr/share/man/man1/KorvaneCalc.1; do
  [ -f "$dest/$file" ] || { echo "FAIL: not installed: /$file" >&2; exit 1; }
done
[ -x "$dest/usr/bin/KorvaneCalc" ] || { echo "FAIL: the program is not executable" >&2; exit 1; }
desktop-file-validate "$dest/usr/share/applications/$id.desktop"
metainfo=$dest/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -q '^Exec=KorvaneCalc$' "$dest/usr/share/applications/$id.desktop"
grep -q "^Icon=$id\$" "$dest/usr/share/applications/$id.desktop"

newest=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | sed 's/.*="//; s/"$//')
[ "$newest" = "$version" ] || { echo "FAIL: the metainfo's newest release is '$newest', not $version" >&2; exit 1; }
# The site publishes docs/ as it stands in the repository.
shots=$(sed -n 's|.*<image type="source">https://korvane\.example/\(.*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || { echo "FAIL: the metainfo has no screenshots" >&2; exit 1; }
for shot in $shots; do
  [ -f "$sources/$shot" ] || { echo "FAIL: the metainfo shows $shot, which is not in the repository" >&2; exit 1; }
done
echo "install: 1 passed, 0 failed"
