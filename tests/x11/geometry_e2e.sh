#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window on real X screens of several sizes, at scale factors 1,
# 1.5 and 2: it opens wholly on the screen with every key whole and
# clickable, comes back where and as large as it was left, and does not go
# back to a place that is on no screen any more. Positions and sizes are the
# X server's (xwininfo), in the screen's own pixels.
# Usage: geometry_e2e.sh PROGRAM PRELOAD
set -euo pipefail
program=$1
preload=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/xvfb.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
. "$here/checks.sh"

config="$work/config"
report="$work/report"

# screen WIDTHxHEIGHT: a private X server with one screen of that size, no
# window manager and so no panels: the available area is the whole screen.
screen() {
  mkdir -p "$work/$1"
  start_xvfb "$work/$1" -screen 0 "${1}x24"
  screen_size=$1
}

# geometry: the calculator window's "X Y WIDTH HEIGHT" on the screen.
geometry() {
  xwininfo -id "$calc_window" |
    sed -n 's/^ *Absolute upper-left X: *//p; s/^ *Absolute upper-left Y: *//p; s/^ *Width: *//p; s/^ *Height: *//p' |
    tr '\n' ' ' | sed 's/ $//'
}

# on_screen GEOMETRY: "yes" when the window lies wholly on the screen.
on_screen() {
  local x y w h
  read -r x y w h <<<"$1"
  if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "${screen_size%x*}" ] &&
     [ $((y + h)) -le "${screen_size#*x}" ]; then
    echo yes
  else
    echo "no: $1 on $screen_size"
  fi
}

seen() { sed -n "s/^$1=//p" "$report"; }

# start SCALE [STEPS]: the program at that scale factor with the agent,
# which plays STEPS and reports to $report.
start() {
  rm -f "$report"
  start_calc env XDG_CONFIG_HOME="$config" QT_SCALE_FACTOR="$1" LD_PRELOAD="$preload" \
    KORVANE_AGENT="${2:-}" KORVANE_AGENT_REPORT="$report" "$program"
}

quit() {
  xdotool key ctrl+q
  local rc=0
  wait "$calc_pid" || rc=$?
  check "$1: exit code" "$rc" 0
}

# click CAPTION: a real click on the key where the agent saw it.
click() {
  local at
  at=$(seen "where\\.$1")
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
}

# opens NAME SCALE [MODE]: a first start at that scale (in the scientific
# view for MODE 2) opens wholly on the screen, every key whole and on the
# screen, and the lowest keys take clicks.
opens() {
  local name=$1 scale=$2
  rm -rf "$config"
  if [ -n "${3:-}" ]; then
    mkdir -p "$config/Korvane"
    printf '[General]\nmode=%s\n' "$3" >"$config/Korvane/KorvaneCalc.conf"
  fi
  start "$scale" "keys;where:1;where:0"
  poll 10 grep -q '^where\.0=' "$report" || true
  check "$name: on the screen" "$(on_screen "$(geometry)")" yes
  check "$name: every key on the screen" "$(seen 'keys\.onScreen')" yes
  check "$name: every key whole" "$(seen 'keys\.whole')" yes
  click 1
  click 0
  quit "$name"
  check "$name: the lowest keys take clicks" "$(stored "$config" val)" 10
}

screen 1280x1024
opens "1280x1024 at scale 1" 1
check "1280x1024 at scale 1: the natural size" "$(stored "$config" geometry)" "@Rect(0 0 328 640)"
opens "1280x1024 at scale 1.5" 1.5
opens "1280x1024 at scale 2" 2
opens "1280x1024 at scale 2, scientific view" 2 2

# Where the window was moved and how large it was made come back, at
# scale 1 and 2 alike.
for scale in 1 2; do
  rm -rf "$config"
  start "$scale"
  xdotool windowmove --sync "$calc_window" 300 200
  xdotool windowsize --sync "$calc_window" 700 800
  poll 10 test "$(geometry)" = "300 200 700 800" || true
  quit "moved at scale $scale"
  start "$scale"
  check "at scale $scale the window comes back where it was left" "$(geometry)" "300 200 700 800"
  quit "back at scale $scale"
done

screen 1024x600
opens "1024x600, lower than the window" 1
opens "1024x600, scientific view" 1 2
screen 1366x768
opens "1366x768 at scale 2" 2
opens "1366x768 at scale 2, scientific view: the history gives way" 2 2

# Left far right on a wide screen, then started on a smaller one: that
# place is on no screen now, and the window opens where a first start does.
screen 1600x1200
rm -rf "$config"
start 1
xdotool windowmove --sync "$calc_window" 1200 500
poll 10 test "$(geometry)" = "1200 500 328 640" || true
quit "left on the wide screen"
screen 1024x768
start 1
check "a place on no screen is not used" "$(geometry)" "0 0 328 640"
quit "started on the smaller screen"
# A place half off the screen: moved wholly onto it, as near as it goes.
sed -i 's/^geometry=.*/geometry=@Rect(900 300 328 640)/' "$config/Korvane/KorvaneCalc.conf"
start 1
check "a place half off the screen is moved onto it" "$(geometry)" "696 128 328 640"
quit "moved onto the screen"
# Larger than the screen: shrunk to it.
sed -i 's/^geometry=.*/geometry=@Rect(100 100 2000 2000)/' "$config/Korvane/KorvaneCalc.conf"
start 1
check "a size larger than the screen is shrunk to it" "$(geometry)" "0 0 1024 768"
quit "shrunk to the screen"

finish_checks "x11 geometry"
