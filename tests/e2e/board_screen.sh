# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Reading the board off screenshots of the X screen, sourced by the end-to-end tests after
# x_session.sh. Expects $shots (a folder for the screenshots) to be set; each poll takes the
# screen into $shots/now.png and reads that.

look() { screenshot "$shots/now.png"; }
# The colour of one pixel of now.png, as RRGGBB.
pixel() { convert "$shots/now.png" -format "%[hex:u.p{$1,$2}]" info:; }
# Whether any pixel of now.png in the rectangle WIDTH HEIGHT LEFT TOP is pure red.
red_within() { [ "$(convert "$shots/now.png" -crop "$1x$2+$3+$4" txt:- | grep -ci '#FF0000')" -gt 0 ]; }
# Whether any pixel of a window's area in now.png is pure red.
shows_red() {
  local window=$1 WIDTH HEIGHT X Y
  [ -n "$window" ] || return 1
  window_area "$window"
  red_within "$WIDTH" "$HEIGHT" "$X" "$Y"
}

# Where the board's client area is now, when the board is an X window of the test's ($board):
# sets $left and $top. A window manager may move the board after it first shows, as weston's X
# one does: it maps the board's frame in the screen's corner and moves it a moment later to where
# its shell places the window.
follow_the_board() {
  [ -n "${board:-}" ] || return 0
  local area
  area=$(xwininfo -id "$board" 2>/dev/null | awk -F: '
    /Absolute upper-left X/ { x = $2 + 0 } /Absolute upper-left Y/ { y = $2 + 0 } END { if (x != "") print x, y }') || return 0
  [ -n "$area" ] && read -r left top <<<"$area"
  return 0
}

# The grid: its top-left cell is the selected one, in the selection colour, looked for where the
# board is at that moment. Sets $cell_left and $cell_top, that cell's corner on the screen.
grid_shown() {
  follow_the_board
  look
  local found
  found=$(selected_cell "$shots/now.png" 40 80 1)
  [ -n "$found" ] || return 1
  cell_left=$((left + ${found% *}))
  cell_top=$((top + ${found#* }))
}
# One line per row of the grid in now.png, one character per cell: '#' where a piece of the
# snake (or the frog) makes the cell green on average, '.' elsewhere.
cells() {
  convert "$shots/now.png" -crop "660x660+${cell_left}+${cell_top}" +repage -scale 20x20 -depth 8 -compress none ppm:- |
    awk '{ for (i = 1; i <= NF; i++) value[n++] = $i }
      END {
        for (r = 0; r < 20; r++) {
          line = ""
          for (c = 0; c < 20; c++) {
            at = 4 + 3 * (20 * r + c)
            red = value[at] + 0; green = value[at + 1] + 0; blue = value[at + 2] + 0
            line = line ((green > red + 20 && green > blue + 20) ? "#" : ".")
          }
          print line
        }
      }'
}
# Whether the head on row 4 has gone past the column given.
moved_on() { look && [ "$(head_column)" -gt "$1" ]; }
# The head's column on row 4: the right end of the first run of snake cells.
head_column() {
  cells | awk 'NR == 5 { if (match($0, /##+/)) print RSTART + RLENGTH - 2; else print -1 }'
}
# Whether the "Pause" label shows on the score panel (red, 74 x 29 at 715, 528 of the board's
# client area, whose corner is 2 pixels before the top-left cell's).
pause_in_view() { red_within 74 29 $((cell_left - 2 + 715)) $((cell_top - 2 + 528)); }
pause_shown() { look && pause_in_view; }
pause_hidden() { look && ! pause_in_view; }
