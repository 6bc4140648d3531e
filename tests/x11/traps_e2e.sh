#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# What a new user runs into, with real clicks and key events from outside the
# program: a key clicked with the mouse is not pressed again by a later
# Space, Tab and Space press keys, and the history's own keys go from number
# to number, leaving highlighted the number on the display. The preloaded
# agent tells where the keys are and writes the display line, the tape and
# the history's highlighted cells as the program quits.
# Usage: traps_e2e.sh PROGRAM PRELOAD
set -euo pipefail
program=$1
preload=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/xvfb.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
start_xvfb "$work"
. "$here/checks.sh"

report="$work/report"
ended="$work/end"
seen() { sed -n "s/^$1=//p" "$report"; }
at_end() { sed -n "s/^$1=//p" "$ended" 2>/dev/null; }

# start: a first start, the agent telling where CA and + are.
start() {
  rm -rf "$work/config" "$report" "$ended"
  start_calc env XDG_CONFIG_HOME="$work/config" LD_PRELOAD="$preload" KORVANE_AGENT="where:CA;where:+" \
    KORVANE_AGENT_REPORT="$report" KORVANE_AGENT_END="$ended" "$program"
  poll 10 grep -q '^where\.+=' "$report" || true
}

click() {
  local at
  at=$(seen "where\\.$1")
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
}

quit() {
  xdotool key ctrl+q
  local rc=0
  wait "$calc_pid" || rc=$?
  check "$1: exit code" "$rc" 0
}

# A click on CA, a sum, then Space: the tape stays.
start
click CA
xdotool key --delay 20 4 plus 5 equal space
quit "Space after a click"
check "Space does not press the key clicked before" "$(at_end tape)" "4, +, 5; 9"
check "and the display keeps the sum" "$(at_end display)" 9

# Clicks on + between typed numbers, then Space and Return.
start
xdotool key 2
click +
xdotool key --delay 20 3 space Return
quit "Space after a click on +"
check "the clicked + is not pressed again" "$(at_end tape)" "2, +, 3; 5"

# Tab brings the focus from the history through the display to the first
# key, 1; Space presses it, twice.
start
xdotool key --delay 20 Tab Tab space space
quit "Tab and Space"
check "Space presses the key Tab reached" "$(at_end display)" 11

# history KEYS DISPLAY CELL: after 2 + 3 = and 5 * 4 =, with the focus in
# the history, KEYS leave DISPLAY on the display and the one cell CELL
# highlighted, that number's.
history() {
  local keys=$1 display=$2 cell=$3
  start
  # shellcheck disable=SC2086
  xdotool key --delay 20 2 plus 3 Return asterisk 4 Return $keys
  quit "$keys"
  check "$keys: tape" "$(at_end tape)" "2, +, 3; 5, *, 4; 20"
  check "$keys: display" "$(at_end display)" "$display"
  check "$keys: current cell" "$(at_end current)" "$cell"
  check "$keys: highlighted" "$(at_end highlighted)" "$cell"
}

# The window starts with the focus on the history.
history "Home" 2 0,0
history "Home Right" 3 0,2
history "End Left" 4 1,2
history "Home Right Right" 5 1,0
history "Left Left Left" 5 1,0
history "Prior" 2 0,0
history "Home Next" 20 2,0
history "KP_Home KP_Right" 3 0,2
history "shift+End shift+Left" 4 1,2
history "Home Down" 3 0,2

finish_checks "x11 traps"
