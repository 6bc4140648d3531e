#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Copy and paste between the real program and another X client (xclip)
# under a real X server: the clipboard and the primary selection, a refused
# paste's beep, and the tape's menu from the Menu key and Shift+F10.
# Usage: clipboard_e2e.sh PROGRAM BELLWATCH
set -euo pipefail
program=$1
bellwatch=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
. "$here/xvfb.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
start_xvfb "$work"

. "$here/checks.sh"
# Keys are clicked only after their press animation: what they do is
# polled for, at most 10 s.
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
primary() { xclip -o -selection primary 2>/dev/null || true; }
bells() { grep -c '^bell$' "$work/bells" || true; }
# offer TEXT: another program owns the clipboard with TEXT.
offer() { printf '%s' "$1" | xclip -i -selection clipboard; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
copies() { xdotool key ctrl+c; clipboard_is "$1"; }
rang_since() { [ "$(bells)" -gt "$1" ]; }
copy_beeps_since() { xdotool key ctrl+c; rang_since "$1"; }

"$bellwatch" >"$work/bells" &
track $!
poll 10 grep -q '^ready$' "$work/bells"

mkdir -p "$work/home"
start_calc env HOME="$work/home" XDG_CONFIG_HOME="$work/config" "$program"

xdotool key --delay 150 1 slash 3 KP_Enter
poll 10 copies 0.3333333333333333 || true
check "Ctrl+C copies 1/3 in full precision" "$(clipboard)" 0.3333333333333333
check "and sets the primary selection" "$(primary)" 0.3333333333333333

offer ' 2.5e+3
'
xdotool key ctrl+v
poll 10 copies 2.5E3 || true
check "Ctrl+V takes another program's text as the entry" "$(clipboard)" 2.5E3

before=$(bells)
offer 'seven'
xdotool key ctrl+v
poll 10 rang_since "$before" || true
check "a refused paste beeps" "$(bells)" $((before + 1))
poll 10 copies 2.5E3 || true
check "and leaves the entry" "$(clipboard)" 2.5E3

# Qt 5 reads another program's text up to its first NUL: "5" alone
# would be taken without a word.
before=$(bells)
printf '5\0hello' | xclip -i -selection clipboard
xdotool key ctrl+v
poll 10 rang_since "$before" || true
check "a text with a NUL beeps" "$(bells)" $((before + 1))
poll 10 copies 2.5E3 || true
check "and leaves the entry" "$(clipboard)" 2.5E3

before=$(bells)
xdotool key ctrl+x
poll 10 copy_beeps_since "$before" || true
check "Ctrl+C with the display empty beeps" "$([ "$(bells)" -gt "$before" ] && echo yes)" yes
check "and leaves the clipboard" "$(clipboard)" 2.5E3

# A click on the empty part of the tape gives it the focus; its current
# cell stays the last result.
xdotool mousemove --window "$calc_window" 100 300 click 1
xdotool key Menu
xdotool key --delay 100 c
poll 10 clipboard_is 0.3333333333333333 || true
check "the Menu key opens the tape's menu at the current cell" "$(clipboard)" 0.3333333333333333
xdotool key shift+F10
xdotool key --delay 100 t
poll 10 clipboard_is "$(printf '1\t/\t3\n0.3333333333333333')" || true
check "Shift+F10 opens it too; Copy Tape" "$(clipboard)" "$(printf '1\t/\t3\n0.3333333333333333')"

xdotool key ctrl+q
rc=0
wait "$calc_pid" || rc=$?
check "exit code" "$rc" 0

finish_checks "x11 clipboard"
