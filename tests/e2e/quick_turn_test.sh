#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: two quick arrows turn the snake round. While it moves right, real X key events
# Down and Left, 10 ms apart, make a U-turn over two ticks: the head one row down and one column
# left of where it was. Every look at the board is taken with the game paused (the blinking
# "Pause" shows), and the turn is read off the snake's own shape, so the machine's speed decides
# nothing: a look that comes too late to prove the turn starts the attempt again, never passes.
#   quick_turn_test.sh GAME SCREENSHOT_DIR
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source=board_screen.sh
source "$(dirname "$0")/board_screen.sh"

# The snake keeps to rows 3 to 6 of the grid. Their cells in now.png, one line per row and one
# character per cell: H the head (a piece of the snake with dark eyes), # another piece of the
# snake, F the frog (its yellow belly), . an empty cell. Cells are 32 pixels with a line of 1.
first_row=3
cells() {
  convert "$shots/now.png" -crop "660x132+${cell_left}+$((cell_top + 33 * first_row))" +repage -depth 8 -compress none \
    ppm:- | awk '
    NR == 1 { next }
    {
      for (i = 1; i <= NF; i++) {
        if (header < 3) { size[header++] = $i; continue }
        value[channel++] = $i
        if (channel < 3) continue
        channel = 0
        x = pixel % size[0]; y = int(pixel / size[0]); pixel++
        if (x % 33 == 32 || y % 33 == 32) continue
        cell = int(x / 33) "," int(y / 33)
        red = value[0]; green = value[1]; blue = value[2]
        if (green > red + 20 && green > blue + 20) greens[cell]++
        if (red < 70 && green < 70 && blue < 70) darks[cell]++
        if (red > 200 && green > 170 && blue < 90) yellows[cell]++
      }
    }
    END {
      for (row = 0; row < 4; row++) {
        line = ""
        for (col = 0; col < 20; col++) {
          cell = col "," row
          mark = "."
          if (greens[cell] >= 100) mark = yellows[cell] >= 4 ? "F" : darks[cell] >= 5 ? "H" : "#"
          line = line mark
        }
        print line
      }
    }'
}

# The snake in a map of cells() as "tail neck head", each cell as col,row; "unreadable" unless
# it is three pieces in a chain with the head at one end.
snake_of() {
  awk -v first_row="$first_row" '
    function beside(a, b) { return (pc[a] - pc[b]) ^ 2 + (pr[a] - pr[b]) ^ 2 == 1 }
    {
      for (col = 1; col <= length($0); col++) {
        mark = substr($0, col, 1)
        if (mark == "H") { pc[0] = col - 1; pr[0] = first_row + NR - 1; heads++ }
        if (mark == "#") { pieces++; pc[pieces] = col - 1; pr[pieces] = first_row + NR - 1 }
      }
    }
    END {
      if (heads != 1 || pieces != 2) { print "unreadable"; exit }
      neck = beside(0, 1) && beside(1, 2) ? 1 : beside(0, 2) && beside(2, 1) ? 2 : 0
      if (neck == 0) { print "unreadable"; exit }
      tail = 3 - neck
      print pc[tail] "," pr[tail], pc[neck] "," pr[neck], pc[0] "," pr[0]
    }' "$1"
}

# What the snake of snake_of() is doing, as "KIND COLUMN": right H (along row 4, its head at
# column H), down T (turned down from row 4 at column T), round T (down at column T, then left:
# the U-turn), left T (along row 5 to the left, its tail at column T), or other.
shape_kind() {
  awk -F'[ ,]' '{
    tc = $1; tr = $2; nc = $3; nr = $4; hc = $5; hr = $6
    if (tr == 4 && nr == 4 && hr == 4 && nc == tc + 1 && hc == nc + 1) print "right", hc
    else if (tr == 4 && nr == 4 && hr == 5 && nc == tc + 1 && hc == nc) print "down", nc
    else if (tr == 4 && nr == 5 && hr == 5 && nc == tc && hc == nc - 1) print "round", tc
    else if (tr == 5 && nr == 5 && hr == 5 && nc == tc - 1 && hc == nc - 1) print "left", tc
    else print "other", 0
  }' <<<"$1"
}

# Whether now.png shows the red "Pause" of the score panel, right of the grid near its foot.
label_shown() {
  local area="110x55+$((cell_left + 700))+$((cell_top + 515))"
  [ "$(convert "$shots/now.png" -crop "$area" txt:- | grep -ci '#FF0000')" -gt 0 ]
}
paused() { look && label_shown; }
going_on() { look && ! label_shown; }
# Waits for the game to be paused, then keeps that look as NAME.png and its cells as NAME.txt.
paused_look() {
  wait_for "the pause (\"Pause\" blinking)" 10 paused
  cp "$shots/now.png" "$shots/$1.png"
  cells >"$shots/$1.txt"
}
rows_of() { sed 's/^/    /' "$shots/$1.txt"; }

