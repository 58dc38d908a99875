#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end under a window manager (openbox): random keys on the real program, then Esc, which
# must end it within a few seconds whatever state the keys left it in. The keys are those a
# player presses (the arrows, the keypad's, P, a lone Alt, Alt+F, F1, F10, Return, Tab, space,
# Ctrl+N, a few letters), never Esc nor Ctrl+Q; the menu's "Quitter" can still end the program
# on the way, which then starts again. They come from a seed, printed in the log:
# RANDOM_KEYS_SEED=N replays the keys of a run (the game's own timing, and so what each key meets,
# differs from run to run). The keys go in rounds, each from a fresh start with no game under way
# and ended by Esc (RANDOM_KEYS_ROUNDS=N sets how many). First, each from a fresh start, the
# sequences that once left every Esc to the menu bar for good: a lone Alt, F1 and Return on the
# help; a lone Alt and Ctrl+N.
#   random_keys_test.sh GAME LOG_DIR
set -euo pipefail
# x_session.sh starts $game and sets $status.
# shellcheck disable=SC2154

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"
export X_WINDOW_MANAGER=openbox
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# Seed 4 meets, in three of its rounds whatever the timing, a state where a menu bar once kept
# every Esc.
seed=${RANDOM_KEYS_SEED:-4}
rounds=${RANDOM_KEYS_ROUNDS:-15}
per_round=30
echo "random keys: seed $seed, $rounds rounds of $per_round keys (RANDOM_KEYS_SEED=$seed replays them); the keys in $logs/keys.txt"

about_shown() { [ -n "$(visible_window 'A Propos...')" ]; }
board_has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$board" ]; }

# Esc until the program ends, the way a player would: a help or about window first closed with
# Return (Esc leaves them up), the countdown and GAME OVER let run out, an open menu closed by its
# own Esc; then on the board one Esc, or two when the first disarms the menu bar.
esc_ends_the_program() {
  local deadline=$((SECONDS + 30)) on_board=0
  while ! exited; do
    [ $SECONDS -lt $deadline ] || fail "the program still runs 30 s after the first Esc ($1)"
    if help_shown || about_shown; then
      xdotool key Return
    elif menu_open; then
      xdotool key Escape
    elif countdown_shown || game_over_shown; then
      :
    else
      [ "$on_board" -lt 2 ] ||
        fail "two Esc on the board did not end the program ($1): the keys go elsewhere than the board"
      on_board=$((on_board + 1))
      xdotool key Escape
      # The program ends at once on the board's Esc; the bound is for a loaded machine.
      local until=$((SECONDS + 5))
      while ! exited && [ $SECONDS -lt $until ]; do sleep 0.05; done
      continue
    fi
    sleep 0.05
  done
  wait_exit "on Esc ($1)"
  [ "$status" -eq 0 ] || fail "the program ended with status $status ($1)"
}

# The sequences first, each from a fresh start, with no game under way.
start_game alt-f1
wait_for "the board holding the keyboard" 5 board_has_keyboard
xdotool key alt F1
wait_for "F1 opening the help over the armed menu bar" 5 help_shown
xdotool key Return
wait_for "the help window closing" 5 help_gone
esc_ends_the_program "after a lone Alt, F1 and Return"
start_game alt-ctrl-n
wait_for "the board holding the keyboard" 5 board_has_keyboard
xdotool key alt ctrl+n
wait_for "the countdown after a lone Alt and Ctrl+N" 5 countdown_shown
wait_for "the countdown closing" 8 countdown_gone
esc_ends_the_program "during the game begun by a lone Alt and Ctrl+N"

keys=(Left Right Up Down Left Right Up Down KP_Left KP_Up p p alt alt alt+f F1 F10 Return Return Tab space ctrl+n ctrl+n a f z)
RANDOM=$seed
: >"$logs/keys.txt"
quitters=0
for round in $(seq "$rounds"); do
  # A round: a fresh start, no game under way, keys at a player's pace, then Esc.
  start_game "round-$round"
  wait_for "the board holding the keyboard" 5 board_has_keyboard
  chunk=()
  for _ in $(seq "$per_round"); do chunk+=("${keys[RANDOM % ${#keys[@]}]}"); done
  echo "round $round: ${chunk[*]}" >>"$logs/keys.txt"
  xdotool key --delay 40 "${chunk[@]}"
  if exited; then
    wait_exit "on the menu's Quitter"
    [ "$status" -eq 0 ] || fail "the program ended with status $status in round $round"
    quitters=$((quitters + 1))
    continue
  fi
  screenshot "$logs/round-$round.png"
  esc_ends_the_program "after round $round of seed $seed: ${chunk[*]}"
done
echo "Esc ended the program after a lone Alt and F1 or Ctrl+N, and after each of $rounds rounds of $per_round random keys of seed $seed ($quitters ended on the way by the menu's Quitter)"
