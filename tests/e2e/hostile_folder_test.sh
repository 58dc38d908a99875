#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the real program started on a data folder that holds what it did not make: a named
# pipe where its lock goes, another where the lock of its older versions took over an abandoned
# one, a scores file it cannot read, and the player's own files named like its own. The board
# comes up as usual, a game begins, the session's SIGTERM still ends it at once with status 0, and every file
# is as it was, byte for byte: the unreadable table waits for a save that can set it aside.
#   hostile_folder_test.sh GAME LOG_DIR
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

export X_DATA_HOME=$logs/data
folder=$X_DATA_HOME/jeu-du-serpent
mkdir -p "$folder"
printf 'not a table\x00\xff' >"$folder/scores"
mkfifo "$folder/scores.lock" "$folder/scores.lock.rmlock"
for name in scores.backup scores.Winner scores.AbCdEf .scores.swp; do
  printf "the player's %s\r\n" "$name" >"$folder/$name"
done
# What the folder holds, the pipes as pipes and every regular file by its bytes.
listing() {
  (cd "$folder" && find . -mindepth 1 -printf '%p %y\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
listing >"$logs/before.txt"

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_game hostile-folder
import -window root "$logs/board.png"
# A game begins as ever, the score panel showing the default table.
menu Down Return
wait_for "the countdown" 10 countdown_shown
wait_for "the countdown closing" 15 countdown_gone
import -window root "$logs/game.png"
kill -TERM "$game_pid"
wait_exit "on SIGTERM"
# shellcheck disable=SC2154 # set by wait_exit
[ "$status" -eq 0 ] || fail "the program ended with status $status; its output:
$(cat "$logs/hostile-folder.log")"

listing >"$logs/after.txt"
diff -u "$logs/before.txt" "$logs/after.txt" || fail "the data folder changed"
echo "The board came up beside pipes in the lock's places and SIGTERM ended it; the folder is as it was"
