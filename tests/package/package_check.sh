#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package as a user meets it: installs the package that make deb
# built with apt-get, checks that it holds everything the build installs
# and that a desktop finds the program's entry, metainfo and icon, starts
# the installed program under a private Xvfb and closes its window, then
# purges the package and checks that nothing of it is left.
# apt and dpkg work on overlays of /usr, /etc and /var in a mount namespace
# of the test's own: the machine keeps its state even when a run stops
# midway, and a korvanecalc the machine has installed stays as it is.
# Usage: package_check.sh DEB_DIR BUILD_DIR VERSION XCLOSE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

cannot_run() {
  "$here/../support/cannot_run.sh" "the package test cannot run: $1"
  exit $?
}

if [ "${1:-}" != --inside ]; then
  [ "$(id -u)" -eq 0 ] || cannot_run "it needs root, to install into overlays of /usr, /etc and /var"
  [ -n "${4:-}" ] || cannot_run "xclose was not built (Xlib missing)"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  case $work/ in
    /usr/* | /etc/* | /var/*) echo "FAIL: the temporary folder $work lies in an overlaid folder" >&2; exit 1 ;;
  esac
  unshare --mount --propagation private true 2>/dev/null || cannot_run "a private mount namespace was refused"
  rc=0
  unshare --mount --propagation private "$0" --inside "$work" "$@" || rc=$?
  exit "$rc"
fi

# Inside the namespace; the caller removes WORK once the namespace is gone.
work=$2
deb_dir=$3
build=$4
version=$5
xclose=$6
for dir in usr etc var; do
  mkdir -p "$work/layers/$dir" "$work/overlay-work/$dir"
  mount -t overlay overlay \
        -o "lowerdir=/$dir,upperdir=$work/layers/$dir,workdir=$work/overlay-work/$dir" "/$dir" \
    || cannot_run "an overlay on /$dir was refused"
done

. "$here/../x11/checks.sh"
. "$here/../x11/xvfb.sh"
trap stop_tracked EXIT
fatal() {
  echo "FAIL: $*" >&2
  exit 1
}
export DEBIAN_FRONTEND=noninteractive
id=example.korvane.KorvaneCalc

debs=("$deb_dir"/korvanecalc_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] \
  || fatal "expected one korvanecalc package in $deb_dir (make deb builds it)"
deb=${debs[0]}
check "the package's version is the program's" "$(dpkg-deb -f "$deb" Version)" "$version"

# What the package holds, as absolute paths.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$' | sort >"$work/package.txt"
outside=$(grep -v -E '^/(usr|etc|var)(/|$)' "$work/package.txt" || true)
[ -z "$outside" ] || fatal "the package installs outside the overlaid folders: $outside"

# Everything the build installs, the translations among them once there are
# any; the manual page as dh_compress leaves it.
DESTDIR="$work/destdir" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/destdir" && find . ! -type d | sed 's|^\.||; s|^\(/usr/share/man/.*\)$|\1.gz|') | sort >"$work/installs.txt"
[ -s "$work/installs.txt" ] || fatal "the build in $build installs nothing"
while read -r file; do
  check "the package holds $file" "$(grep -cxF "$file" "$work/package.txt")" 1
done <"$work/installs.txt"

# A korvanecalc installed on the machine is purged on the overlay first, so
# that this run installs the package anew.
if dpkg-query -W -f='${Status}' korvanecalc 2>/dev/null | grep -q ' installed$'; then
  dpkg --purge korvanecalc >"$work/purge-first.log" 2>&1 || fatal "could not purge the machine's korvanecalc on the overlay"
fi
find "$work/layers" ! -type d | sed "s|^$work/layers||" | sort >"$work/changed-before.txt"

apt-get install -y -q "$deb" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fatal "apt-get install $deb failed"; }
check "apt-get installed the package" "$(dpkg-query -W -f='${Status}' korvanecalc)" "install ok installed"
dpkg-query -L korvanecalc | while read -r path; do
  [ -d "$path" ] || echo "$path"
done >"$work/files.txt"

while read -r file; do
  check "installed: $file" "$([ -f "$file" ] && echo yes)" yes
done <"$work/installs.txt"

# Where a desktop looks: the entry in applications/, its command on the
# PATH, its icon in the hicolor theme, the metainfo naming the entry.
entry=/usr/share/applications/$id.desktop
[ -f "$entry" ] || fatal "no desktop entry at $entry"
check "the desktop entry is valid" "$(desktop-file-validate "$entry" 2>&1 && echo valid)" valid
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
program=$(command -v "$command" || true)
check "the entry's command is the installed program" "$program" /usr/bin/KorvaneCalc
icon=$(sed -n 's/^Icon=//p' "$entry")
check "the entry's icon is in the hicolor theme" \
  "$(find /usr/share/icons/hicolor -path "*/apps/$icon.*" \( -name '*.svg' -o -name '*.png' \) | wc -l)" 1
