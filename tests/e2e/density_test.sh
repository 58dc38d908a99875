#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: the real program on a desktop of the density X_DPI (its Xft.dpi) and the screen
# X_SCREEN draws at the whole device pixel ratio RATIO, the one that density rounds to or, where the
# board would not fit the screen at that one, the largest that fits: the board's client area RATIO
# times 844 pixels wide and wholly on the screen, score panel included; across a row of the grid in
# play every silver line RATIO pixels wide and every cell's white 32 RATIO pixels, and down a
# column all 20 rows so, the frog or the snake aside. A screenshot of the board is kept.
#   density_test.sh GAME LOG_DIR RATIO
set -euo pipefail
# x_session.sh starts $game and sets $board, $left and $top.
# shellcheck disable=SC2034,SC2154

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"
ratio=$3

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_game board
width=$(xwininfo -id "$board" | awk '/Width:/ { print $NF }')
[ "$width" -eq $((844 * ratio)) ] || fail "at ${X_DPI:-?} dpi the board is $width pixels wide, not $((844 * ratio))"
read -r height <<<"$(xwininfo -id "$board" | awk '/Height:/ { print $NF }')"
read -r screen_width screen_height <<<"$(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le "$screen_width" ] &&
  [ $((top + height)) -le "$screen_height" ] ||
  fail "the board's ${width}x${height} at $left,$top is not wholly on the ${screen_width}x${screen_height} screen"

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
convert "$logs/screen.png" -crop "${width}x${height}+${left}+${top}" +repage "$logs/board.png"

# A line of the screenshot as runs of one colour, "COLOUR LENGTH" per line: GEOMETRY FILE.
runs() {
  convert "$logs/screen.png" -crop "$1" +repage txt:- |
    awk 'NR > 1 {
        colour = tolower($3)
        if (colour != last) { if (n) print last, n; last = colour; n = 0 }
        n++
      }
      END { print last, n }' >"$2"
}
# Every line RATIO wide; every cell that shows only white between its lines 32 RATIO wide, and at
# most two cells (the frog's, the snake's) with anything else: RUNS_FILE WHAT.
check_runs() {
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
  }' "$1" >"$1.faults" || fail "$2 at ratio $ratio:$(cat "$1.faults"); the runs: $(tr '\n' ' ' <"$1")"
}
# Row 10 of the grid, across the 19 columns the score panel leaves whole.
runs "$((33 * 19 * ratio))x1+${cell_left}+$((cell_top + ratio * (33 * 10 + 16)))" "$logs/row.txt"
check_runs "$logs/row.txt" "across row 10"
# Column 17 of the grid, down its 20 rows: a board that runs off the screen shows fewer.
runs "1x$((33 * 20 * ratio - ratio))+$((cell_left + ratio * (33 * 17 + 16)))+${cell_top}" "$logs/column.txt"
check_runs "$logs/column.txt" "down column 17"

xdotool key Escape
wait_exit "on Esc"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "At ${X_DPI:-?} dpi on ${screen_width}x${screen_height}: ratio $ratio, the board ${width}x${height} on the screen, every grid line across row 10 and down column 17 $ratio pixels wide"
