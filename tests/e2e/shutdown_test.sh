#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the program asked to end from outside (the session's SIGTERM, Ctrl+C's SIGINT,
# the terminal's SIGHUP) in every state it can be in: no game, the countdown up, a game
# running, paused, the game-over window up, the help or the about window up. Each time it
# ends at once with status 0; built with the sanitizers, their exit check (leaks included)
# must pass too.
#   shutdown_test.sh GAME LOG_DIR
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

about_shown() { [ -n "$(visible_window 'A Propos...')" ]; }

running() {
  new_game
  wait_for "the countdown closing" 8 countdown_gone
}

reach() {
  case $1 in
    no-game) ;;
    countdown) new_game ;;
    running) running ;;
    paused) running && xdotool key p ;;
    game-over) running && wait_for "the game-over window" 15 game_over_shown ;;
    help) menu Right Return && wait_for "the help window" 5 help_shown ;;
    about) menu Right Down Return && wait_for "the about window" 5 about_shown ;;
    help-in-game) running && menu Right Return && wait_for "the help window" 5 help_shown ;;
    *) fail "no such state: $1" ;;
  esac
}

cases=(
  "no-game TERM" "countdown TERM" "running TERM" "paused TERM" "game-over TERM" "help TERM" "about TERM"
  "running INT" "countdown HUP" "help-in-game HUP"
)
for case in "${cases[@]}"; do
  read -r state signal <<<"$case"
  name="$state-$signal"
  start_game "$name"
  reach "$state"
  kill -"$signal" "$game_pid"
  wait_exit "on SIG$signal with $state"
  [ "$status" -eq 0 ] || fail "$name: the program ended with status $status; its output:
$(cat "$logs/$name.log")"
  if grep -qE 'Sanitizer|runtime error|leaked in' "$logs/$name.log"; then
    fail "$name: a sanitizer report:
$(cat "$logs/$name.log")"
  fi
  echo "$name: ended with status 0"
done
echo "The program ended cleanly in every state; its output is in $logs"
