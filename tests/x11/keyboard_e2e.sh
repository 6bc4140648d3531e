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
. "$here/checks.sh"

# run_case NAME END KEYS...: starts the program, types KEYS (a key acts when
# it is pressed, so Ctrl+Q right after the last one comes after it), ends it
# with Ctrl+Q or by closing the window, and checks the exit code.
run_case() {
  local name=$1 end=$2
  shift 2
  start_calc env XDG_CONFIG_HOME="$config" "$program"
  if [ $# -gt 0 ]; then
    xdotool key "$@"
  fi
  if [ "$end" = close ]; then
    "$xclose" "$calc_window"
  else
    xdotool key ctrl+q
  fi
  local rc=0
  wait "$calc_pid" || rc=$?
  check "$name: exit code" "$rc" 0
}

rm -rf "$config"
run_case "digits and x make an exponent" quit 1 2 x 3
check "1 2 x 3" "$(stored "$config" val)" 12000
check "first start shows the standard view" "$(stored "$config" mode)" 1

run_case "keypad Enter evaluates" quit 2 plus 3 KP_Enter 4
check "2 + 3 KP_Enter 4" "$(stored "$config" val)" 4

run_case "Return evaluates as well" quit 2 plus 3 Return 4
check "2 + 3 Return 4" "$(stored "$config" val)" 4

run_case "scientific view, closed by the window" close ctrl+s 2 s
check "the scientific view is stored" "$(stored "$config" mode)" 2

# The number is written at every orderly end and never read back: once it
# is gone from the file, finding it again shows that this run wrote its
# settings, the view with them.
sed -i '/^val=/d' "$config/Korvane/KorvaneCalc.conf" || true
run_case "the scientific view comes back" quit
check "the number stored again at the next end" "$(stored "$config" val)" 0
check "and the scientific view with it" "$(stored "$config" mode)" 2

run_case "Ctrl+T brings the standard view back" close ctrl+t 7
check "standard view after Ctrl+T" "$(stored "$config" mode)" 1
check "the last entry" "$(stored "$config" val)" 7

finish_checks "x11 keyboard"
