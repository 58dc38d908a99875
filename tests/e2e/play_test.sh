#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the real program on an X server of its own (Xvfb), played with real X mouse and
# key events: the menu, the countdown, the snake moving, a turn, the wall, "GAME OVER", Esc.
# What the screen shows is read from screenshots, kept in the folder given.
#   play_test.sh GAME SCREENSHOT_DIR
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# shellcheck source=board_screen.sh
source "$(dirname "$0")/board_screen.sh"

start_game game
# A window manager may fade the window in (mutter): the board shows as it opens once it is opaque.
board_grey() { look && [ "$(pixel $((left + 300)) $((top + 300)))" = "F0F0F0" ]; }
wait_for "the board open, empty and grey" 5 board_grey
cp "$shots/now.png" "$shots/01-start.png"

# "Fichier", then its first entry, "Nouvelle partie".
menu Down Return
wait_for "the countdown" 5 countdown_shown
countdown_digit() { look; shows_red "$(visible_role frmDepart)"; }
wait_for "a red digit in the countdown" 3 countdown_digit
cp "$shots/now.png" "$shots/02-countdown.png"
# A window manager may move the board once it is up, as weston's X one does a moment after it
# maps it: the grid is looked for where the board is.
xdotool windowmove "$board" $((left + 40)) $((top + 30))

wait_for "the board after the countdown" 8 grid_shown
look
first=$(head_column)
[ "$first" -ge 3 ] || fail "no snake on row 4"
wait_for "the snake moving right" 5 moved_on "$first"
cp "$shots/now.png" "$shots/03-moving.png"

# Down: the snake turns and leaves row 4. The screen runs a tick or two behind the key, so the
# turn shows within a few columns of where the head was seen.
column=$(head_column)
xdotool key Down
turned() {
  look
  cells | awk -v from="$column" 'NR == 7 { exit !(substr($0, from + 1, 4) ~ /#/) }'
}
wait_for "the turn down" 5 turned
cp "$shots/now.png" "$shots/04-turned.png"
eval "$(xdotool getwindowgeometry --shell "$board")"
convert "$shots/now.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shots/board-in-play.png"

# Down to the wall: "GAME OVER", and the grid gone behind it.
wait_for "the game-over window" 10 game_over_shown
game_over_text() { look; shows_red "$(visible_role frmGameOver)"; }
wait_for "red text in the game-over window" 2 game_over_text
cp "$shots/now.png" "$shots/05-game-over.png"
wait_for "the game-over window closing" 6 game_over_gone
look
cp "$shots/now.png" "$shots/06-over.png"
[ "$(pixel "$cell_left" "$cell_top")" != "0078D7" ] || fail "the grid still shows after the game"

# Esc ends the program, with status 0: the board has the keys again once the window is gone.
xdotool key Escape
wait_exit "on Esc"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "The game played from the menu to the wall and ended on Esc; screenshots in $shots"
