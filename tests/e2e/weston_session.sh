# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A Wayland session for the end-to-end tests, sourced after x_session.sh: weston on the test's
# X server (its x11 back end draws the whole desktop in one window there), with XWayland and its
# X window manager. The test's X server stays what the player sees and touches: screenshots are
# taken of it, and keys and clicks sent to it go through weston to the window weston gave the
# keyboard, as a player's would. The programs under test run on weston's XWayland (DISPLAY) or
# natively (WAYLAND_DISPLAY).
#
#   weston_start    starts weston and its XWayland, and waits until weston answers on Wayland,
#                   XWayland on X and weston's X window manager manages XWayland's screen; sets
#                   $screen_display (the test's X server), exports DISPLAY (XWayland's) and
#                   WAYLAND_DISPLAY
#   on_screen CMD   runs CMD on the test's X server: xdotool's keys, import
#   click_at X Y    clicks there on the screen

weston_start() {
  command -v weston >/dev/null || fail "weston is missing (make deps)"
  command -v Xwayland >/dev/null || fail "Xwayland is missing (make deps)"
  screen_display=$DISPLAY
  local width height
  IFS=x read -r width height _ <<<"${X_SCREEN:-1280x1024x24}"
  # weston's window leaves a strip of the screen free below it, where the pointer can leave it.
  weston_height=$((height - 16))
  # The desktop never blanks or locks while a test runs, and no on-screen keyboard comes up
  # over a text field.
  cat >"$logs/weston.ini" <<'EOF'
[core]
idle-time=0
[input-method]
path=/bin/true
EOF
  # A runtime folder of weston's own, short enough for its socket's path wherever the test runs.
  weston_runtime=$(mktemp -d /tmp/serpent-weston.XXXXXX)
  trap 'weston_stop; cleanup; rm -rf "$weston_runtime"' EXIT
  export XDG_RUNTIME_DIR=$weston_runtime WAYLAND_DISPLAY=wayland-0
  x_start weston weston --config="$logs/weston.ini" --backend=x11-backend.so --use-pixman \
    --width="$width" --height="$weston_height" --socket="$WAYLAND_DISPLAY" --xwayland
  weston_pid=$x_started_pid
  # Each step waits for what weston shows of itself, in the order it comes up; the bounds only
  # bound a failure, and are far above what a loaded machine needs.
  weston_alive() { kill -0 "$weston_pid" 2>/dev/null || fail "weston ended: $(cat "$logs/weston.log")"; }
  # The compositor: its socket answers a Wayland client (weston-info lists what it offers).
  wayland_answering() {
    weston_alive
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && weston-info >/dev/null 2>&1
  }
  wait_for "weston's Wayland socket answering" 60 wayland_answering
  # weston names XWayland's display once it listens there; XWayland itself starts with the first
  # X client, which it answers once it is up.
  xwayland_named() {
    weston_alive
    grep -q 'xserver listening on display' "$logs/weston.log"
  }
  wait_for "weston naming XWayland's display" 60 xwayland_named
  export DISPLAY
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$logs/weston.log" | head -n 1)
  xwayland_answering() {
    weston_alive
    xdpyinfo >/dev/null 2>&1
  }
  wait_for "weston's XWayland answering on $DISPLAY" 60 xwayland_answering
  # Its X window manager, once it manages the screen, names a window of its own on the root
  # window, and that window names itself the same way: a name left by a manager gone would lead
  # to no window.
  check_window() {
    xprop "$@" _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/^_NET_SUPPORTING_WM_CHECK(WINDOW): window id # //p'
  }
  xwayland_managed() {
    weston_alive
    local named
    named=$(check_window -root)
    [ -n "$named" ] && [ "$(check_window -id "$named")" = "$named" ]
  }
  wait_for "weston's X window manager" 60 xwayland_managed
}

# weston with a TERM, so that it ends its XWayland and takes that display's lock file away.
weston_stop() {
  [ -n "${weston_pid:-}" ] || return 0
  kill -TERM "$weston_pid" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
  done
  weston_pid=""
}

on_screen() { DISPLAY=$screen_display "$@"; }

# A click at X Y on the screen. weston's x11 back end follows the pointer's moves relatively,
# from where it last entered weston's window: the pointer leaves the window first and enters it
# again at the spot. It stays there, so that the keys sent next go to weston.
click_at() {
  on_screen xdotool mousemove 0 $((weston_height + 8)) mousemove "$1" "$2" click 1
}
