#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Every box the program shows opens centred over its window, under a real
# window manager (Openbox), which places the window itself: the kept tape
# that could not be read, told as the program starts, the help box, the
# about boxes and the keyboard's list, from F1 and from the help box.
# Usage: boxes_e2e.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/xvfb.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
start_xvfb "$work"
. "$here/checks.sh"

# Openbox with its default settings, none of the user's.
mkdir -p "$work/wm"
HOME="$work/wm" XDG_CONFIG_HOME="$work/wm" openbox --sm-disable >"$work/openbox.log" 2>&1 &
track $!
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll 30 managed || { echo "Openbox did not start" >&2; exit 1; }

config="$work/config"
data="$work/data"

# middle WINDOW: the middle of its client area on the screen, "X Y".
middle() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {printf "%d %d", x + w / 2, y + h / 2}'
}

# the_box: the program's one shown window that stands for another (a box),
# once it is there.
box_shown() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$calc_pid" 2>/dev/null); do
    if xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'; then
      box=$w
      return 0
    fi
  done
  return 1
}
box_gone() { ! xprop -id "$box" WM_STATE 2>/dev/null | grep -q Normal; }

# centred NAME KEYS...: KEYS open a box, which stands centred over the
# window, and Escape closes it. Qt centres the box's frame and Openbox puts
# the box's inside where Qt meant its frame to go: the box stands a title
# bar higher than the middle, and a border to the left.
tolerance_x=4
tolerance_y=40
centred() {
  local name=$1
  shift
  [ $# -eq 0 ] || xdotool key --delay 100 "$@"
  box=
  poll 10 box_shown || true
  if [ -z "$box" ]; then
    check "$name: a box opens" none shown
    return
  fi
  local bx by wx wy
  read -r bx by <<<"$(middle "$box")"
  read -r wx wy <<<"$(middle "$calc_window")"
  check "$name: centred over the window" \
    "$([ $((bx - wx)) -le $tolerance_x ] && [ $((wx - bx)) -le $tolerance_x ] &&
       [ $((by - wy)) -le $tolerance_y ] && [ $((wy - by)) -le $tolerance_y ] &&
       echo yes || echo "no: box at $bx $by, window at $wx $wy")" yes
  xdotool windowfocus --sync "$box" key Escape
  poll 10 box_gone || true
}

# The kept tape cannot be read: the program tells so as it starts, once the
# window manager has placed the window.
mkdir -p "$config/Korvane" "$data/Korvane/KorvaneCalc"
printf '[General]\nkeepTape=true\n' >"$config/Korvane/KorvaneCalc.conf"
echo 'not a tape' >"$data/Korvane/KorvaneCalc/tape.txt"
start_calc env XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$data" "$program"
# The box has the window's title too: the window is the one that stands for
# no other.
for w in $(xdotool search --onlyvisible --pid "$calc_pid"); do
  xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' || calc_window=$w
done
centred "the unreadable tape's box"

# Away from where a first start puts it, with room around it.
xdotool windowmove --sync "$calc_window" 500 150
xdotool windowfocus --sync "$calc_window"
centred "the help box" ctrl+h
centred "the keyboard's list" F1
centred "the about box" F10 a
centred "the about box of Qt" F10 q
# From the help box's button, once the help box has closed.
xdotool key ctrl+h
box=
poll 10 box_shown || true
xdotool windowfocus --sync "$box" key alt+k
poll 10 box_gone || true
centred "the keyboard's list from the help box"

xdotool windowfocus --sync "$calc_window" key ctrl+q
rc=0
wait "$calc_pid" || rc=$?
check "exit code" "$rc" 0

finish_checks "x11 boxes"
