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
# The game is steered to the frog from screenshots (steering.sh).
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"
pilot=$3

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

# shellcheck source=steering.sh
source "$(dirname "$0")/steering.sh"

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

# The name window, once drawn, in name-window.png; the name typed over the offered one, which
# comes selected, with real key events (xdotool reads the text as UTF-8).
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
