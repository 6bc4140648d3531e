#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program as a native Wayland client of a private weston, driven by
# real key events that reach it through the compositor: it draws the same
# window as under X11, takes keys, copies and pastes through the Wayland
# clipboard (wl-clipboard), and keeps its view and its tape through a
# restart.
#
# weston's headless back end has no seat, hence no keyboard and no
# clipboard (a data device belongs to a seat). Its X11 back end, on a
# private Xvfb, has one: xdotool types into weston's X window, and weston
# hands the keys to the focused client as wl_keyboard events, as it does
# with libinput's on a real machine. The program gets no DISPLAY.
#
# Usage: weston_session.sh OUTDIR PROGRAM PRELOAD
# OUTDIR gets x11/ (the same program's pictures under Xvfb, taken by
# scripts/screenshots), the pictures weston took of the window, and
# diff-NAME.png with the pixels that differ by more than 20 % in colour; a
# picture fails above LIMIT percent of its pixels (default 2), as the Qt 6
# look does (scripts/compare-looks).
# Exit: 0 passed, 1 failed, 77 skipped (a tool is missing; under CI=true
# that fails instead).
set -uo pipefail
out=$1
program=$2
preload=$3
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
limit=${LIMIT:-2}
# weston.ini's background, and the corner of the output where the pointer
# is parked, out of the windows' way: desktop-shell places a window at
# random, but wholly inside the 1024x900 output and never on its last
# column.
background='#204060'
parked_x=1023
parked_y=899

cannot_run() {
  "$(dirname "$0")/../support/cannot_run.sh" "$1"
  exit $?
}
for tool in Xvfb xdotool weston weston-screenshooter wl-copy wl-paste \
            import convert compare; do
  command -v "$tool" >/dev/null || cannot_run "$tool is missing (scripts/install-deps test installs it)"
done

