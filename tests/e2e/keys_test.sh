#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the keys players press by habit, as real X key events. F10 and Alt+F open
# "Fichier", F1 the help, Ctrl+N starts a game and Ctrl+Q ends the program. During a game a lone
# Alt leaves the menu bar alone, so the next arrow turns the snake; the keypad's arrows steer
# (Num Lock off); a held P pauses and resumes at each automatic repeat. P pauses on every
# keyboard layout (setxkbmap): the key that types p on a Latin layout, the key in P's place on
# a Cyrillic or Greek one; the keys are sent by keycode, as a keyboard sends them. With no game
# under way a lone Alt arms the menu bar, and Esc still ends the program once a window shown over
# the armed bar has closed.
#   keys_test.sh GAME SCREENSHOT_DIR
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=board_screen.sh
source "$(dirname "$0")/board_screen.sh"

# Whether the grid differs from the rows given (a former `cells`).
cells_changed() { look; [ "$(cells)" != "$1" ]; }
# Whether the snake has turned down in a column from the one given on: two of its pieces one
# above the other below row 4. The snake keeps that until a new game, dead or alive, so a look
# that comes late still sees the turn (the frog is a single cell).
turned_down_from() {
  look
  cells | awk -v from="$1" '{ row[NR - 1] = $0 }
    END {
      for (r = 5; r < 19; r++) for (c = from; c < 20; c++)
        if (substr(row[r], c + 1, 1) == "#" && substr(row[r + 1], c + 1, 1) == "#") exit 0
      exit 1
    }'
}
# Whether three cells in a row (the snake going right) show on a row below 5, right of the
# column given: the frog is one cell, the snake going down one column.
going_right_below_row_5_from() {
  look
  cells | awk -v from="$1" 'NR > 6 && match($0, /###/) && RSTART - 1 >= from { found = 1 } END { exit !found }'
}
# Whether the board holds the keyboard, as after one of the game's windows has closed: a key
# pressed before it does goes to no window.
board_has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$board" ]; }
new_game_by_ctrl_n() {
  wait_for "the board holding the keyboard" 5 board_has_keyboard
  xdotool key ctrl+n
  wait_for "the countdown after Ctrl+N" 5 countdown_shown
  wait_for "the board after the countdown" 8 grid_shown
}

start_game keys

# F10 and Alt+F open "Fichier"; Escape closes it again.
for keys in F10 alt+f; do
  xdotool key "$keys"
  wait_for "$keys opening Fichier" 5 menu_open
  xdotool key Escape
  wait_for "the menu closing" 5 menu_closed
done
xdotool key F1
wait_for "F1 opening the help" 5 help_shown
xdotool key Return
wait_for "the help window closing" 5 help_gone

# A game: a lone Alt, then Down turns the snake and opens no menu.
new_game_by_ctrl_n
look
start=$(head_column)
wait_for "the snake moving" 5 moved_on "$start"
xdotool key alt
# The head is at this column or further right by now.
column=$(head_column)
xdotool key Down
wait_for "the turn down after a lone Alt" 5 turned_down_from "$column"
menu_closed || fail "the lone Alt armed the menu bar: Down opened a menu"
cp "$shots/now.png" "$shots/01-turned-after-alt.png"

# P held down: the press pauses the game and, the automatic repeat slowed to one a second after
# two, the first repeat resumes it while the key is still down.
xset r rate 2000 1
xdotool keydown p
wait_for "the Pause label, P held" 5 pause_shown
held=$(cells)
wait_for "the snake moving again on P's automatic repeat" 5 cells_changed "$held"
xdotool keyup p
xset r rate
# Running or paused, as the last repeat left it: paused, the label shows within two seconds;
# running, the snake moves within a tick or two.
look
released=$(cells)
paused_or_moving() {
  look
  if pause_in_view; then
    left_paused=1
  else
    left_paused=0
    [ "$(cells)" != "$released" ]
  fi
}
wait_for "the game paused or running after P's release" 5 paused_or_moving
[ "$left_paused" -eq 0 ] || xdotool key p

# The keypad's right arrow with Num Lock off turns the snake right, after a menu opened with F10
# and closed with Esc: during a game the menu bar does not keep the arrows.
xdotool key F10
wait_for "F10 opening Fichier during the game" 5 menu_open
xdotool key Escape
wait_for "the menu closing" 5 menu_closed
xdotool key KP_Right
wait_for "the turn right on the keypad" 5 going_right_below_row_5_from "$column"
menu_closed || fail "the right arrow after F10 and Esc opened a menu"
cp "$shots/now.png" "$shots/02-keypad-right.png"
wait_for "the game-over window" 10 game_over_shown
wait_for "the game-over window closing" 6 game_over_gone

# P by its keycode on each layout: pauses, and again resumes. On Dvorak the key in P's place
# types l and leaves the game running: P, next to it, pauses it.
new_game_by_ctrl_n
layouts=("us - 33" "fr - 33" "us dvorak 27" "ru - 33" "gr - 33")
for entry in "${layouts[@]}"; do
  read -r layout variant keycode <<<"$entry"
  if [ "$variant" = - ]; then
    setxkbmap -layout "$layout" -variant ''
  else
    setxkbmap -layout "$layout" -variant "$variant"
    layout="$layout $variant"
    xdotool key 33  # l on Dvorak
  fi
  xdotool key "$keycode"
  wait_for "P pausing on the $layout layout (keycode $keycode)" 5 pause_shown
  xdotool key "$keycode"
  wait_for "P resuming on the $layout layout" 2 pause_hidden
done
setxkbmap us
cp "$shots/now.png" "$shots/03-layouts.png"

# Ctrl+Q ends the program, with status 0.
xdotool key ctrl+q
wait_exit "on Ctrl+Q"
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# With no game under way a lone Alt arms the menu bar, which takes one Esc at most: a window
# shown over it (the help, the countdown) gives the keys back to the board when it closes, and
# the next Esc ends the program, after a whole game too.
esc_ends_the_program() {
  wait_for "the board holding the keyboard" 5 board_has_keyboard
  xdotool key Escape
  wait_exit "on Esc $1"
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
start_game armed-help
wait_for "the board holding the keyboard" 5 board_has_keyboard
xdotool key alt F1
wait_for "F1 opening the help over the armed menu bar" 5 help_shown
xdotool key Return
wait_for "the help window closing" 5 help_gone
esc_ends_the_program "after a lone Alt, F1 and Return"

start_game armed-new-game
wait_for "the board holding the keyboard" 5 board_has_keyboard
xdotool key alt ctrl+n
wait_for "the countdown after a lone Alt and Ctrl+N" 5 countdown_shown
wait_for "the board after the countdown" 8 grid_shown
wait_for "the game-over window" 15 game_over_shown
wait_for "the game-over window closing" 6 game_over_gone
esc_ends_the_program "after a lone Alt, Ctrl+N and a whole game"
echo "F10, Alt+F, F1, Ctrl+N, Ctrl+Q, a lone Alt, the keypad, a held P, P on five layouts and Esc after a window over the armed menu bar did what players expect; screenshots in $shots"
