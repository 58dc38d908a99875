#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the real program on a desktop of the density X_DPI (its Xft.dpi) draws at the whole
# device pixel ratio that density rounds to: the board's client area RATIO times 844 pixels wide,
# and across a row of the grid in play every silver line RATIO pixels wide and every cell's white
# a multiple of 32 RATIO pixels, the frog or the snake aside. A screenshot of the board is kept.
#   density_test.sh GAME LOG_DIR RATIO
set -euo pipefail
# x_session.sh starts $game and sets $board, $left and $top.
# shellcheck disable=SC2034,SC2154

game=$1
logs=$2
ratio=$3
mkdir -p "$logs"
rm -f "$logs"/*.log "$logs"/*.png

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_game board
width=$(xwininfo -id "$board" | awk '/Width:/ { print $NF }')
[ "$width" -eq $((844 * ratio)) ] || fail "at ${X_DPI:-?} dpi the board is $width pixels wide, not $((844 * ratio))"

menu Down Return
# The grid once the countdown is over: its top-left cell, the selected one, in the selection colour.
grid_shown() {
  screenshot "$logs/now.png"
  local found
  found=$(selected_cell "$logs/now.png" $((60 * ratio)) $((90 * ratio)) "$ratio")
  [ -n "$found" ] || return 1
  cell_left=$((left + ${found% *}))
  cell_top=$((top + ${found#* }))
}
wait_for "the grid after the countdown" 10 grid_shown
cp "$logs/now.png" "$logs/screen.png"
read -r height <<<"$(xwininfo -id "$board" | awk '/Height:/ { print $NF }')"
convert "$logs/screen.png" -crop "${width}x${height}+${left}+${top}" +repage "$logs/board.png"

# Row 10 of the grid, across the 19 columns the score panel leaves whole, as runs of one colour:
# "COLOUR LENGTH" per line.
row=$((cell_top + ratio * (33 * 10 + 16)))
convert "$logs/screen.png" -crop "$((33 * 19 * ratio))x1+${cell_left}+${row}" +repage txt:- |
  awk 'NR > 1 {
      colour = tolower($3)
      if (colour != last) { if (n) print last, n; last = colour; n = 0 }
      n++
    }
    END { print last, n }' >"$logs/row.txt"
# Every line RATIO wide; every cell that shows only white between its lines 32 RATIO wide, and at
# most two cells (the frog's, the snake's) with anything else.
awk -v k="$ratio" '
  { colour[NR] = $1; length_of[NR] = $2 }
  END {
    for (i = 1; i <= NR; i++) {
      if (colour[i] == "#c0c0c0") { lines++; if (length_of[i] != k) bad = bad " line of " length_of[i] }
      if (colour[i] == "#ffffff" && (i == 1 || colour[i - 1] == "#c0c0c0") && colour[i + 1] == "#c0c0c0") {
        cells++
        if (length_of[i] != 32 * k) bad = bad " cell of " length_of[i]
      }
    }
    if (lines != 19) bad = bad " " lines " lines"
    if (cells < 17) bad = bad " only " cells " empty cells"
    if (bad != "") { print bad; exit 1 }
  }' "$logs/row.txt" >"$logs/row-faults.txt" ||
  fail "across row 10 at ratio $ratio:$(cat "$logs/row-faults.txt"); the runs: $(tr '\n' ' ' <"$logs/row.txt")"

xdotool key Escape
wait_exit "on Esc"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "At ${X_DPI:-?} dpi: ratio $ratio, the board ${width} pixels wide, every grid line across row 10 $ratio pixels wide"
