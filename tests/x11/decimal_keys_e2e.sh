#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# The user's decimal separator with a German keyboard layout (setxkbmap de),
# typed as real X key events by keycode, as that keyboard sends them: the
# keypad's decimal key with NumLock on is a comma there (KP_Separator), and
# in a German locale the main keys' comma is the decimal separator too. The
# entry is read from what the program stores at the end, a result from the
# clipboard. Usage: decimal_keys_e2e.sh PROGRAM KEYSYMS
set -euo pipefail
program=$1
keysyms=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/xvfb.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
# The server resets when its last client leaves, and a reset brings back its
# own US layout: without -noreset setxkbmap is undone as soon as it exits.
start_xvfb "$work" -noreset
config="$work/config"
. "$here/checks.sh"

# The keys by their keycodes (evdev), whatever the layout makes them send.
kp_decimal=91 # KPDL, the keypad's decimal key
kp_1=87
kp_5=84
kp_add=86
kp_enter=104
comma=59  # AB08, the main keys' comma on a German keyboard
period=60 # AB09
key_z=29  # AD06, z on a German keyboard and y on a US one

# keyboard EXPECTED SETXKBMAP-ARGUMENTS...: gives the server that layout,
# and ends the test unless the keys above send EXPECTED: typed on another
# layout, it would test nothing.
keyboard() {
  local expected=$1
  shift
  setxkbmap -display "$DISPLAY" "$@"
  local sent
  sent=$("$keysyms" $kp_decimal $comma $period $key_z $kp_1 $kp_5 $kp_add $kp_enter)
  if [ "$sent" != "$expected" ]; then
    echo "FAIL: setxkbmap $*: the keys send '$sent', expected '$expected'" >&2
    exit 1
  fi
}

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

# The keypad types digits, as a typist keeps it; the lock outlasts a change
# of layout.
xdotool key Num_Lock
keyboard "KP_Separator comma period z KP_1 KP_5 KP_Add KP_Enter" de

in_locale de_DE.UTF-8
calc_title='^Korvane-Rechner$'
typed "German: keypad comma" 1 $kp_decimal 5
check "German: the keypad's comma is the point" "$entry" 1.5
typed "German: main comma" 1 $comma 5
check "German: the main keys' comma is the point" "$entry" 1.5
typed "German: main period" 1 $period 5
check "German: the main keys' period still is" "$entry" 1.5
copied "German: a sum" $kp_1 $kp_decimal $kp_5 $kp_add $kp_1 $kp_enter
check "German: 1 , 5 + 1 Enter on the keypad" "$shown" 2.5

in_locale en_US.UTF-8
calc_title='^Korvane Calculator$'
typed "English: keypad comma" 1 $kp_decimal 5
check "English: the keypad's comma is the point" "$entry" 1.5
# A group separator here: it types nothing, as before.
typed "English: main comma" 1 $comma 5
check "English: the main keys' comma is not" "$entry" 15

# A German keyboard whose keypad key sends a period, as the layout's option
# for it makes it.
keyboard "KP_Decimal comma period z KP_1 KP_5 KP_Add KP_Enter" de -option kpdl:dot
in_locale de_DE.UTF-8
calc_title='^Korvane-Rechner$'
typed "German: keypad period" 1 $kp_decimal 5
check "German: the keypad's period still is" "$entry" 1.5

finish_checks "x11 decimal keys"
