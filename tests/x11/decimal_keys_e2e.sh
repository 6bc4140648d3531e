#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# The user's decimal separator with a German keyboard layout (setxkbmap de),
# typed as real X key events: the keypad's decimal key sends a comma
# (KP_Separator) there, and in a German locale the main keys' comma is the
# decimal separator too. The entry is read from what the program stores at
# the end, a result from the clipboard. Usage: decimal_keys_e2e.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/xvfb.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
start_xvfb "$work"
setxkbmap -display "$DISPLAY" de
config="$work/config"
. "$here/checks.sh"

# in_locale LANG: the program's language and number forms, whatever the
# environment of the test says.
in_locale() { locale_env=(LANGUAGE= LC_ALL= LC_MESSAGES= LC_NUMERIC= LANG="$1"); }

# typed NAME KEYS...: starts the program, types KEYS, ends it with Ctrl+Q;
# entry is then what it stored as the entry.
typed() {
  local name=$1
  shift
  rm -rf "$config"
  start_calc env "${locale_env[@]}" XDG_CONFIG_HOME="$config" "$program"
  xdotool key "$@" ctrl+q
  local rc=0
  wait "$calc_pid" || rc=$?
  check "$name: exit code" "$rc" 0
  entry=$(stored "$config" val)
}

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
has_clipboard() { test -n "$(clipboard)"; }

# copied NAME KEYS...: as typed, with Ctrl+C after KEYS; shown is then the
# clipboard's text.
copied() {
  local name=$1
  shift
  rm -rf "$config"
  start_calc env "${locale_env[@]}" XDG_CONFIG_HOME="$config" "$program"
  xdotool key "$@" ctrl+c
  poll 10 has_clipboard || true
  shown=$(clipboard)
  xdotool key ctrl+q
  local rc=0
  wait "$calc_pid" || rc=$?
  check "$name: exit code" "$rc" 0
}

in_locale de_DE.UTF-8
calc_title='^Korvane-Rechner$'
typed "German: keypad comma" 1 KP_Separator 5
check "German: the keypad's comma is the point" "$entry" 1.5
typed "German: main comma" 1 comma 5
check "German: the main keys' comma is the point" "$entry" 1.5
typed "German: keypad period" 1 KP_Decimal 5
check "German: the keypad's period still is" "$entry" 1.5
typed "German: main period" 1 period 5
check "German: the main keys' period still is" "$entry" 1.5
copied "German: a sum" 1 KP_Separator 5 KP_Add 1 KP_Enter
check "German: 1 , 5 + 1 Enter on the keypad" "$shown" 2.5

in_locale en_US.UTF-8
calc_title='^Korvane Calculator$'
typed "English: keypad comma" 1 KP_Separator 5
check "English: the keypad's comma is the point" "$entry" 1.5
# A group separator here: it types nothing, as before.
typed "English: main comma" 1 comma 5
check "English: the main keys' comma is not" "$entry" 15

finish_checks "x11 decimal keys"
