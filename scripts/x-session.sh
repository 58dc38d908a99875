# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# An X session of a script's own, sourced by the end-to-end tests and the benchmarks: an Xvfb on
# the first free display, a window manager when asked for, and the programs started on it, all
# ended by x_session_stop (which the sourcing script calls from its exit trap).
#
#   x_session_start LOG_DIR                   starts the server; exports DISPLAY, XDG_RUNTIME_DIR
#                                             and XDG_DATA_HOME
#   x_start NAME COMMAND...                   starts COMMAND in the background, output in
#                                             LOG_DIR/NAME.log; its pid in $x_started_pid
#   x_session_stop                            ends everything started here
#
# Settings, from the environment:
#   X_SCREEN          the screen's geometry and depth (1280x1024x24)
#   X_DPI             the desktop's dots per inch: the server's, and Xft.dpi, which toolkits scale
#                     by (the defaults when unset)
#   X_WINDOW_MANAGER  a window manager to run on the server, with its arguments (openbox, twm,
#                     "dbus-run-session mutter --x11", "dbus-run-session xfwm4"), none when unset
#   X_DISPLAY         the display to use, instead of the first free one
#   X_DATA_HOME       the programs' XDG_DATA_HOME (LOG_DIR/data): where the best scores are kept

x_session_pids=()
x_session_window_manager_pid=""
x_session_server_pid=""
x_session_log_dir=""

x_session_fail() {
  echo "x-session: $*" >&2
  exit 1
}

x_session_start() {
  x_session_log_dir=$1
  local display=${X_DISPLAY:-}
  for tool in Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || x_session_fail "$tool is missing (make deps)"
  done
  # -noreset: the server keeps its resources (xrdb's Xft.dpi) when its last client leaves.
  local options=(-screen 0 "${X_SCREEN:-1280x1024x24}" -nolisten tcp -noreset)
  [ -n "${X_DPI:-}" ] && options+=(-dpi "$X_DPI")
  local server number_file=$x_session_log_dir/display-number
  if [ -n "$display" ]; then
    Xvfb "$display" "${options[@]}" >"$x_session_log_dir/xvfb.log" 2>&1 &
    server=$!
  else
    # The server takes the first free display itself and says which: two sessions starting at
    # the same moment never pick the same one.
    : >"$number_file"
    Xvfb -displayfd 3 "${options[@]}" 3>"$number_file" >"$x_session_log_dir/xvfb.log" 2>&1 &
    server=$!
    for _ in $(seq 200); do
      [ -s "$number_file" ] && break
      kill -0 "$server" 2>/dev/null || x_session_fail "Xvfb did not start: $(cat "$x_session_log_dir/xvfb.log")"
      sleep 0.05
    done
    [ -s "$number_file" ] || x_session_fail "Xvfb gave no display number"
    display=":$(head -n 1 "$number_file")"
  fi
  x_session_server_pid=$server
  export DISPLAY=$display
  # The session's own runtime and data folders: nothing of the caller's session (a Wayland socket,
  # say) is seen, and the best scores the programs keep stay in the session.
  export XDG_RUNTIME_DIR=$x_session_log_dir/runtime
  export XDG_DATA_HOME=${X_DATA_HOME:-$x_session_log_dir/data}
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  for _ in $(seq 200); do
    xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || x_session_fail "Xvfb $display did not start: $(cat "$x_session_log_dir/xvfb.log")"
    sleep 0.05
  done
  xdpyinfo >/dev/null 2>&1 || x_session_fail "Xvfb $display did not answer"
  if [ -n "${X_DPI:-}" ]; then
    command -v xrdb >/dev/null || x_session_fail "xrdb is missing (make deps)"
    echo "Xft.dpi: $X_DPI" | xrdb -nocpp -merge
  fi

  if [ -n "${X_WINDOW_MANAGER:-}" ]; then
    local window_manager
    read -ra window_manager <<<"$X_WINDOW_MANAGER"
    command -v "${window_manager[0]}" >/dev/null || x_session_fail "${window_manager[0]} is missing (make deps)"
    # In a process group of its own, so that whatever it starts (a session bus, say) ends with it.
    x_start window-manager setsid "${window_manager[@]}"
    x_session_window_manager_pid=$x_started_pid
    # A window manager marks the root window once it manages the screen: an EWMH one names its
    # check window there, twm (which knows nothing of EWMH) sets its colour property.
    local ready=false
    for _ in $(seq 200); do
      if xprop -root _NET_SUPPORTING_WM_CHECK _MIT_PRIORITY_COLORS 2>/dev/null |
        grep -qE '^_NET_SUPPORTING_WM_CHECK.*window id|^_MIT_PRIORITY_COLORS.*='; then
        ready=true
        break
      fi
      kill -0 "$x_started_pid" 2>/dev/null || x_session_fail "$X_WINDOW_MANAGER did not start"
      sleep 0.05
    done
    $ready || x_session_fail "$X_WINDOW_MANAGER did not take the screen"
  fi
}

x_start() {
  local name=$1
  shift
  "$@" >"$x_session_log_dir/$name.log" 2>&1 &
  x_started_pid=$!
  x_session_pids+=("$x_started_pid")
}

x_session_stop() {
  local pid
  # The programs and the window manager at once; the server with a TERM, so that it takes its
  # lock file and socket away with it and the display is free again.
  if [ -n "$x_session_window_manager_pid" ]; then
    kill -KILL -- "-$x_session_window_manager_pid" 2>/dev/null || true
    x_session_window_manager_pid=""
  fi
  for pid in "${x_session_pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "${x_session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  x_session_pids=()
  if [ -n "$x_session_server_pid" ]; then
    kill -TERM "$x_session_server_pid" 2>/dev/null || true
    wait "$x_session_server_pid" 2>/dev/null || true
    x_session_server_pid=""
  fi
}
