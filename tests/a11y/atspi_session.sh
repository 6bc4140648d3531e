#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under a private X server, with its own D-Bus session bus,
# accessibility bus and AT-SPI registry, and Qt's accessibility bridge on;
# atspi_check.py then reads and drives it as a screen reader does. With
# Orca installed, Orca runs too, speaking through a speech-dispatcher whose
# only voice writes each utterance to a file, and atspi_check.py compares
# what Orca said with what a listener is to hear. Every process started
# here is ended here.
#   atspi_session.sh PROGRAM
# Exit: 0 passed, 1 failed, 77 skipped (a tool is missing; under CI=true
# a missing tool fails: support/cannot_run.sh). KORVANE_NO_ORCA=1 leaves
# Orca out where it is installed.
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
orca=""
if [ -z "${KORVANE_NO_ORCA:-}" ]; then
  if command -v orca >/dev/null && command -v speech-dispatcher >/dev/null \
     && [ -x /usr/lib/speech-dispatcher-modules/sd_generic ]; then
    orca=1
  else
    # What Orca says is half of this test: without it only the objects are checked.
    [ "${CI:-}" = true ] && exec "$here/../support/cannot_run.sh" \
      "Orca or speech-dispatcher is missing (apt-get install orca speech-dispatcher)"
    echo "Orca or speech-dispatcher is missing: what Orca says is not checked"
  fi
fi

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

# Orca, started before the program as on a desktop, with a speech-dispatcher
# whose only output module writes each text it is to speak, one a line, to
# spoken.txt: what a synthesizer would be asked to say, after
# speech-dispatcher's own handling of symbols.
spoken=""
if [ -n "$orca" ]; then
  spoken="$work/spoken.txt"
  : >"$spoken"
  speechd="$XDG_CONFIG_HOME/speech-dispatcher"
  mkdir -p "$speechd/modules"
  {
    echo 'LogLevel 2'
    # The module writes instead of sounding, but the audio is opened all the same.
    echo 'AudioOutputMethod "libao"'
    echo 'SymbolsPreproc "char"'
    for dic in gender-neutral font-variants symbols orca orca-chars; do
      echo "SymbolsPreprocFile \"$dic.dic\""
    done
    echo 'AddModule "tofile" "sd_generic" "tofile.conf"'
    echo 'DefaultModule tofile'
    echo 'DefaultLanguage "en"'
  } >"$speechd/speechd.conf"
  {
    # sd_generic puts the text in place of $DATA, its single quotes escaped.
    echo "GenericExecuteSynth \"printf '%s\\\\n' \\'\$DATA\\' >> $spoken\""
    echo 'GenericCmdDependency "printf"'
    echo 'AddVoice "en" "MALE1" "en"'
    echo 'GenericLanguage "en" "en" "UTF-8"'
  } >"$speechd/modules/tofile.conf"
  speech-dispatcher --spawn --timeout 0 >"$work/speechd.log" 2>&1 || fail "speech-dispatcher did not start"
  # /usr/bin/orca refuses to start while any other Orca of this user runs,
  # also one in another session; this session's Orca is started without
  # that check.
  "$py" -c 'import sys
from orca import orca
settings = orca.getSettingsManager()
settings.activate(None, {})
sys.path.insert(0, settings.getPrefsDir())
sys.exit(orca.main())' >"$work/orca.log" 2>&1 &
  track $!
  orca_on() { grep -q 'Screen reader on' "$spoken"; }
  poll 30 orca_on || fail "Orca did not start speaking"
fi

# The program's output, and what went wrong while its window was awaited,
# go to program.log.
start_calc --within 30 env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" \
  >"$work/program.log" 2>&1 || fail "the window did not show or took no focus"

KORVANE_SPOKEN="$spoken" "$py" "$here/atspi_check.py" "$calc_pid"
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
