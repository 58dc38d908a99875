#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the keyboard going to another application during a game, under a window manager
# (openbox) that hands it between the program and a second X client (xmessage). The help
# window is the program's own: the game runs on behind it. Another application taking the
# keyboard pauses a running game as P would; coming back does not resume it, P does. No window
# of the game takes the keyboard back while the other application has it; a game begun just
# before the player turned away starts paused. The window manager's record of the active window
# (_NET_ACTIVE_WINDOW, logged as it changes) shows every hand-over.
#   focus_test.sh GAME SCREENSHOT_DIR
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

export X_WINDOW_MANAGER=openbox
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=board_screen.sh
source "$(dirname "$0")/board_screen.sh"

# Whether the window is both the window manager's active window and the X keyboard focus.
keyboard_with() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
holder() { echo "active $(xdotool getactivewindow 2>/dev/null), focus $(xdotool getwindowfocus 2>/dev/null)"; }

# The active window as the window manager records it, one line per change, as decimal ids;
# none at all for a moment (0) at each hand-over is left out.
x_start active-windows stdbuf -oL xprop -root -spy _NET_ACTIVE_WINDOW
activations() {
  grep -o '0x[0-9a-fA-F]*' "$logs/active-windows.log" | while read -r id; do echo $((id)); done | grep -vx 0
}
last_activation_is() { [ "$(activations | tail -n 1)" = "$1" ]; }
activation_count() { activations | wc -l; }
# Gives the keyboard to the window, as a player clicking it does, and waits for the window
# manager's record of it.
activate() {
  xdotool windowactivate --sync "$1"
  wait_for "window $1 active" 5 last_activation_is "$1"
  wait_for "window $1 holding the keyboard" 5 keyboard_with "$1"
}
# Fails if the window manager recorded any window but the other application's as the active
# one since line $1 of its log.
kept_away_since() {
  local during
  during=$(activations | tail -n +$(($1 + 1)) | grep -vx "$other" | tr '\n' ' ' || true)
  [ -z "$during" ] || fail "$2: the active window went to $during(other application $other, board $board)"
}

# The game paused while the other application has the keyboard: the "Pause" label shows ($1;
# kept as $2.png), blinks off with the snake where it was ($3 if not), and the keyboard stays
# with the other application ($4 if not). Sets $paused_cells.
paused_away() {
  wait_for "the Pause label, $1" 5 pause_shown
  cp "$shots/now.png" "$shots/$2.png"
  paused_cells=$(cells)
  wait_for "the Pause label blinking off" 3 pause_hidden
  [ "$(cells)" = "$paused_cells" ] || fail "$3"
  keyboard_with "$other" || fail "$4: $(holder)"
}

x_start other xmessage -geometry +0+0 "Une autre application"
other_shown() { [ -n "$(xdotool search --onlyvisible --class '^Xmessage$' 2>/dev/null | head -n 1)" ]; }
wait_for "the other application's window" 10 other_shown
other=$(xdotool search --onlyvisible --class '^Xmessage$' | head -n 1)
start_game game
activate "$board"

# The help window over a running game: the game goes on behind it, to the wall, and the
# GAME OVER window comes up over the help window.
new_game
wait_for "the board after the countdown" 8 grid_shown
menu Right Return
wait_for "the help window" 5 help_shown
wait_for "GAME OVER over the help window, the game having run on behind it" 10 game_over_shown
wait_for "the game-over window closing" 6 game_over_gone
help_has_keyboard() { keyboard_with "$(visible_window Aide)"; }
wait_for "the help window holding the keyboard again" 5 help_has_keyboard
xdotool key Return
wait_for "the help window closing on OK" 5 help_gone
wait_for "the board holding the keyboard after the help" 5 keyboard_with "$board"

# Another application takes the keyboard during a game: the game pauses, the "Pause" label
# blinks and the snake stands still, and nothing of the game takes the keyboard back.
new_game
wait_for "the board after the countdown" 8 grid_shown
look
start=$(head_column)
wait_for "the snake moving" 5 moved_on "$start"
activate "$other"
away_from=$(activation_count)
paused_away "the game paused" 01-paused-away "the snake moved on while another application had the keyboard" \
  "a window of the game took the keyboard back"

# Coming back does not resume the game; P does.
kept_away_since "$away_from" "while away during a game"
activate "$board"
wait_for "the Pause label blinking on" 3 pause_shown
wait_for "the Pause label blinking off" 3 pause_hidden
[ "$(cells)" = "$paused_cells" ] || fail "coming back to the board resumed the game"
column=$(head_column)
xdotool key p
wait_for "the snake moving on after P" 5 moved_on "$column"
wait_for "the game-over window" 10 game_over_shown
wait_for "the game-over window closing" 6 game_over_gone

# A game begun just before the player turns away waits for them: it starts paused once the
# countdown closes, and the board does not take the keyboard back.
new_game
activate "$other"
away_from=$(activation_count)
wait_for "the countdown closing" 8 countdown_gone
wait_for "the board after the countdown" 8 grid_shown
paused_away "the game begun paused" 02-begun-away "the game begun while away ran on without the player" \
  "the board took the keyboard back after the countdown"
kept_away_since "$away_from" "while away from a countdown to a paused game"
activate "$board"

xdotool key Escape
wait_exit "on Esc"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "The game paused when another application took the keyboard and no window of it took the keyboard back; screenshots in $shots"
