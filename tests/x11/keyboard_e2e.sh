#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under a real X server, driven by real key events from
# outside the process: what is stored at the end tells the keyboard paths
# apart. Usage: keyboard_e2e.sh PROGRAM XCLOSE
set -euo pipefail
program=$1
xclose=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/xvfb.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
start_xvfb "$work"

config="$work/config"
stored() { sed -n "s/^$1=//p" "$config/Korvane/KorvaneCalc.conf"; }
. "$here/checks.sh"

# run_case NAME END KEYS...: starts the program, types KEYS (a key acts when
# it is pressed, so Ctrl+Q right after the last one comes after it), ends it
# with Ctrl+Q or by closing the window, and checks the exit code.
run_case() {
  local name=$1 end=$2
  shift 2
  XDG_CONFIG_HOME="$config" "$program" &
  local pid=$!
  track "$pid"
  local window
  window=$(calc_window)
  xdotool windowfocus --sync "$window"
  if [ $# -gt 0 ]; then
    xdotool key "$@"
  fi
  if [ "$end" = close ]; then
    "$xclose" "$window"
  else
    xdotool key ctrl+q
  fi
  local rc=0
  wait "$pid" || rc=$?
  check "$name: exit code" "$rc" 0
}

rm -rf "$config"
run_case "digits and x make an exponent" quit 1 2 x 3
check "1 2 x 3" "$(stored val)" 12000
check "first start shows the standard view" "$(stored mode)" 1

run_case "keypad Enter evaluates" quit 2 plus 3 KP_Enter 4
check "2 + 3 KP_Enter 4" "$(stored val)" 4

run_case "Return evaluates as well" quit 2 plus 3 Return 4
check "2 + 3 Return 4" "$(stored val)" 4

run_case "scientific view, closed by the window" close ctrl+s 2 s
check "the scientific view is stored" "$(stored mode)" 2

run_case "the scientific view comes back" quit
check "stored again at the next end" "$(stored mode)" 2

run_case "Ctrl+T brings the standard view back" close ctrl+t 7
check "standard view after Ctrl+T" "$(stored mode)" 1
check "the last entry" "$(stored val)" 7

finish_checks "x11 keyboard"
