#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs into a temporary DESTDIR and checks that a Linux desktop finds
# the program: binary, desktop entry, AppStream metainfo and hicolor icon.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null

id=example.korvane.KorvaneCalc
for file in usr/bin/KorvaneCalc \
            usr/share/applications/$id.desktop \
            usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$dest/$file" ] || { echo "FAIL: not installed: /$file" >&2; exit 1; }
done
[ -x "$dest/usr/bin/KorvaneCalc" ] || { echo "FAIL: the program is not executable" >&2; exit 1; }
desktop-file-validate "$dest/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$dest/usr/share/metainfo/$id.metainfo.xml"
grep -q '^Exec=KorvaneCalc$' "$dest/usr/share/applications/$id.desktop"
grep -q "^Icon=$id\$" "$dest/usr/share/applications/$id.desktop"
echo "install: 1 passed, 0 failed"