paused_or_over() { paused || game_over_shown; }
# The game has been resumed and paused again by key events already sent: waits until it has
# gone on, then for the pause. Fails when the game ended instead.
look_after_resume() {
  wait_for "the game going on after P" 10 going_on
  wait_for "the pause (\"Pause\" blinking)" 10 paused_or_over
  ! game_over_shown || return 1
  paused_look "$1"
}


# One game: pauses while the snake moves right on row 4, resumes with P and presses Down and
# Left at once, then looks at the board paused again, stepping a tick at a time. Sets $verdict:
# "turned" (proven, with the looks that prove it in $proof), "again" (this game cannot prove it:
# the frog in the way, or looks that came too late) or a failure message.
attempt() {
  local n=$1 step shape turned_down="" kind column
  menu Down Return
  wait_for "the countdown" 5 countdown_shown
  wait_for "the countdown closing" 8 countdown_gone
  wait_for "the board after the countdown" 5 grid_shown
  # The display runs a tick behind the game: once the snake has been seen moving, the game's
  # head is a column ahead of the one shown.
  moved() { look && [ "$(cells | awk 'NR == 2 { print index($0, "H") - 1 }')" -ge 5 ]; }
  wait_for "the snake moving right" 5 moved
  cells >"$shots/$n-start.txt"
  if grep -q F <(sed -n 2,3p "$shots/$n-start.txt"); then
    verdict=again reason="the frog lies on rows 4 or 5, where the snake would eat it and grow"
    return
  fi

  xdotool key p
  paused_look "$n-before"
  first_look=$(snake_of "$shots/$n-before.txt")
  read -r kind column < <(shape_kind "$first_look")
  if [ "$kind" != right ]; then
    verdict=again reason="the paused snake is not three pieces going right along row 4: $first_look"
    return
  fi
  c=$((column + 1))
  if [ "$c" -gt 15 ]; then
    verdict=again reason="the snake is too near the wall to turn: its head at column $c"
    return
  fi

  # Resume, the two arrows, and the pause again at about the third tick after them, when the
  # screen shows the state the second left.
  xdotool key --delay 10 p Down Left sleep 0.7 key p
  for step in 1 2 3 4; do
    if ! look_after_resume "$n-after-$step"; then
      verdict="the game ended: the snake turned straight back onto itself"
      return
    fi
    shape=$(snake_of "$shots/$n-after-$step.txt")
    read -r kind column < <(shape_kind "$shape")
    case $kind in
      round)
        if [ "$column" -eq "$c" ]; then
          verdict=turned proof="$n-after-$step"
        elif [ "$column" -gt "$c" ]; then
          verdict=again reason="the keys reached the game after a tick, the turn began at column $column"
        else
          verdict="the snake turned round before the keys, at column $column"
        fi
        return
        ;;
      down)
        [ "$column" -ge "$c" ] || { verdict="the snake turned down before the keys, at column $column"; return; }
        [ "$column" -ne "$c" ] || turned_down="$n-after-$step"
        ;;
      right) ;;  # not yet
      left)
        # The tick after the U-turn proves it together with the look of the turn down.
        if [ "$column" -eq "$c" ] && [ -n "$turned_down" ]; then
          verdict=turned proof="$turned_down $n-after-$step"
        else
          verdict=again reason="the look came after the turn, too late to prove when it began"
        fi
        return
        ;;
      *)
        verdict="the snake did not turn round as meant: tail, neck and head at $shape"
        return
        ;;
    esac
    xdotool key p sleep 0.3 key p  # one tick on
  done
  verdict=again reason="four looks and the snake still going right"
}

start_game game
for n in 1 2 3 4 5; do
  attempt "$n"
  case $verdict in
    turned) break ;;
    again) echo "game $n: $reason; another game" ;;
    *)
      for file in "$shots/$n"-*.txt; do
        echo "  $(basename "$file" .txt):"
        rows_of "$(basename "$file" .txt)"
      done
      fail "$verdict"
      ;;
  esac
done
[ "$verdict" = turned ] || fail "in five games the turn never showed in a look that proves it"

echo "While moving right, the head was at column $c of row 4 (the screen, a tick behind, showed"
echo "tail, neck, head at $first_look); Down and Left 10 ms apart."
echo "Rows 3 to 6 with the game paused before the keys ($n-before.png):"
rows_of "$n-before"
for look in $proof; do
  echo "and after them ($look.png), tail, neck, head at $(snake_of "$shots/$look.txt"):"
  rows_of "$look"
done
echo "Two ticks after the keys the head was one row down and one column left: a U-turn."

xdotool key Escape
wait_exit "on Esc"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
