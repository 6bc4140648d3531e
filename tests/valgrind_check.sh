#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real program under valgrind's memcheck, offscreen, with the agent
# library typing a calculation and quitting through View > Exit, and fails
# on any definite leak whose allocation stack passes through the program's
# own code. Usage: valgrind_check.sh PROGRAM AGENT SOURCE_DIR
set -euo pipefail
program=$1
agent=$2
sources=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rc=0
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work" HOME="$work" \
LD_PRELOAD="$agent" KORVANE_AGENT='click:1 2 + 3 = 4 * 5 =;menu:&Scientific;click:sin;menu:E&xit' \
KORVANE_AGENT_REPORT="$work/seen.txt" \
  valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --num-callers=50 \
           --log-file="$work/memcheck.log" "$program" || rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: the program ended with $rc under valgrind" >&2; exit 1; }
grep -q '^val=' "$work/Korvane/KorvaneCalc.conf" || { echo "FAIL: no settings written" >&2; exit 1; }

# Loss records are blank-line separated blocks. A leak is the program's own
# when the allocation was made by its code: the frame right below the
# allocator names one of its source files. (main() is below every stack.)
ours=$(find "$sources/app" "$sources/engine" "$sources/window" -name '*.cpp' -printf '%f\n' | paste -sd'|')
own=$(awk -v RS= '/definitely lost/' "$work/memcheck.log" \
      | grep -A1 -E ' at 0x[0-9A-F]+: (operator new|malloc|calloc|realloc)' \
      | grep -E " by 0x[0-9A-F]+: .*\(($ours):[0-9]+\)" || true)
grep -E 'definitely lost:|ERROR SUMMARY' "$work/memcheck.log" | sed 's/^==[0-9]*== //'
if [ -n "$own" ]; then
  echo "FAIL: definite leaks from the program's own code:" >&2
  awk -v RS= '/definitely lost/' "$work/memcheck.log" >&2
  exit 1
fi
echo "valgrind: 1 passed, 0 failed"
