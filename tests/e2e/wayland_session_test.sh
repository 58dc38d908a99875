#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the program in a Wayland session that has XWayland, on an X server of its own
# standing in for XWayland. With no platform named, the game opens on X, where its windows can
# be placed, and never tries Wayland; with QT_QPA_PLATFORM=wayland (or -platform wayland) the
# user's word stands, and here, where no compositor answers, the program says so in one line
# and ends with status 1.
#   wayland_session_test.sh GAME LOG_DIR
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# What a Wayland desktop announces to the programs it starts.
wayland_session=(env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-serpent)

x_start on-x "${wayland_session[@]}" "$game"
game_pid=$x_started_pid
wait_for "the board window on X" 20 board_shown
kill -TERM "$game_pid"
wait_exit "on SIGTERM"
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$logs/on-x.log")"
if grep -qi 'wayland' "$logs/on-x.log"; then
  fail "the program tried Wayland before X:
$(cat "$logs/on-x.log")"
fi

# The X display named on the command line counts as DISPLAY does, with DISPLAY unset.
x_start by-display-option env -u DISPLAY "${wayland_session[@]}" "$game" -display "$DISPLAY"
game_pid=$x_started_pid
wait_for "the board window on the display named by -display" 20 board_shown
kill -TERM "$game_pid"
wait_exit "on SIGTERM (-display)"
[ "$status" -eq 0 ] || fail "with -display, the program ended with status $status: $(cat "$logs/by-display-option.log")"

# Runs COMMAND... in the session, which asks for native Wayland.
wayland_asked() {
  local name=$1
  shift
  x_start "$name" "${wayland_session[@]}" "$@"
  game_pid=$x_started_pid
  wait_exit "without a compositor ($name)"
  [ "$status" -eq 1 ] || fail "$name: status $status, not 1: $(cat "$logs/$name.log")"
  [ "$(wc -l <"$logs/$name.log")" -eq 1 ] && grep -q '^jeu-du-serpent : .*« wayland »' "$logs/$name.log" ||
    fail "$name: not the game's one line: $(cat "$logs/$name.log")"
  [ -z "$(visible_window 'Jeu du Serpent')" ] || fail "$name: a window opened on X"
}
wayland_asked wayland-by-variable QT_QPA_PLATFORM=wayland "$game"
wayland_asked wayland-by-option "$game" -platform wayland
echo "In a Wayland session the game opened on X, and Wayland when asked for; the logs are in $logs"
