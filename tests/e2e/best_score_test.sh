#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the best scores, with the real program on an X server of its own, played with real
# X events. A game started from the menu with the mouse is steered to the frog with the arrows
# and into a wall; the name window comes up, a name with an accent is typed and Return pressed;
# the scores file then holds it, byte for byte. Started again on the same data folder, the panel
# shows the record above the default table; that game scores too, and Esc in the name window
# keeps the offered name, the account's login name. The player's own files in the data folder,
# named like the program's, are kept byte for byte through both saves.
#   best_score_test.sh GAME LOG_DIR SNAKE_PILOT
#
# The steering is a closed loop on screenshots. The game is paused whenever the board is read:
# snake_pilot reads the board cell by cell, then plans the keys of the route to the frog, which
# are played against the game's tick and end with the game paused again. The board shows the
# snake as it was before the last tick, so the head is one step further in the direction its
# picture faces (each sequence lets two ticks pass after its last arrow, so that the picture
# faces the way the snake really goes). A key that landed a tick early or late, or was refused,
# shows on the next reading, and the route is planned again from there.
set -euo pipefail

game=$1
logs=$2
pilot=$3
mkdir -p "$logs"
rm -rf "$logs"/*.png "$logs"/*.log "$logs/data"

# The scores of this test's own data folder, which starts without any.
export X_DATA_HOME=$logs/data
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
scores=$XDG_DATA_HOME/jeu-du-serpent/scores
players_files=(scores.backup scores.Winner scores.AbCdEf scores.tmp .scores.swp)
mkdir -p "$(dirname "$scores")"
for name in "${players_files[@]}"; do
  printf "the player's own %s\r\n" "$name" >"$(dirname "$scores")/$name"
done
(cd "$(dirname "$scores")" && sha256sum "${players_files[@]}") >"$logs/players-files.sha256"
# The X server resets itself, keyboard map included, whenever its last client leaves, and turns
# clients away while it does: a client of the test's own, a one-pixel window off the screen,
# holds it from here to the end, across the two runs of the program.
holder=best-score-test-display-holder
display_held() { [ -n "$(xdotool search --name "^$holder\$" 2>/dev/null)" ]; }
holder_gone() { ! kill -0 "$holder_pid" 2>/dev/null; }
for _ in 1 2 3 4 5; do
  x_start display-holder xev -name "$holder" -geometry 1x1+4000+4000 -event property
  holder_pid=$x_started_pid
  wait_for "the display holder" 10 eval 'display_held || holder_gone'
  display_held && break
done
display_held || fail "no X client could hold the display"
# A French keyboard, as the game's players have, set before the program reads the keyboard's map:
# the é of the name typed is a key of its own. (On a keyboard without it xdotool maps a spare key
# for the moment, and the letter is lost whenever the program reads the map after xdotool has
# restored it.)
setxkbmap -layout fr || fail "the X server takes no French keyboard map"

# What snake_pilot's readings and plans set, through eval; the corner of cell (0, 0) once found.
grid="" head_col=-1 head_row=-1 head_facing=Right frog_col=-1 frog_row=-1 paused=0 keys=""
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
  for step in $(seq 15); do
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
    if [ "$eaten" -gt 0 ] && [ "$next_frog_unseen" = 0 ]; then
      echo "$eaten frog(s) eaten; the head at $col,$row going $head_facing, the next frog at $frog_col,$frog_row"
      keep frog-eaten
      pilot crash "$col" "$row" "$head_facing" "$frog_col" "$frog_row"
      # shellcheck disable=SC2086 # the keys are xdotool's words
      xdotool $keys
      break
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
  crop "${score_box[@]}" score-at-end
  same_pictures "$logs/score-at-start.png" "$logs/score-at-end.png" && return 1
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

# Waits for the scores file to hold exactly these bytes, and says what it holds if it does not.
expect_scores() {
  local expected=$1 deadline=$((SECONDS + 10))
  until [ -f "$scores" ] && cmp -s "$scores" <(printf '%s' "$expected"); do
    [ $SECONDS -lt $deadline ] || fail "the scores file is not as expected; it holds:
$(od -c "$scores" 2>&1)
instead of:
$(printf '%s' "$expected" | od -c)"
    sleep 0.05
  done
}

# ---- First run: the default table, a score, the name typed -------------------------------------
start_game first
play_until_score first
score=$((10 * eaten))
# Kept from the game's start: the panel with the default table.
cp "$logs/start-of-game.png" "$logs/now.png"
for row in 1 2 3 4 5; do
  crop_row $row "default-row-$row"
done

# The name window, once drawn (mostly its own grey), in name-window.png; the name typed over the
# offered one, which comes selected, with real key events (xdotool reads the text as UTF-8).
shoot_name_window() {
  window=$(visible_window 'Meilleur score')
  import -window "$window" "$logs/$1.png"
  local own_grey
  own_grey=$(convert "$logs/$1.png" -fill black +opaque '#F0F0F0' -fill white -opaque '#F0F0F0' \
    -format '%[fx:mean > 0.5]' info:)
  [ "$own_grey" = 1 ]
}
wait_for "the name window" 20 name_window_shown
wait_for "the name window drawn" 5 shoot_name_window name-window
setxkbmap -query | grep -q '^layout: *fr$' || fail "the keyboard map is no longer French: $(setxkbmap -query)"
LC_ALL=C.UTF-8 xdotool type 'Zoé'
typed_shown() {
  shoot_name_window name-window-typed && ! same_pictures "$logs/name-window.png" "$logs/name-window-typed.png"
}
wait_for "the typed name showing" 5 typed_shown
xdotool key Return
wait_for "the name window closing" 10 name_window_gone
expect_scores "Zoé $score"$'\r\n'"AAAAA 0"$'\r\n'"BBBBB 0"$'\r\n'"CCCCC 0"$'\r\n'"DDDDD 0"
# The panel shows the new table at once.
record_shown() {
  look && crop_row 1 now-row-1 && ! same_pictures "$logs/default-row-1.png" "$logs/now-row-1.png"
}
wait_for "the panel showing the record" 5 record_shown
keep board-after-record

xdotool key Escape
wait_exit "on Esc"
# shellcheck disable=SC2154 # set by wait_exit
[ "$status" -eq 0 ] || fail "the first run ended with status $status"

# ---- Second run: the record shown; Esc in the name window keeps the login name ----------------
cell_left="" cell_top=""
start_game second
play_until_score second
second_score=$((10 * eaten))
cp "$logs/start-of-game.png" "$logs/now.png"
keep panel-with-record
# The record takes the first row; the default table moves one row down, its last entry gone.
crop_row 1 record-row-1
same_pictures "$logs/default-row-1.png" "$logs/record-row-1.png" &&
  fail "the panel's first row does not show the record"
for row in 2 3 4 5; do
  crop_row $row "record-row-$row"
  same_pictures "$logs/default-row-$((row - 1)).png" "$logs/record-row-$row.png" ||
    fail "the panel's row $row does not show the default table's row $((row - 1))"
done

wait_for "the name window" 20 name_window_shown
wait_for "the name window drawn" 5 shoot_name_window name-window-offered
xdotool key Escape
wait_for "the name window closing" 10 name_window_gone
# The offered name is the account's, as the table keeps names: 15 characters at most (an
# account's name is plain ASCII).
login=$(id -un)
login=${login:0:15}
if [ "$second_score" -gt "$score" ]; then
  expect_scores "$login $second_score"$'\r\n'"Zoé $score"$'\r\n'"AAAAA 0"$'\r\n'"BBBBB 0"$'\r\n'"CCCCC 0"
else
  expect_scores "Zoé $score"$'\r\n'"$login $second_score"$'\r\n'"AAAAA 0"$'\r\n'"BBBBB 0"$'\r\n'"CCCCC 0"
fi

xdotool key Escape
wait_exit "on Esc"
[ "$status" -eq 0 ] || fail "the second run ended with status $status"
(cd "$(dirname "$scores")" && sha256sum --quiet -c "$logs/players-files.sha256") ||
  fail "the player's own files changed"
held=$(cd "$(dirname "$scores")" && find . -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')
expected_held=$(printf '%s\n' scores scores.lock "${players_files[@]}" | sort | tr '\n' ' ')
[ "$held" = "$expected_held" ] || fail "the data folder holds $held instead of $expected_held"
echo "Scored $score as Zoé and $second_score under the offered name $login; screenshots in $logs"
