#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end, under a window manager that keeps windows' states (X_WINDOW_MANAGER): the frameless
# countdown and GAME OVER windows stand in no task bar and no pager (_NET_WM_STATE_SKIP_TASKBAR and
# _NET_WM_STATE_SKIP_PAGER, read from the X server while each is up); the board stands in both.
#   task_bar_test.sh GAME LOG_DIR
set -euo pipefail
# x_session.sh starts $game and sets $board.
# shellcheck disable=SC2034,SC2154

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

states() { xprop -id "$1" _NET_WM_STATE 2>/dev/null || true; }
expect_kept_out() {
  local name=$1 window=$2 said
  said=$(states "$window")
  [[ $said == *_NET_WM_STATE_SKIP_TASKBAR* && $said == *_NET_WM_STATE_SKIP_PAGER* ]] ||
    fail "$name: not kept out of task bars and pagers ($said)"
}

start_game board
said=$(states "$board")
[[ $said != *_NET_WM_STATE_SKIP_TASKBAR* && $said != *_NET_WM_STATE_SKIP_PAGER* ]] ||
  fail "the board is kept out of the task bar ($said)"

menu Down Return
wait_for "the countdown" 5 countdown_shown
expect_kept_out countdown "$(visible_role frmDepart)"
wait_for "the countdown closing" 6 countdown_gone
# The game the countdown started runs into the wall.
wait_for "the game-over window" 20 game_over_shown
expect_kept_out "GAME OVER" "$(visible_role frmGameOver)"
wait_for "the game-over window closing" 6 game_over_gone

xdotool windowfocus "$board" key Escape
wait_exit "Esc"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "The countdown and GAME OVER stand in no task bar and no pager; the board does."
