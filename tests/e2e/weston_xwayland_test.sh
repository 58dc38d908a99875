#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the game in a Wayland session under weston, opened as it opens there by default,
# through XWayland, played with keys that go through weston as a player's do. weston's X window manager leaves the keyboard on no window for a second or two
# whenever a window closes: the game begun after the countdown runs all the same, and the
# keyboard comes back to the board without a click after the help window and GAME OVER, so that
# Ctrl+N plays again. A game begun while another program has the keyboard waits for the player,
# and the other program's end gives the keyboard back to the board.
#   weston_xwayland_test.sh GAME SCREENSHOT_DIR
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=weston_session.sh
source "$(dirname "$0")/weston_session.sh"
# shellcheck source=board_screen.sh
source "$(dirname "$0")/board_screen.sh"

weston_start
# The screen the player sees is weston's window on the test's X server.
look() { on_screen import -window root "$shots/now.png"; }
key() { on_screen xdotool key "$@"; }
keyboard_with() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# The game as a Wayland desktop starts it: no platform named.
x_start game env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland "$game"
game_pid=$x_started_pid
wait_for "the board window" 20 board_shown
board=$(visible_window 'Jeu du Serpent')
window_area "$board"
left=$X top=$Y board_height=$HEIGHT
wait_for "the board holding the keyboard as it opens" 10 keyboard_with "$board"

# The help window, closed with Enter (its OK button): the keyboard comes back to the board.
key F1
wait_for "the help window" 5 help_shown
help_has_keyboard() { keyboard_with "$(visible_window Aide)"; }
wait_for "the help window holding the keyboard" 5 help_has_keyboard
key Return
wait_for "the help window closing on Enter" 5 help_gone
wait_for "the board holding the keyboard after the help" 10 keyboard_with "$board"

# Plays a game begun with Ctrl+N: the countdown, then the snake on its way, not paused.
play() {
  key ctrl+n
  wait_for "the countdown ($1)" 5 countdown_shown
  wait_for "the countdown closing ($1)" 8 countdown_gone
  wait_for "the board after the countdown ($1)" 8 grid_shown
  local start
  start=$(head_column)
  [ "$start" -ge 3 ] || fail "$1: no snake on row 4"
  wait_for "the snake moving ($1)" 5 moved_on "$start"
  cp "$shots/now.png" "$shots/$1-moving.png"
  pause_in_view && fail "$1: the game paused after the countdown"
  return 0
}

play 01-first-game
wait_for "GAME OVER" 10 game_over_shown
wait_for "the game-over window closing" 6 game_over_gone
wait_for "the board holding the keyboard after GAME OVER" 10 keyboard_with "$board"
look
cp "$shots/now.png" "$shots/02-after-game-over.png"

# The second game: the player starts another program during its countdown, and weston
# gives that program's window the keyboard. The game begins paused, the snake standing still, and
# the board does not take the keyboard back. The window opens above or below the board (weston
# puts the board where it likes), so that it hides neither the grid nor the Pause
# label.
key ctrl+n
wait_for "the countdown (second game)" 5 countdown_shown
read -r _ screen_height < <(xdotool getdisplaygeometry)
if [ $((screen_height - top - board_height)) -ge 120 ]; then at_y=$((screen_height - 100)); else at_y=40; fi
x_start other xmessage -geometry "+0+$at_y" "Une autre application"
other_pid=$x_started_pid
other_shown() { [ -n "$(visible_window xmessage)" ]; }
other_gone() { ! other_shown; }
wait_for "the other program's window" 10 other_shown
other=$(visible_window xmessage)
wait_for "the other program holding the keyboard" 5 keyboard_with "$other"
wait_for "the countdown closing (second game)" 8 countdown_gone
wait_for "the board after the countdown (second game)" 8 grid_shown
wait_for "the Pause label" 5 pause_shown
cp "$shots/now.png" "$shots/03-begun-paused-away.png"
# weston can go on showing the countdown's last frame over the grid for a moment after X has
# unmapped it, hiding the frog's cell: the board is read once two pictures in a row agree. (A
# running snake would move on all the same, and the check after the blink would see it.)
settled() {
  local before
  before=$(cells)
  look
  paused_cells=$(cells)
  [ "$paused_cells" = "$before" ]
}
wait_for "the board standing still in two pictures in a row" 5 settled
wait_for "the Pause label blinking off" 3 pause_hidden
[ "$(cells)" = "$paused_cells" ] || fail "the snake moved on while another program had the keyboard"
keyboard_with "$other" || fail "a window of the game took the keyboard from the other program"

# The other program ends: weston hands the keyboard back to the board, the game waits
# for P, and P plays it on. Ctrl+Q ends the program with status 0.
kill -TERM "$other_pid"
wait_for "the other program's window closing" 5 other_gone
wait_for "the board holding the keyboard after the other program" 10 keyboard_with "$board"
wait_for "the Pause label blinking on" 3 pause_shown
[ "$(cells)" = "$paused_cells" ] || fail "the game went on without P"
start=$(head_column)
key p
wait_for "the snake moving on after P (second game)" 5 moved_on "$start"
cp "$shots/now.png" "$shots/04-second-game-moving.png"
key ctrl+q
wait_exit "on Ctrl+Q"
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$logs/game.log")"
echo "Under weston's XWayland the game played twice from Ctrl+N and paused only for another program; screenshots in $shots"
