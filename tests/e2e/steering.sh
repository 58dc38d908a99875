# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154 # $logs and $pilot are the sourcing test's

# The means of the end-to-end tests that play a game until it scores, sourced after x_session.sh:
# the game steered to the frog from screenshots by snake_pilot, then into a wall, and the name
# window that a score entering the table brings up. Expects $pilot (snake_pilot) and $logs.
#
# The steering is a closed loop on screenshots. The game is paused whenever the board is read:
# snake_pilot reads the board cell by cell, then plans the keys of the route to the frog, which
# are played against the game's tick and end with the game paused again. The board shows the
# snake as it was before the last tick, so the head is one step further in the direction its
# picture faces (each sequence lets two ticks pass after its last arrow, so that the picture
# faces the way the snake really goes). A key that landed a tick early or late, or was refused,
# shows on the next reading, and the route is planned again from there.

# What snake_pilot's readings and plans set, through eval; the corner of cell (0, 0) once found.
grid="" head_col=-1 head_row=-1 head_facing=Right frog_col=-1 frog_row=-1 snake_length=0 paused=0 keys=""
cell_left="" cell_top=""

look() { screenshot "$logs/now.png"; }
keep() { cp "$logs/now.png" "$logs/$1.png"; }
# Runs snake_pilot and takes in the shell words it prints.
pilot() {
  local words
  words=$("$pilot" "$@") || fail "snake_pilot $* failed"
  eval "$words"
}
read_board() { pilot read "$logs/now.png" "$cell_left" "$cell_top"; }
# A rectangle of now.png, measured from the corner of cell (0, 0), into a picture of its own.
crop() { convert "$logs/now.png" -crop "$3x$4+$((cell_left + $1))+$((cell_top + $2))" +repage "$logs/$5.png"; }
same_pictures() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }

name_window_shown() { [ -n "$(visible_window 'Meilleur score')" ]; }
name_window_gone() { [ -z "$(visible_window 'Meilleur score')" ]; }

# Where the panel's rows are, from the corner of cell (0, 0) (frmplateau.ui: PaScore at 659, 0;
# in it PaAfficherScore at 0, 24 and PaAfficherHiScore at 0, 232, whose rows of names and scores
# start at 8, 56 and are 24 apart; the cells start 2 pixels inside the grid).
score_box=(657 22 185 185)
crop_row() { crop 665 $((286 - 4 + 24 * ($1 - 1))) 152 21 "$2"; }

grid_found() {
  look
  local found
  # shellcheck disable=SC2154 # the board's corner, set by start_game
  found=$("$pilot" origin "$logs/now.png" "$left" "$top" 700 700 2>/dev/null) || return 1
  eval "$found"
}
# Until the first tick has moved the snake, the board shows it where it is: wait for a step.
snake_moved() { look && read_board && [ "$grid" = ok ] && [ "$head_col" -gt 4 ]; }
paused_or_over() {
  game_over_shown && return 0
  look && read_board && [ "$grid" = ok ] && [ "$paused" = 1 ]
}

# "Nouvelle partie" from the menu; back once the countdown has gone and the board shows.
new_game() {
  menu Down Return
  wait_for "the countdown" 10 countdown_shown
  wait_for "the countdown closing" 15 countdown_gone
  [ -n "$cell_left" ] || wait_for "the grid" 10 grid_found
}

declare -A step_col=([Up]=0 [Down]=0 [Left]=-1 [Right]=1)
declare -A step_row=([Up]=-1 [Down]=1 [Left]=0 [Right]=0)

# Plays the game just started until it ends having eaten a frog: sets $eaten, or returns 1 when
# it did not eat one. Keeps the screenshot of the game's start as start-of-game.png.
steer_to_frog() {
  wait_for "the snake's first step" 10 snake_moved
  keep start-of-game
  crop "${score_box[@]}" score-at-start
  xdotool key p
  local seen_frog="" next_frog_unseen=0 col row step
  [ "$frog_col" -lt 0 ] || seen_frog=$frog_col,$frog_row
  eaten=0
  for step in $(seq 30); do
    wait_for "the game paused or over" 8 paused_or_over
    game_over_shown && break
    col=$((head_col + step_col[$head_facing])) row=$((head_row + step_row[$head_facing]))
    # The frogs eaten since the last reading: the one shown then has moved or hidden (the snake
    # only covers cells its head went over), and the head has just reached the one shown now,
    # whose successor shows at the next reading.
    if [ -n "$seen_frog" ] && [ "$frog_col,$frog_row" != "$seen_frog" ]; then eaten=$((eaten + 1)); fi
    seen_frog=$frog_col,$frog_row next_frog_unseen=0
    [ "$frog_col" -ge 0 ] || seen_frog=""
    if [ "$frog_col,$frog_row" = "$col,$row" ]; then
      eaten=$((eaten + 1)) seen_frog="" next_frog_unseen=1
    fi
    # Every frog eaten has made the snake a piece longer than its three: one that appeared right
    # ahead of the head and was eaten between two readings shows only there.
    if [ $((snake_length - 3)) -gt "$eaten" ]; then eaten=$((snake_length - 3)); fi
    if [ "$eaten" -gt 0 ] && [ "$next_frog_unseen" = 0 ]; then
      echo "$eaten frog(s) eaten; the head at $col,$row going $head_facing, the next frog at $frog_col,$frog_row"
      keep frog-eaten
      pilot crash "$col" "$row" "$head_facing" "$frog_col" "$frog_row"
      # shellcheck disable=SC2086 # the keys are xdotool's words
      xdotool $keys
      continue
    fi
    if [ "$eaten" -gt 0 ]; then
      pilot plan "$col" "$row" "$head_facing" -1 -1
    else
      pilot plan "$col" "$row" "$head_facing" "$frog_col" "$frog_row"
    fi
    echo "step $step: the head at $col,$row going $head_facing, the frog at $frog_col,$frog_row: $keys"
    # shellcheck disable=SC2086
    xdotool $keys
  done
  # Still paused after all those steps: the next game is started over this one.
  [ "$eaten" -gt 0 ] || game_over_shown || return 1
  wait_for "the game over" 15 game_over_shown
  wait_for "the game-over window closing" 15 game_over_gone
  look
  # Whether the game scored is what its score shows (a game may end as a sequence of keys plays).
  # A frog two cells ahead of the start can be eaten before the first picture is taken, the score
  # showing it before the grid does: the score then looks the same, and the name window tells.
  crop "${score_box[@]}" score-at-end
  if same_pictures "$logs/score-at-start.png" "$logs/score-at-end.png"; then
    [ "$eaten" -gt 0 ] && comes_within 5 name_window_shown || return 1
  fi
  [ "$eaten" -gt 0 ] || eaten=1
  return 0
}

# Games until one scores, a few at most; each miss keeps its last screenshot.
play_until_score() {
  local attempt
  for attempt in 1 2 3 4; do
    new_game
    steer_to_frog && return 0
    keep "missed-$1-$attempt"
    echo "game $attempt of $1 ended without a frog; another one"
  done
  fail "no game of $1 ate a frog in $attempt attempts; screenshots in $logs"
}

# The name window, once drawn (mostly its own grey), into $logs/NAME.png.
#   shoot_name_window NAME
shoot_name_window() {
  window=$(visible_window 'Meilleur score')
  import -window "$window" "$logs/$1.png"
  local own_grey
  own_grey=$(convert "$logs/$1.png" -fill black +opaque '#F0F0F0' -fill white -opaque '#F0F0F0' \
    -format '%[fx:mean > 0.5]' info:)
  [ "$own_grey" = 1 ]
}
