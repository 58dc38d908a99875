#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the game natively on Wayland (QT_QPA_PLATFORM=wayland) under weston, in Qt's own
# title bar, played with keys and clicks that go through weston. The title bar's maximise button
# on the board of one size does no harm: the board keeps its size and the program goes on. Then
# two games in a row, the keyboard back on the board after GAME OVER.
#   weston_native_test.sh GAME SCREENSHOT_DIR
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=weston_session.sh
source "$(dirname "$0")/weston_session.sh"
# shellcheck source=board_screen.sh
source "$(dirname "$0")/board_screen.sh"

weston_start
# No X window to ask: the windows are found on the screen weston draws.
look() { on_screen import -window root "$shots/now.png"; }
key() { on_screen xdotool key "$@"; }
alive() { kill -0 "$game_pid" 2>/dev/null; }

# The board with no game on it: its client area is the window colour, in two pieces as wide as
# the board, the menu bar on top. Sets $left and $top, the client area's corner.
board_seen() {
  alive || fail "the program ended: $(cat "$logs/game.log")"
  look
  local corner
  corner=$(convert "$shots/now.png" -fill black +opaque '#F0F0F0' -fill white -opaque '#F0F0F0' \
    -define connected-components:verbose=true -define connected-components:area-threshold=5000 \
    -connected-components 4 null: |
    awk '$2 ~ /^844x/ && $NF == "srgb(255,255,255)" { split($2, at, "+"); print at[3], at[2] }' |
    sort -n | awk 'NR == 1 { print $2, $1 }')
  [ -n "$corner" ] || return 1
  read -r left top <<<"$corner"
}
# Pure red anywhere on the screen: the countdown's digit, GAME OVER.
red_on_screen() {
  look && [ "$(convert "$shots/now.png" -fill black +opaque '#FF0000' -format '%[fx:mean>0]' info:)" = 1 ]
}
no_red_on_screen() { ! red_on_screen; }
# The board holds the keyboard: Qt's title bar writes its title dark then, light grey otherwise.
board_active() {
  look
  [ "$(convert "$shots/now.png" -crop "400x20+$((left + 220))+$((top - 25))" -colorspace gray \
    -threshold 40% -negate -format '%[fx:mean>0]' info:)" = 1 ]
}
grid_gone() { look && [ "$(pixel "$cell_left" "$cell_top")" != "0078D7" ]; }

# Built with the sanitizers, the leak check is left out here alone: at its end Qt unloads its
# Wayland plugins, and what they keep is then reported from a module no longer there, which no
# suppression can name. Every other check of the sanitizers stays on.
leak_check=()
[ -z "${ASAN_OPTIONS:-}" ] || leak_check=("ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0")
x_start game env "${leak_check[@]}" QT_QPA_PLATFORM=wayland "$game"
game_pid=$x_started_pid
wait_for "the board window" 20 board_seen

# Qt's title bar, 30 pixels over the client area and 3 wider each side. Its buttons are the
# runs of dark columns at its right end, the close button last; a maximise button would stand
# second from the right.
title_bar() {
  convert "$shots/now.png" -crop "850x30+$((left - 3))+$((top - 30))" +repage "$shots/$1.png"
  # One character per column of the button area (the right 100 pixels): '#' where a pixel of
  # the middle rows is dark.
  convert "$shots/$1.png" -crop 100x16+750+7 +repage -colorspace gray -threshold 50% \
    -negate -scale 100x1! -depth 8 -compress none pgm:- |
    awk 'NR > 3 { for (i = 1; i <= NF; i++) printf "%s", ($i > 0 ? "#" : ".") } END { print "" }'
}
buttons=$(title_bar 01-title-bar | grep -o '#\+' | wc -l)
[ "$buttons" -ge 2 ] || fail "no buttons found in the title bar ($shots/01-title-bar.png)"
if [ "$buttons" -ge 3 ]; then
  # The second run from the right: its middle, on the screen.
  middle=$(title_bar 01-title-bar | awk '{
    n = 0
    for (i = length($0); i >= 1; i--) {
      if (substr($0, i, 1) == "#" && (i == length($0) || substr($0, i + 1, 1) != "#")) { n++; right = i }
      if (n == 2 && substr($0, i, 1) == "#" && (i == 1 || substr($0, i - 1, 1) != "#")) { print int((i + right) / 2); exit }
    }
  }')
  click_at $((left - 3 + 750 + middle - 1)) $((top - 15))
  # The board comes back at its size, wherever weston puts it; the program has not ended.
  back() { board_seen; }
  wait_for "the board back at its size after the maximise button" 10 back
  look
  cp "$shots/now.png" "$shots/02-after-maximise.png"
fi

# Two games in a row, each begun with Ctrl+N on the board.
play() {
  wait_for "the board holding the keyboard ($1)" 10 board_active
  key ctrl+n
  wait_for "the countdown ($1)" 5 red_on_screen
  wait_for "the board after the countdown ($1)" 8 grid_shown
  local start
  start=$(head_column)
  [ "$start" -ge 3 ] || fail "$1: no snake on row 4"
  wait_for "the snake moving ($1)" 5 moved_on "$start"
  cp "$shots/now.png" "$shots/$1-moving.png"
  pause_in_view && fail "$1: the game paused after the countdown"
  wait_for "GAME OVER ($1)" 10 red_on_screen
  wait_for "the game over ($1)" 10 grid_gone
  wait_for "the game-over window closing ($1)" 6 no_red_on_screen
}
play 03-first-game
play 04-second-game

wait_for "the board holding the keyboard after the second game" 10 board_active
key ctrl+q
wait_exit "on Ctrl+Q"
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$logs/game.log")"
echo "Natively under weston the maximise button did no harm and the game played twice; screenshots in $shots"
