#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under a private X server, with its own D-Bus session bus,
# accessibility bus and AT-SPI registry, and Qt's accessibility bridge on;
# atspi_check.py then reads and drives it as a screen reader does. Every
# process started here is ended here.
#   atspi_session.sh PROGRAM
# Exit: 0 passed, 1 failed, 77 skipped (a tool is missing; under CI=true
# a missing tool fails: support/cannot_run.sh).
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
py=/usr/bin/python3 # Debian's, where pyatspi lives

for tool in Xvfb xdotool xprop dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher \
            /usr/libexec/at-spi2-registryd "$py"; do
  command -v "$tool" >/dev/null \
    || exec "$here/../support/cannot_run.sh" \
            "$tool is missing (apt-get install xvfb xdotool x11-utils dbus at-spi2-core python3)"
done
"$py" -c 'import pyatspi' 2>/dev/null \
  || exec "$here/../support/cannot_run.sh" "pyatspi is missing (apt-get install python3-pyatspi)"

work=$(mktemp -d)
. "$here/../x11/xvfb.sh"
. "$here/../x11/checks.sh"
# Processes that the buses started on their own carry the session's
# private runtime folder in their environment.
session_pids() {
  grep -l -s -a "XDG_RUNTIME_DIR=$work/run" /proc/[0-9]*/environ | cut -d/ -f3 | grep -vx "$$"
}
cleanup() {
  local p
  for p in $(session_pids); do kill "$p" 2>/dev/null; done
  stop_tracked
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1" >&2
  for f in "$work"/*.log; do
    [ -s "$f" ] && { echo "--- $(basename "$f")" >&2; tail -n 20 "$f" >&2; }
  done
  exit 1
}

mkdir -p "$work/run" "$work/home" && chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
export GSETTINGS_BACKEND=memory
unset NO_AT_BRIDGE SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# -noreset keeps the root window's AT_SPI_BUS property when a client leaves.
start_xvfb "$work" -noreset || fail "Xvfb did not start"

dbus-daemon --session --fork --print-address=3 --print-pid=4 \
  3>"$work/bus.address" 4>"$work/bus.pid" 2>"$work/dbus.log" || fail "dbus-daemon did not start"
track "$(cat "$work/bus.pid")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
track $!
a11y_address() {
  a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
         org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') && [ -n "$a11y" ]
}
poll 10 a11y_address || fail "the accessibility bus did not start"
# Qt 5 reads the bus address from the root window before it asks the session bus.
xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:' \
  || xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$a11y" || fail "cannot set AT_SPI_BUS"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null || fail "cannot switch accessibility on"

/usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
track $!
registry_up() {
  dbus-send --bus="$a11y" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null | grep -q true
}
poll 10 registry_up || fail "the AT-SPI registry did not start"

# The program's output, and what went wrong while its window was awaited,
# go to program.log.
start_calc --within 30 env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" \
  >"$work/program.log" 2>&1 || fail "the window did not show or took no focus"

"$py" "$here/atspi_check.py" "$calc_pid"
checked=$?
# The checker ends the program through its menu; its exit code counts too
# (under the sanitizers, a leak or an error makes it non-zero).
rc=0
if poll 20 bash -c "! kill -0 $calc_pid 2>/dev/null"; then
  wait "$calc_pid"; rc=$?
else
  rc=124
fi
if [ "$rc" -ne 0 ]; then
  echo "FAIL: the program ended with exit code $rc" >&2
  cat "$work/program.log" >&2
  exit 1
fi
[ "$checked" -eq 0 ] || { tail -n 20 "$work/program.log" >&2; exit 1; }