metainfo=/usr/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fatal "no metainfo at $metainfo"
check "the metainfo is valid" "$(appstreamcli validate --no-net "$metainfo" >/dev/null 2>&1 && echo valid)" valid
check "the metainfo launches the entry" \
  "$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")" "$id.desktop"
check "the metainfo's newest release is this version" \
  "$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | sed 's/.*="//; s/"$//')" "$version"
check "man finds the manual page" "$(man -w KorvaneCalc 2>/dev/null)" /usr/share/man/man1/KorvaneCalc.1.gz

# Qt loads its plug-ins at run time, where the shared-library dependencies
# cannot see them. On the overlay, every plug-in that no package korvanecalc
# depends on (directly or through others) brings is hidden, so that the
# program runs with what its dependencies bring, as on a machine that has
# nothing else.
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
                  --no-breaks --no-replaces --no-enhances korvanecalc \
  | grep -v '^ ' | sed 's/:.*//' | sort -u >"$work/depends.txt"
find /usr/lib/*/qt5/plugins -name '*.so' | sort >"$work/plugins.txt"
# dpkg -S: "package[:arch][, package...]: path", and nothing for a file of no package.
dpkg -S $(cat "$work/plugins.txt") 2>/dev/null \
  | awk -F ': ' 'NR == FNR { wanted[$1] = 1; next }
                 { n = split($1, owners, ", ")
                   for (i = 1; i <= n; ++i) { sub(/:.*/, "", owners[i]); if (owners[i] in wanted) print $2 } }' \
        "$work/depends.txt" - | sort -u >"$work/plugins-kept.txt"
comm -23 "$work/plugins.txt" "$work/plugins-kept.txt" >"$work/plugins-hidden.txt"
xargs -r rm -f <"$work/plugins-hidden.txt"

# The installed program, as the entry starts it, in a home of its own.
[ -n "$program" ] || fatal "no program to start"
start_xvfb "$work"
home=$work/home
mkdir -p -m 0700 "$home" "$home/runtime"
start_calc --within 60 env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
  XDG_RUNTIME_DIR="$home/runtime" "$program"
check "the Motif style plug-in is loaded" \
  "$(awk '{ print $6 }' "/proc/$calc_pid/maps" | sort -u | grep -c '/plugins/styles/[^/]*motif[^/]*\.so$')" 1
check "the window has its icon (the SVG plug-in works)" \
  "$(xprop -id "$calc_window" _NET_WM_ICON | grep -c '^_NET_WM_ICON(CARDINAL)')" 1

# Closed as a window manager closes it, it ends in order and keeps its view.
"$xclose" "$calc_window"
rc=0
wait "$calc_pid" || rc=$?
check "the program's exit code" "$rc" 0
check "it kept its view at the end" "$(stored "$home/config" mode)" 1

apt-get purge -y -q korvanecalc >"$work/purge.log" 2>&1 \
  || { cat "$work/purge.log" >&2; fatal "apt-get purge korvanecalc failed"; }
status=$(dpkg-query -W -f='${db:Status-Status}' korvanecalc 2>/dev/null || true)
check "the package is purged" "${status:-not-installed}" not-installed
while read -r file; do
  check "removed: $file" "$([ -e "$file" ] || [ -L "$file" ] || echo gone)" gone
done <"$work/files.txt"
# What the overlays show changed since before the install, but for the
# hidden plug-ins: in /usr and /etc only the caches that the desktop's
# triggers rebuild, and nowhere a name of the program's.
find "$work/layers" ! -type d | sed "s|^$work/layers||" | sort \
  | comm -23 - <(sort "$work/changed-before.txt" "$work/plugins-hidden.txt") >"$work/changed.txt"
check "nothing named after the program is left" \
  "$(grep -i korvane "$work/changed.txt" || true)" ""
check "nothing else is left in /usr and /etc" \
  "$(grep -E '^/(usr|etc)/' "$work/changed.txt" \
     | grep -v -E '/(icon-theme\.cache|mimeinfo\.cache)$' || true)" ""

finish_checks "package"
