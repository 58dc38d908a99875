#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the game in KDE Plasma's Wayland session, under KWin, through its XWayland, as it
# opens there by default, played with keys that go through KWin as a player's do. The board
# stands centred by the frame KWin draws, which KWin tells only once the window is mapped; the
# countdown is centred and GAME OVER at its place. Two games run from Ctrl+N, the keyboard back
# with the board after the countdown and after GAME OVER; another program taking the keyboard
# pauses the second, which P then plays on.
#   kwin_xwayland_test.sh GAME SCREENSHOT_DIR
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

export X_SCREEN=${X_SCREEN:-1920x1080x24}
# KWin is the window manager: the test's X server shows its window alone, unframed.
unset X_WINDOW_MANAGER
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=kwin_session.sh
source "$(dirname "$0")/kwin_session.sh"
# shellcheck source=board_screen.sh
source "$(dirname "$0")/board_screen.sh"

kwin_start
# The screen the player sees is KWin's window on the test's X server.
look() { on_screen import -window root "$shots/now.png"; }
key() { on_screen xdotool key "$@"; }
keyboard_with() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
read -r screen_width screen_height < <(xdotool getdisplaygeometry)

figures="$shots/figures.txt"
: >"$figures"
# Waits until the window's frame (the window grown by the frame KWin says it drew) stands with
# its corner at LEFT TOP; notes the figures.
frame_at() { read -r x y _ <<<"$(window_frame "$1")"; [ "$x" -eq "$2" ] && [ "$y" -eq "$3" ]; }
expect_frame_at() {
  local name=$1 window=$2 left=$3 top=$4
  wait_for "the $name's frame at $left, $top (it is at $(window_frame "$window"))" 5 frame_at "$window" "$left" "$top"
  echo "$name: frame $(window_frame "$window" | awk '{ print $3 "x" $4 " at " $1 ", " $2 }'); expected at $left, $top" >>"$figures"
}

# The game as a Wayland desktop starts it: no platform named.
x_start game env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland "$game"
game_pid=$x_started_pid
wait_for "the board window" 20 board_shown
board=$(visible_window 'Jeu du Serpent')
wait_for "the board in KWin's frame" 10 framed "$board"
read -r _ _ frame_width frame_height <<<"$(window_frame "$board")"
[ "$frame_height" -gt 702 ] || fail "KWin drew no title bar around the board: its frame is ${frame_width}x$frame_height"
expect_frame_at board "$board" $(((screen_width - frame_width) / 2)) $(((screen_height - frame_height) / 2))
window_area "$board"
left=$X top=$Y
wait_for "the board holding the keyboard as it opens" 10 keyboard_with "$board"
look
cp "$shots/now.png" "$shots/01-board.png"

# Plays a game begun with Ctrl+N: the countdown centred, then the snake on its way, not paused,
# and the keyboard with the board.
play() {
  key ctrl+n
  wait_for "the countdown ($1)" 5 countdown_shown
  expect_frame_at "countdown ($1)" "$(visible_role frmDepart)" $(((screen_width - 200) / 2)) $(((screen_height - 90) / 2))
  wait_for "the countdown closing ($1)" 8 countdown_gone
  wait_for "the board after the countdown ($1)" 8 grid_shown
  wait_for "the board holding the keyboard after the countdown ($1)" 5 keyboard_with "$board"
  local start
  start=$(head_column)
  [ "$start" -ge 3 ] || fail "$1: no snake on row 4"
  wait_for "the snake moving ($1)" 5 moved_on "$start"
  cp "$shots/now.png" "$shots/$1-moving.png"
  pause_in_view && fail "$1: the game paused after the countdown"
  return 0
}

play 02-first-game
wait_for "GAME OVER" 10 game_over_shown
expect_frame_at "game over" "$(visible_role frmGameOver)" 544 468
look
cp "$shots/now.png" "$shots/03-game-over.png"
wait_for "the game-over window closing" 6 game_over_gone
wait_for "the board holding the keyboard after GAME OVER" 10 keyboard_with "$board"

# The second game: another program takes the keyboard while the snake runs. The game pauses, the
# snake standing still, and the board does not take the keyboard back. The other program's window
# stands in the corner, clear of the grid and the Pause label.
x_start other xmessage -geometry +0+0 "Une autre application"
other_pid=$x_started_pid
other_shown() { [ -n "$(visible_window xmessage)" ]; }
other_gone() { ! other_shown; }
wait_for "the other program's window" 10 other_shown
other=$(visible_window xmessage)
# KWin gives a new window the keyboard: the board takes it back for the game.
xdotool windowactivate "$board"
wait_for "the board holding the keyboard again" 5 keyboard_with "$board"
play 04-second-game
xdotool windowactivate "$other"
wait_for "the other program holding the keyboard" 5 keyboard_with "$other"
wait_for "the Pause label" 5 pause_shown
cp "$shots/now.png" "$shots/05-paused-away.png"
paused_cells=$(cells)
wait_for "the Pause label blinking off" 3 pause_hidden
[ "$(cells)" = "$paused_cells" ] || fail "the snake moved on while another program had the keyboard"
keyboard_with "$other" || fail "a window of the game took the keyboard from the other program"

# The other program ends: KWin hands the keyboard back to the board, the game waits for P, and P
# plays it on. Ctrl+Q ends the program with status 0.
kill -TERM "$other_pid"
wait_for "the other program's window closing" 5 other_gone
wait_for "the board holding the keyboard after the other program" 10 keyboard_with "$board"
wait_for "the Pause label blinking on" 3 pause_shown
[ "$(cells)" = "$paused_cells" ] || fail "the game went on without P"
start=$(head_column)
key p
wait_for "the snake moving on after P (second game)" 5 moved_on "$start"
cp "$shots/now.png" "$shots/06-second-game-moving.png"
key ctrl+q
wait_exit "on Ctrl+Q"
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$logs/game.log")"
echo "Under KWin's XWayland on ${screen_width}x$screen_height the board stood centred and the game played twice from Ctrl+N, pausing for another program:"
cat "$figures"
