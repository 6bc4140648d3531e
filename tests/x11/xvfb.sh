# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the X11 and AT-SPI tests, the screenshot script and the
# benchmarks: starts a private Xvfb on a free display and the program on it,
# and ends every process started through `track` when the calling script
# exits.

tracked_pids=()
track() { tracked_pids+=("$1"); }

stop_tracked() {
  local pid
  for pid in "${tracked_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${tracked_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
}

# start_xvfb WORKDIR [XVFB-ARGUMENTS...]: Xvfb writes its display number
# into a pipe once it accepts clients, so reading the pipe is the wait. Its
# messages go to WORKDIR/xvfb.log.
start_xvfb() {
  local fifo="$1/displayfd" log="$1/xvfb.log"
  shift
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x900x24 -dpi 96 -nolisten tcp "$@" 3>"$fifo" >"$log" 2>&1 &
  track $!
  local number
  if ! read -r -t 30 number <"$fifo"; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
  # On a Wayland desktop Qt would open the program there, not on this server.
  unset WAYLAND_DISPLAY WAYLAND_SOCKET
  export QT_QPA_PLATFORM=xcb
}

# start_calc [--within SECONDS] COMMAND...: starts the program (COMMAND,
# such as `env NAME=VALUE... PROGRAM`, so that the variables reach the
# program alone), tracks it, waits until its main window is mapped, at most
# SECONDS if given, and gives that window the focus. Sets calc_pid and
# calc_window. The window is found by its title, calc_title (a pattern; the
# English one unless set).
start_calc() {
  local within=()
  if [ "$1" = --within ]; then
    within=(timeout "$2")
    shift 2
  fi
  "$@" &
  calc_pid=$!
  track "$calc_pid"
  calc_window=$("${within[@]}" xdotool search --sync --onlyvisible --pid "$calc_pid" \
                --name "${calc_title:-^Korvane Calculator\$}" | head -n 1) || true
  if [ -z "$calc_window" ]; then
    echo "the window did not show" >&2
    return 1
  fi
  xdotool windowfocus --sync "$calc_window"
}
