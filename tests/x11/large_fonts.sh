#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Every digit in view with large fonts: the real program under a private
# Xvfb at 96, 144 and 192 dpi (QT_FONT_DPI), with a 16 pt application font
# and at scale factor 2, computes numbers as long as the display line and
# the history's cells show them, and the preloaded agent measures in each
# widget the width of what is drawn against the width of the text in its
# font ("fits"). A window screenshot of each is left in OUTDIR.
#   large_fonts.sh PROGRAM AGENT OUTDIR
set -uo pipefail
program=$1
agent=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null \
    || exec "$here/../support/cannot_run.sh" "$tool is missing (apt-get install xvfb xdotool imagemagick)"
done
work=$(mktemp -d)
. "$here/xvfb.sh"
. "$here/checks.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
mkdir -p "$out"
# Room for the window at scale factor 2.
start_xvfb "$work" -screen 0 1600x1500x24 || exit 1

# The widest numbers: 19 digits and a point, 25 characters with an
# exponent, and cells of 9 digits and of an exponent in every number column.
steps="click:1 2 3 4 5 6 7 8 9 0 / 7 =;menu:&Scientific"
steps+=";click:1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 0 8 1 2 E 3 0 8 \\u00B1 * 7 ="

for setting in "dpi96 QT_FONT_DPI=96" "dpi144 QT_FONT_DPI=144" "dpi192 QT_FONT_DPI=192" \
               "font16 KORVANE_AGENT_FONT_PT=16" "scale2 QT_SCALE_FACTOR=2"; do
  read -r name variable <<<"$setting"
  report="$work/$name.report"
  : >"$report"
  start_calc --within 30 env "$variable" LD_PRELOAD="$agent" KORVANE_AGENT_REPORT="$report" \
    KORVANE_AGENT="$steps;fits;waitfile:$work/$name.shot;close" XDG_CONFIG_HOME="$work/$name.config" \
    "$program" >"$work/$name.log" 2>&1 || { check "$name: the window" "not shown" "shown"; continue; }
  measured() { grep -q '^fitsAll=' "$report"; }
  if poll 30 measured; then
    import -window "$calc_window" "$out/$name.png"
    check "$name: every digit drawn" "$(sed -n 's/^fitsAll=//p' "$report")" yes
    grep '^fit=.* cut' "$report" | sed "s/^/  $name: /" >&2
  else
    check "$name: the measurement" "none" "made"
  fi
  check "$name: steps that found nothing to act on" "$(grep '^unplayed=' "$report")" ""
  : >"$work/$name.shot"
  poll 20 bash -c "! kill -0 $calc_pid 2>/dev/null" || check "$name: the program ended" "still running" "ended"
done
finish_checks large_fonts