# Nothing here may reach the compositor of the desktop the tests run on.
unset WAYLAND_DISPLAY WAYLAND_SOCKET
work=$(mktemp -d)
. "$top/tests/x11/xvfb.sh"
. "$top/tests/x11/checks.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $1" >&2
  logs
  exit 1
}
# logs: the tail of every log, and the last picture of the screen kept in
# OUTDIR.
logs() {
  local f
  [ -s "$work/shot.png" ] && cp "$work/shot.png" "$out/last-screen.png"
  for f in "$work"/*.log; do
    [ -s "$f" ] && { echo "--- $(basename "$f")" >&2; tail -n 20 "$f" >&2; }
  done
}

# The same program's pictures under X11, the Wayland pictures' reference.
mkdir -p "$out" "$work/shots" "$work/x11"
mkdir -m 700 "$work/x11/runtime"
rm -rf "$out/x11" "$out"/*.png
timeout 120 env HOME="$work/x11" XDG_DATA_HOME="$work/x11/data" XDG_RUNTIME_DIR="$work/x11/runtime" QT_QPA_PLATFORM=xcb \
  "$top/scripts/screenshots" "$out/x11" "$program" >"$work/x11.log" 2>&1 \
  || fail "the X11 pictures could not be taken"
read -r ref_w ref_h < <(convert "$out/x11/standard.png" -format '%w %h' info:)

start_xvfb "$work" || fail "Xvfb did not start"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# --debug lets weston-screenshooter take the output's picture.
weston --backend=x11-backend.so --use-pixman --width=1024 --height=900 --socket=korvane \
  --config="$here/weston.ini" --debug --log="$work/weston.log" >"$work/weston-out.log" 2>&1 &
track $!
poll 30 test -S "$work/runtime/korvane" || fail "weston did not start"
export WAYLAND_DISPLAY=korvane
weston_window=$(timeout 30 xdotool search --sync --class '^Weston Compositor$' | head -n 1)
[ -n "$weston_window" ] || fail "weston's X window did not show"
xdotool windowfocus --sync "$weston_window"
xdotool mousemove "$parked_x" "$parked_y"

# capture FILE: weston's own picture of its output.
capture() {
  rm -f "$work"/shots/*.png
  (cd "$work/shots" && weston-screenshooter) >/dev/null 2>&1 || return 1
  mv "$work"/shots/wayland-screenshot-*.png "$1" 2>/dev/null
}
# background_drawn: the output's top right pixel, where neither a window
# nor the parked pointer ever is, shows weston.ini's background.
background_drawn() {
  capture "$work/shot.png" && [ "$(convert "$work/shot.png" -format "#%[hex:p{$parked_x,0}]" info:)" = "$background" ]
}
poll 30 background_drawn || fail "weston's desktop did not show"

# locate SHOT BOX: cuts the window, title bar and borders included, out of
# the output's picture: all that is not the background, the parked
# pointer's corner left out. Sets box_x, box_y, box_w and box_h.
locate() {
  local found
  # A border of background makes every corner the background that -trim
  # (the %@ box) looks for.
  found=$(convert "$1" -fill "$background" -draw "rectangle $((parked_x - 23)),$((parked_y - 23)) $parked_x,$parked_y" \
            -bordercolor "$background" -border 1 -format '%@' info: 2>/dev/null) || return 1
  [[ $found =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  box_w=${BASH_REMATCH[1]} box_h=${BASH_REMATCH[2]}
  box_x=$((BASH_REMATCH[3] - 1)) box_y=$((BASH_REMATCH[4] - 1))
  [ "$box_w" -gt 0 ] && convert "$1" -crop "${box_w}x${box_h}+${box_x}+${box_y}" +repage "$2"
}
# steady_window: the window in $work/box.png once two pictures in a row
# agree, so that a window still painting is not caught half done.
steady_window() {
  capture "$work/shot.png" && capture "$work/again.png" || return 1
  [ "$(compare -metric AE "$work/shot.png" "$work/again.png" null: 2>&1)" = 0 ] || return 1
  locate "$work/shot.png" "$work/box.png"
}

# Where the window's own contents sit inside the title bar and borders
# that Qt draws around them: found by the first picture that matches.
content_x=
content_y=
# as_under_x11 NAME: the window's contents, cut out of $work/box.png into
# OUTDIR/NAME.png, against scripts/screenshots' NAME.png; the verdict, with
# the Qt 6 look's tolerance, is in $work/NAME.verdict. True only when no
# pixel differs, so that a poll waits for the last key's effect (a key
# shows its pressed look for a moment) and judges the last picture. The
# X11 picture is first looked for wherever the decoration puts it.
as_under_x11() {
  local ref="$out/x11/$1.png" found at differing
  steady_window || return 1
  at="$content_x,$content_y"
  if [ -z "$content_x" ]; then
    found=$(compare -metric AE -fuzz 20% -dissimilarity-threshold 1 -subimage-search \
              "$work/box.png" "$ref" null: 2>&1)
    [[ $found =~ @\ ([0-9]+),([0-9]+)$ ]] || return 1
    at="${BASH_REMATCH[1]},${BASH_REMATCH[2]}"
  fi
  convert "$work/box.png" -crop "${ref_w}x${ref_h}+${at%,*}+${at#*,}" +repage "$out/$1.png" || return 1
  # compare exits 1 when the pictures differ at all; the count is on stderr.
  differing=$(compare -fuzz 20% -metric AE "$out/$1.png" "$ref" "$out/diff-$1.png" 2>&1 >/dev/null || true)
  awk -v d="$differing" -v t=$((ref_w * ref_h)) -v l="$limit" -v n="$1" 'BEGIN {
      p = 100 * d / t; printf "%s: %d of %d pixels differ from X11: %.2f%% %s\n", n, d, t, p, (p <= l ? "ok" : "over") }' \
    >"$work/$1.verdict"
  grep -q ' ok$' "$work/$1.verdict" && content_x=${at%,*} content_y=${at#*,}
  [ "$differing" = 0 ]
}
# looks NAME: prints how NAME's picture compared, and gives check its last
# word, "ok" or "over".
looks() {
  local verdict
  verdict=$(cat "$work/$1.verdict" 2>/dev/null || echo "$1: no picture of the window")
  echo "$verdict" >&2
  echo "${verdict##* }"
}

# expect NAME ACTUAL EXPECTED: check, and a failed check keeps the screen
# as it was then, in OUTDIR/failed-N.png.
expect() {
  local before=$failures
  check "$@"
  [ "$failures" -eq "$before" ] || capture "$out/failed-$failures.png" || true
}

# clipboard: the clipboard's text, through wl-paste. That takes the
# activation away (see activate), so it waits, at most five seconds, until
# the running program has seen it change: activate would otherwise judge by
# a state about to end, and the keys after it could be lost.
clipboard() {
  local before
  before=$(focus_changes)
  timeout 10 wl-paste --no-newline 2>/dev/null || true
  running && poll 5 focus_changed_since "$before" || true
}
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
# offer TEXT: another program owns the clipboard with TEXT until someone
# else takes it.
offer() {
  printf '%s' "$1" | wl-copy --foreground &
  track $!
  poll 10 clipboard_is "$(printf '%s' "$1")"
}

# Keys are typed only into the active window. wl-copy and wl-paste take
# the keyboard focus for a moment (weston offers no other way to set or
# read the selection); weston hands it back, but not always the active
# state with it, and Qt acts on the active state, which can also come a
# moment after the keyboard. Keys typed meanwhile reach the focused widget
# as plain keys, not the window's shortcuts (the tape searches its rows
# for them).
# window_active: Qt draws the window's title black while it is active,
# grey otherwise.
window_active() {
  local title=$((box_h - ref_h - (box_w - ref_w) / 2))
  steady_window && [ "$(convert "$work/box.png" -crop "$((box_w / 3))x$((title - 6))+$((box_w / 3))+3" \
                         -colorspace Gray -format '%[fx:minima < 0.1]' info:)" = 1 ]
}
# Qt's Wayland plug-in (5.15 and 6.4) has been seen, on a slow machine, to
# go on drawing the title as active after activation went away and back
# (the clipboard read) while the application was left with no active window:
# every key then reaches no widget and no shortcut, until activation
# changes again, as a user's click on another window and back mends it.
# qt_active: the application takes the window for its active one, as the
# agent writes it to HOME/active.
qt_active() { [ "$(active_state)" = yes ]; }
active_state() { local state _; read -r state _ 2>/dev/null <"$program_home/active"; echo "$state"; }
# focus_changes: how many times the program's focus window has changed.
focus_changes() { local _ changes; read -r _ changes 2>/dev/null <"$program_home/active"; echo "${changes:-0}"; }
focus_changed_since() { [ "$(focus_changes)" -gt "$1" ]; }
active_for_both() { qt_active && window_active; }
# activate: waits for the window to be active, drawn so and for Qt. Where
# weston does not make it so, a click on its title bar does, as it would
# for a user; where only Qt lost it, reading the clipboard takes the
# activation away and weston gives it back.
activate() {
  local round
  for round in 1 2 3 4; do
    poll 5 active_for_both && return 0
    if window_active; then
      echo "drawn active, but not active for Qt: activation taken away and back (round $round)" >&2
      clipboard >/dev/null
    else
      xdotool mousemove $((box_x + box_w / 6)) $((box_y + 8)) click 1 mousemove "$parked_x" "$parked_y"
    fi
  done
  poll 10 active_for_both || fail "the window does not become active"
}
press() {
  activate
  xdotool key "$@"
}
# take_back_newest: a click on the newest number, where scripts/screenshots'
# scientific.png shows it: it is taken back, which changes nothing shown,
# and the tape has the focus.
take_back_newest() {
  xdotool mousemove $((box_x + content_x + 95)) $((box_y + content_y + 303)) click 1
}
# tape_menu KEY: opens the tape's menu with the Menu key on the newest
# number, and picks KEY's item. weston grants a menu its grab only with the
# serial of the latest key event, a release included, and Qt asks with the
# press's: a Menu key released before the program has made its menu leaves
# it closed (a quick tap on a busy machine does that to a user too). So the
# key is held until weston shows the menu, as a user waits for it;
# weston.ini turns key repeat off for that.
tape_menu() {
  local shown=0
  take_back_newest
  activate
  cp "$work/shot.png" "$work/menuless.png"
  xdotool keydown Menu
  poll 10 menu_shown || shown=1
  xdotool keyup Menu
  [ "$shown" -eq 0 ] && xdotool key "$1"
}
menu_shown() { steady_window && [ "$(compare -metric AE "$work/shot.png" "$work/menuless.png" null: 2>&1)" != 0 ]; }

# window_or_end: the program's window is on the screen, in $work/box.png,
# or the program has ended.
window_or_end() { ! running || { steady_window && [ "$box_w" -ge "$ref_w" ] && [ "$box_h" -ge "$ref_h" ]; }; }
ended() { ! running; }
running() { [ -e "/proc/$program_pid" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$program_pid/status"; }
# start_program HOME LOG [NAME=VALUE...]: the program as a client of weston
# alone, its settings and data under HOME, the agent preloaded to write
# what it shows at the end to HOME/end and whether it takes itself for
# active to HOME/active, and at most five minutes to live;
# returns once its window is on the screen. Sets program_pid and
# program_home.
start_program() {
  local home=$1 log=$2
  shift 2
  mkdir -p "$home"
  program_home=$home
  rm -f "$home/active"
  xdotool mousemove "$parked_x" "$parked_y"
  timeout -k 5 300 env -u DISPLAY QT_QPA_PLATFORM=wayland HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" LD_PRELOAD="$preload" \
    KORVANE_AGENT_END="$home/end" KORVANE_AGENT_ACTIVE="$home/active" "$@" "$program" >"$log" 2>&1 &
  program_pid=$!
  track "$program_pid"
  poll 60 window_or_end || fail "the window did not show"
  if ! running; then
    grep -q 'Could not find the Qt platform plugin "wayland"' "$log" \
      && cannot_run "Qt's Wayland platform plug-in is missing (qtwayland5, qt6-wayland)"
    fail "the program ended before its window showed"
  fi
}
# quit NAME: Ctrl+Q, and the program's exit code. A program still there a
# minute later has the screen kept in OUTDIR/not-ended-NAME.png and is
# ended by SIGTERM (its exit code then tells).
quit() {
  press ctrl+q
  local rc=0
  if ! poll 60 ended; then
    capture "$out/not-ended-${1// /-}.png" || true
    kill -TERM "$program_pid"
  fi
  wait "$program_pid" || rc=$?
  expect "$1: exit code" "$rc" 0
}
# ended_with HOME KEY: what the agent saw as the program ended.
ended_with() { sed -n "s/^$2=//p" "$1/end" 2>/dev/null; }

# The keys of scripts/screenshots, as fast.
standard_keys=(1 2 period 5 asterisk 4 plus 7 KP_Enter)
scientific_keys=(ctrl+s 2 p 1 0 KP_Enter r 3 KP_Enter s 1 slash 3 KP_Enter asterisk 3 KP_Enter)

# A first start: the pictures of scripts/screenshots, typed the same way,
# and then the clipboard.
first="$work/first"
start_program "$first" "$work/first.log"
press --delay 150 "${standard_keys[@]}"
poll 30 as_under_x11 standard || true
expect "the standard view is drawn as under X11" "$(looks standard)" ok
press --delay 150 "${scientific_keys[@]}"
poll 30 as_under_x11 scientific || true
expect "the scientific view is drawn as under X11" "$(looks scientific)" ok
# Where the pictures were not found, Qt's border is taken to be as wide
# below as at the sides.
: "${content_x:=$(((box_w - ref_w) / 2))}" "${content_y:=$((box_h - ref_h - (box_w - ref_w) / 2))}"

press ctrl+c
poll 10 clipboard_is 1 || true
expect "Ctrl+C copies the result for wl-paste" "$(clipboard)" 1
press --delay 150 1 slash 3 KP_Enter ctrl+c
poll 10 clipboard_is 0.3333333333333333 || true
expect "in full precision" "$(clipboard)" 0.3333333333333333

offer ' 2.5e+3
' || fail "wl-copy did not take the clipboard"
press ctrl+v ctrl+c
poll 10 clipboard_is 2.5E3 || true
expect "Ctrl+V takes wl-copy's text as the entry" "$(clipboard)" 2.5E3

# Qt's Wayland platform has no bell to listen for: what the refused paste
# leaves is checked instead.
offer 'seven' || fail "wl-copy did not take the clipboard"
press ctrl+v ctrl+c
poll 10 clipboard_is 2.5E3 || true
expect "a refused paste leaves the entry" "$(clipboard)" 2.5E3
quit "first start"
expect "the display at the end" "$(ended_with "$first" display)" 2.5E3

# The scientific view and the tape of scientific.png, kept through a
# restart: Keep Tape Between Runs in the tape's menu, opened with the Menu
# key.
kept="$work/kept"
start_program "$kept" "$work/kept.log"
press --delay 150 "${standard_keys[@]}" "${scientific_keys[@]}"
poll 30 as_under_x11 scientific || true
tape_menu t || fail "the tape's menu did not show"
copied_tape() { tape=$(clipboard); [[ $tape == $'12.5\t*\t4\n'* ]]; }
poll 10 copied_tape || true
expect "Copy Tape in the tape's menu: the first rows" "$(head -n 5 <<<"$tape")" \
  "$(printf '12.5\t*\t4\n50\t+\t7\n57\n2\t^\t10\n1024\trt\t3')"
expect "and ten of them" "$(wc -l <<<"$tape")" 10
tape_menu k || fail "the tape's menu did not show"
keeps() { [ "$(stored "$kept/config" keepTape)" = true ] && [ -s "$kept/data/Korvane/KorvaneCalc/tape.txt" ]; }
poll 10 keeps || true
expect "Keep Tape Between Runs is checked, the tape written" "$(keeps && echo yes)" yes
quit "keeping the tape"
expect "the scientific view is stored" "$(stored "$kept/config" mode)" 2
kept_cells=$(ended_with "$kept" tape)

rm -f "$work"/scientific.verdict
start_program "$kept" "$work/restarted.log" KORVANE_AGENT="dump:after" KORVANE_AGENT_REPORT="$kept/seen"
poll 30 as_under_x11 scientific || true
expect "the next start shows the window as it was left" "$(looks scientific)" ok
seen() { sed -n "s/^$1=//p" "$kept/seen" 2>/dev/null; }
reported() { [ -n "$(seen after.newestRowShown)" ]; }
poll 10 reported || true
expect "the scientific keys" "$(seen scientificKeypad)" shown
expect "and not the standard ones" "$(seen standardKeypad)" hidden
expect "every cell of the tape" "$(seen after.table)" "$kept_cells"
expect "scrolled to its newest row" "$(seen after.newestRowShown)" yes
expect "with no message" "$(seen shownBox)" ""
tape_menu t || fail "the tape's menu did not show"
poll 10 clipboard_is "$tape" || true
expect "every number in full precision" "$(clipboard)" "$tape"
quit "restarted"

[ "$failures" -eq 0 ] || logs
finish_checks "wayland weston"
