#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Typing quickly into the real program under a real X server: every key
# counts, in order, with Ctrl+Q right after the last one. The preloaded
# agent writes the display line and the tape as the program quits; the
# settings file gives the value written at the end.
# Usage: fast_typing.sh PROGRAM PRELOAD
set -euo pipefail
program=$1
preload=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/xvfb.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
start_xvfb "$work"

. "$here/checks.sh"

# type_case DELAY DISPLAY TAPE VAL KEYS...: a first start, KEYS and Ctrl+Q
# typed DELAY ms apart, then what was seen and written at the end.
type_case() {
  local delay=$1 display=$2 tape=$3 val=$4
  shift 4
  local name="$* at $delay ms"
  local config="$work/config" seen="$work/end"
  rm -rf "$config" "$seen"
  start_calc env XDG_CONFIG_HOME="$config" KORVANE_AGENT_END="$seen" LD_PRELOAD="$preload" "$program"
  xdotool key --delay "$delay" "$@" ctrl+q
  local rc=0
  wait "$calc_pid" || rc=$?
  check "$name: exit code" "$rc" 0
  check "$name: display" "$(sed -n 's/^display=//p' "$seen" 2>/dev/null)" "$display"
  check "$name: tape" "$(sed -n 's/^tape=//p' "$seen" 2>/dev/null)" "$tape"
  check "$name: val" "$(stored "$config" val)" "$val"
}

for delay in 0 5 10 20 50 100; do
  type_case "$delay" 1001001000 "" 1001001000 1 0 0 1 0 0 1 0 0 0
  type_case "$delay" 1234567890 "" 1234567890 1 2 3 4 5 6 7 8 9 0
  type_case "$delay" 4 "2, +, 2; 4" 0 2 plus 2 KP_Enter
done

finish_checks "x11 fast typing"
