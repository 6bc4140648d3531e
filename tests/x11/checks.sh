# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the X11 and AT-SPI tests: counts checks and reports them at the
# end, waits for what the program does in its own time, and reads what it
# stored.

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

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds, for at
# most SECONDS, timed in microseconds (bash's SECONDS counts whole seconds).
poll() {
  local end=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
  shift
  until "$@"; do
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# stored CONFIG KEY: the value the program stored under KEY in its settings
# file, with XDG_CONFIG_HOME=CONFIG.
stored() { sed -n "s/^$2=//p" "$1/Korvane/KorvaneCalc.conf"; }
