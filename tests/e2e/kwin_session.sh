# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# KDE Plasma's Wayland session for the end-to-end tests, sourced after x_session.sh: KWin on the
# test's X server (its x11 back end draws the whole desktop in one window there), with its
# XWayland, which KWin manages as Plasma's X11 windows are managed. The test's X server stays
# what the player sees and touches: screenshots are taken of it, and keys sent to it go through
# KWin to the window KWin gave the keyboard. The programs under test run on KWin's XWayland
# (DISPLAY).
#
#   kwin_start      starts KWin and its XWayland; sets $screen_display (the test's X server),
#                   exports DISPLAY (XWayland's) and WAYLAND_DISPLAY
#   on_screen CMD   runs CMD on the test's X server: xdotool's keys, import
#
# Debian installs kwin_wayland with a file capability (cap_sys_resource, to raise its scheduling
# limits). Where that capability is outside the bounding set, as in a container, the kernel
# refuses to run the program at all, for any user ("Operation not permitted"), so another user
# would not help. A copy of the program carries no file capability (cp copies no extended
# attributes), and KWin needs none of it nested in a test: the copy runs. It keeps its name, for
# KWin's own Qt platform plugin loads only into a program called kwin_wayland.

kwin_start() {
  command -v kwin_wayland >/dev/null || fail "kwin_wayland is missing (make deps)"
  command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (make deps)"
  screen_display=$DISPLAY
  local width height
  IFS=x read -r width height _ <<<"${X_SCREEN:-1280x1024x24}"
  # A runtime folder of KWin's own, short enough for its sockets' paths wherever the test runs,
  # with the copy of the program, and its settings and cache apart from the user's.
  kwin_runtime=$(mktemp -d /tmp/serpent-kwin.XXXXXX)
  trap 'kwin_stop; cleanup; rm -rf "$kwin_runtime"' EXIT
  mkdir -p "$kwin_runtime/bin" "$kwin_runtime/config" "$kwin_runtime/cache"
  cp /usr/bin/kwin_wayland "$kwin_runtime/bin/kwin_wayland"
  # KWin starts this once its XWayland listens, with that display in DISPLAY.
  cat >"$kwin_runtime/bin/tell-display" <<EOF
#!/bin/sh
echo "\$DISPLAY" >"$kwin_runtime/xwayland-display"
EOF
  chmod +x "$kwin_runtime/bin/tell-display"
  export XDG_RUNTIME_DIR=$kwin_runtime WAYLAND_DISPLAY=kwin-0
  # In a process group of its own, so that the session bus ends with it.
  x_start kwin env XDG_CONFIG_HOME="$kwin_runtime/config" XDG_CACHE_HOME="$kwin_runtime/cache" setsid dbus-run-session \
    "$kwin_runtime/bin/kwin_wayland" --x11-display "$screen_display" --width "$width" --height "$height" \
    --socket "$WAYLAND_DISPLAY" --xwayland --no-lockscreen "$kwin_runtime/bin/tell-display"
  kwin_pid=$x_started_pid
  xwayland_named() {
    kill -0 "$kwin_pid" 2>/dev/null || fail "KWin ended: $(cat "$logs/kwin.log")"
    [ -s "$kwin_runtime/xwayland-display" ]
  }
  wait_for "KWin's XWayland" 30 xwayland_named
  export DISPLAY
  DISPLAY=$(cat "$kwin_runtime/xwayland-display")
  xwayland_managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for "KWin managing XWayland's windows" 20 xwayland_managed
}

# KWin and its session bus with a TERM, so that it ends its XWayland and takes that display's
# lock file away.
kwin_stop() {
  [ -n "${kwin_pid:-}" ] || return 0
  kill -TERM -- "-$kwin_pid" 2>/dev/null || kill -TERM "$kwin_pid" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$kwin_pid" 2>/dev/null || break
    sleep 0.05
  done
  kwin_pid=""
}

on_screen() { DISPLAY=$screen_display "$@"; }
