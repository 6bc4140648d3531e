# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the X11 tests: counts checks and reports them at the end.

failures=0
passed=0
check() { # check NAME ACTUAL EXPECTED
  if [ "$2" = "$3" ]; then
    passed=$((passed + 1))
  else
    echo "FAIL: $1: got '$2', expected '$3'" >&2
    failures=$((failures + 1))
  fi
}

# finish_checks NAME: the tally, and the script's exit status.
finish_checks() {
  echo "$1: $passed passed, $failures failed"
  [ "$failures" -eq 0 ]
}
