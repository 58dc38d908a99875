#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: a record saved while the lock of the best scores does not come, with the real
# program on an X server of its own, played with real X events. A game is steered to the frog
# and into a wall, and the offered name taken with Return; the save then waits for the lock:
#   held           another run of the program holds it (lock_holder) for longer than a save
#                  waits: while the save waits, a new game's countdown comes up and runs; the save
#                  then says that the file is locked, Esc quits, and the table is as it was.
#   never-answers  the lock never answers, as in a network folder whose server has gone
#                  (lock_never_answers, preloaded): a new game's countdown runs and the snake
#                  moves; then the session's end comes (ENDING: a signal, TERM, INT or HUP, which
#                  must end the program at once with status 0, or the X server going away, which
#                  must end it at once), and the table is as it was, byte for byte.
#   folder-never-answers
#                  nothing in the data folder answers from the start, not even the reading of
#                  the table (lock_never_answers again, told the folder): the board comes up and
#                  plays all the same, with the default table, and then as never-answers.
# In all, the panel shows the record while the save waits, and nothing is left beside the table
# but its lock; where nothing answers, not even the lock is made.
#   slow_lock_test.sh GAME LOG_DIR held|never-answers|folder-never-answers ENDING SNAKE_PILOT LOCK_HOLDER LOCK_NEVER_ANSWERS
# PRELOAD_FIRST names a library to preload before lock_never_answers (the sanitizers' runtime).
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"
lock=$3
ending=$4
pilot=$5
lock_holder=$6
never_answers=$7

export X_DATA_HOME=$logs/data
folder=$X_DATA_HOME/jeu-du-serpent
mkdir -p "$folder"
# A table that any score enters, below Bob's.
printf 'Bob 50\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0' >"$folder/scores"
cp "$folder/scores" "$logs/scores-before.txt"

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=steering.sh
source "$(dirname "$0")/steering.sh"

# The message box the program reports an error in, over its other windows: its caption is the
# board's.
error_box_shown() { [ "$(xdotool search --onlyvisible --name '^Jeu du Serpent$' 2>/dev/null | wc -l)" -gt 1 ]; }
said_locked() { grep -q 'verrouillé par un autre programme' "$logs/$lock.log"; }

case $lock in
  held)
    [ "$ending" = Esc ] || fail "a held lock ends with Esc, not $ending"
    x_start lock-holder "$lock_holder" "$folder/scores.lock"
    wait_for "the other run holding the lock" 10 grep -qx held "$logs/lock-holder.log"
    ;;
  never-answers | folder-never-answers)
    preloaded=$never_answers
    [ -z "${PRELOAD_FIRST:-}" ] || preloaded=$PRELOAD_FIRST:$never_answers
    dead_folder=""
    [ "$lock" = never-answers ] || dead_folder=$folder
    printf '#!/bin/sh\nNEVER_ANSWERING_FOLDER=%q LD_PRELOAD=%q exec %q "$@"\n' "$dead_folder" "$preloaded" "$game" \
      >"$logs/game-on-a-dead-folder.sh"
    game=$logs/game-on-a-dead-folder.sh
    chmod +x "$game"
    ;;
  *) fail "no such lock: $lock" ;;
esac

start_game "$lock"
play_until_score game
wait_for "the name window" 20 name_window_shown
xdotool key Return
wait_for "the name window closing" 10 name_window_gone
# The board goes on while the save waits: "Nouvelle partie" brings up the countdown, whose digits
# change. (A board held by the save would take the menu's click only once the save answered, and
# then under the message that says why it failed.)
menu Down Return
wait_for "the countdown while the save waits" 10 countdown_shown
countdown=$(visible_role frmDepart)
import -window "$countdown" "$logs/countdown-first.png"
countdown_changed() {
  import -window "$countdown" "$logs/countdown-now.png" 2>/dev/null &&
    ! same_pictures "$logs/countdown-first.png" "$logs/countdown-now.png"
}
wait_for "the countdown's next digit" 10 countdown_changed
screenshot "$logs/countdown-while-saving.png"
# The panel shows the record, below Bob: its second row is no longer the first default row it
# showed when the game began.
cp "$logs/start-of-game.png" "$logs/now.png"
crop_row 2 row-2-before
cp "$logs/countdown-while-saving.png" "$logs/now.png"
crop_row 2 row-2-while-saving
same_pictures "$logs/row-2-before.png" "$logs/row-2-while-saving.png" && fail "the panel does not show the record"

case $lock in
  held)
    # The save has waited for the lock as long as a save waits, then says so.
    wait_for "the save's answer" 20 error_box_shown
    wait_for "the message that the file is locked" 5 said_locked
    screenshot "$logs/locked-said.png"
    xdotool key Return
    wait_for "the message closing" 10 eval '! error_box_shown'
    wait_for "the countdown closing" 15 countdown_gone
    xdotool key Escape
    wait_exit "on Esc"
    ;;
  never-answers | folder-never-answers)
    wait_for "the countdown closing" 15 countdown_gone
    wait_for "the snake's first step while the save waits" 10 snake_moved
    keep snake-moving-while-saving
    said_locked && fail "the save answered"
    started=$(date +%s%N)
    case $ending in
      TERM | INT | HUP) kill -"$ending" "$game_pid" ;;
      display-gone) kill -TERM "$x_session_server_pid" ;;
      *) fail "no such ending: $ending" ;;
    esac
    wait_exit "on $ending while the save waits"
    echo "$ending ended the program in $((($(date +%s%N) - started) / 1000000)) ms, with status $status"
    # Without its display the program ends as Qt ends it, with status 1.
    [ "$ending" != display-gone ] || status=0
    ;;
esac
# shellcheck disable=SC2154 # set by wait_exit
[ "$status" -eq 0 ] || fail "the program ended with status $status; its output:
$(cat "$logs/$lock.log")"
if grep -qE 'Sanitizer|runtime error|leaked in' "$logs/$lock.log"; then
  fail "a sanitizer report:
$(cat "$logs/$lock.log")"
fi

cmp "$logs/scores-before.txt" "$folder/scores" || fail "the table changed; it holds:
$(od -c "$folder/scores")"
held=$(cd "$folder" && find . -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')
expected="scores scores.lock "
[ "$lock" != folder-never-answers ] || expected="scores "
[ "$held" = "$expected" ] || fail "the data folder holds $held"
echo "The board went on while the save waited ($lock); the table is as it was; screenshots in $logs"
