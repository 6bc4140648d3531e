# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the X11 test and the screenshot script: starts a private Xvfb on
# a free display and ends it, and every program started through `track`,
# when the calling script exits.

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

# start_xvfb WORKDIR: Xvfb writes its display number into a pipe once it
# accepts clients, so reading the pipe is the wait.
start_xvfb() {
  local fifo="$1/displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x900x24 -dpi 96 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  track $!
  local number
  if ! read -r -t 30 number <"$fifo"; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

# calc_window: waits until the main window is mapped and prints its id.
calc_window() {
  xdotool search --sync --onlyvisible --name '^Korvane Calculator$' | head -n 1
}
