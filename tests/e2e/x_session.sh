# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The means of the end-to-end tests, sourced by each: an X session of their own
# (scripts/x-session.sh: Xvfb, and the window manager X_WINDOW_MANAGER names), the program
# started on it, polling for what the screen shows, and the menu as a player uses it.
# Expects $logs (a folder for the logs and screenshots) to be set.

# Says what failed, which windows the screen showed at that moment and where the keyboard was:
# the window manager's record of the active window, and the X input focus.
fail() {
  echo "FAILED: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    echo "windows shown: $(xdotool search --onlyvisible --name '' getwindowname %@ 2>/dev/null |
      grep -v '^$' | tr '\n' '|' || true)" >&2
    local active focus
    active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$active" ] && active=$((active))
    focus=$(xdotool getwindowfocus 2>/dev/null || true)
    echo "keyboard: active window ${active:-none named}$([ -n "$active" ] && [ "$active" != 0 ] &&
      xdotool getwindowname "$active" 2>/dev/null | sed 's/^/ (/; s/$/)/'), input focus ${focus:-unknown}$(
      [ -n "$focus" ] && xdotool getwindowname "$focus" 2>/dev/null | sed 's/^/ (/; s/$/)/')" >&2
  fi
  exit 1
}

# shellcheck source=../../scripts/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-session.sh"

game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  x_session_stop
}
trap cleanup EXIT

x_session_start "$logs"

# Best scores that no game of a test can enter: a frog the snake eats by chance on its way to
# the wall must not bring up the name window in the middle of a test. A test that keeps scores
# of its own names its data folder (X_DATA_HOME) and starts from the program's default table.
if [ -z "${X_DATA_HOME:-}" ]; then
  mkdir -p "$XDG_DATA_HOME/jeu-du-serpent"
  printf 'AAAAA 50000\r\nBBBBB 40000\r\nCCCCC 30000\r\nDDDDD 20000\r\nEEEEE 10000' \
    >"$XDG_DATA_HOME/jeu-du-serpent/scores"
fi

# The whole screen into a PNG file, compressed lightly: a desktop's background picture (mutter's)
# takes ImageMagick's usual compression a second a shot, in which a running snake crosses five
# cells that a test polling the screen would never see.
screenshot() { import -window root -quality 10 "$1"; }

# The corner of the grid's selected cell (its top-left one, in the selection colour) in the
# WIDTH x HEIGHT corner of the board's area in a screenshot, as "X Y" from that corner; nothing
# when the colour is not there. The frog may sit on the cell, hiding all of its colour but a
# band along the bottom: the corner is read from the colour's left and bottom edges, which the
# band keeps.
#   selected_cell SCREENSHOT WIDTH HEIGHT RATIO
selected_cell() {
  convert "$1" -crop "$2x$3+${left}+${top}" txt:- | awk -F'[,:]' -v side=$((32 * $4)) '
    tolower($0) ~ /#0078d7/ { x = $1 + 0; y = $2 + 0; if (found == 0 || x < left) left = x; if (y > bottom) bottom = y; found = 1 }
    END { if (found) print left, bottom - side + 1 }'
}

# Whether a condition comes to hold before the time (seconds) runs out, polled every 50 ms.
#   comes_within SECONDS CONDITION...
comes_within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

# Waits for a condition, failing the test if it does not hold in time. The time is a deadline
# against a hung program, far above what any machine needs.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  comes_within "$seconds" "$@" || fail "$what did not happen within $seconds s"
}

# The window's own area on the screen, inside whatever frame a window manager put around it
# (xdotool counts a reparenting manager's frame twice): sets X, Y, WIDTH and HEIGHT.
window_area() {
  eval "$(xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { print "X=" $2 + 0 }
    /Absolute upper-left Y/ { print "Y=" $2 + 0 }
    /^ *Width:/ { print "WIDTH=" $2 + 0 }
    /^ *Height:/ { print "HEIGHT=" $2 + 0 }')"
}
# The window manager's outermost window around a client window (the client itself when it is
# not reparented).
outer_window() {
  local window=$1 root parent
  while :; do
    read -r root parent <<<"$(xwininfo -tree -id "$window" |
      awk '/Root window id/ { r = $4 } /Parent window id/ { p = $4 } END { print r, p }')"
    [ "$parent" = "$root" ] && break
    window=$parent
  done
  echo "$window"
}
# A window's outer rectangle on the screen, border included, as "LEFT TOP WIDTH HEIGHT".
outer_rectangle() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } /Border width/ { b = $NF }
    END { print x, y, w + 2 * b, h + 2 * b }'
}
# The frame a window manager says it drew around a window, as "LEFT RIGHT TOP BOTTOM"; nothing
# when it says nothing.
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | awk -F' = ' 'NF == 2 { gsub(/,/, "", $2); print $2 }'
}
# A window's frame as a player sees it, as "LEFT TOP WIDTH HEIGHT": the window grown by the
# frame its manager says it drew, which leaves out the invisible borders that some (metacity,
# mutter) put around the visible frame to be grabbed for resizing; where the manager says
# nothing (twm), the outermost window around it.
window_frame() {
  local extents frame_left frame_right frame_top frame_bottom X Y WIDTH HEIGHT
  extents=$(frame_extents "$1")
  if [ -n "$extents" ]; then
    read -r frame_left frame_right frame_top frame_bottom <<<"$extents"
    window_area "$1"
    echo "$((X - frame_left)) $((Y - frame_top)) $((WIDTH + frame_left + frame_right)) $((HEIGHT + frame_top + frame_bottom))"
  else
    outer_rectangle "$(outer_window "$1")"
  fi
}
# Whether the window manager has framed the window: it says what frame it drew, or has put the
# window into a frame window of its own.
framed() { [ -n "$(frame_extents "$1")" ] || [ "$(outer_window "$1")" != "$1" ]; }
visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | awk 'NR == 1'; }
# The program's window shown with that role (WM_WINDOW_ROLE, the name of its definition:
# frmplateau, frmDepart, frmGameOver...), which tells apart the windows that share the game's name
# as their caption.
visible_role() {
  local window
  for window in $(xdotool search --onlyvisible --classname '^jeu-du-serpent$' 2>/dev/null); do
    if [ "$(xprop -id "$window" WM_WINDOW_ROLE 2>/dev/null)" = "WM_WINDOW_ROLE(STRING) = \"$1\"" ]; then
      echo "$window"
      return
    fi
  done
}
# Whether one of the program's menus is open: a window of its own that the window manager does
# not manage (override-redirect), as a menu's list is; the game has no other such window. (A
# count of the windows shown would be fooled by a window manager's frame parts, which outlive
# the window they framed for a moment; and Qt names the type of a menu's window only the first
# time it opens.)
menu_open() {
  local window
  for window in $(xdotool search --onlyvisible --classname '^jeu-du-serpent$' 2>/dev/null); do
    [[ $(xwininfo -id "$window" 2>/dev/null) == *"Override Redirect State: yes"* ]] && return 0
  done
  return 1
}
menu_closed() { ! menu_open; }
board_shown() { [ -n "$(visible_window 'Jeu du Serpent')" ]; }
# The windows shown over the board, by their captions, or their roles where the caption is the
# game's name.
countdown_shown() { [ -n "$(visible_role frmDepart)" ]; }
countdown_gone() { [ -z "$(visible_role frmDepart)" ]; }
game_over_shown() { [ -n "$(visible_role frmGameOver)" ]; }
game_over_gone() { [ -z "$(visible_role frmGameOver)" ]; }
help_shown() { [ -n "$(visible_window Aide)" ]; }
help_gone() { [ -z "$(visible_window Aide)" ]; }
exited() { ! kill -0 "$game_pid" 2>/dev/null; }

# Starts the program with its output in $logs/NAME.log and waits for the board; sets $board,
# $left and $top (the board's client area on the screen).
start_game() {
  x_start "$1" "$game"
  game_pid=$x_started_pid
  wait_for "the board window" 20 board_shown
  board=$(visible_role frmplateau)
  local X Y WIDTH HEIGHT
  window_area "$board"
  left=$X top=$Y
  xdotool windowfocus "$board"
}

# Opens "Fichier" with the mouse, waits for its list, then plays the keys given on it
# ("Right" goes on to the "?" menu, whose first entry is then selected).
menu() {
  xdotool mousemove $((left + 25)) $((top + 10)) click 1
  wait_for "the Fichier menu" 5 menu_open
  xdotool key "$@"
}

# "Nouvelle partie" from the menu, and its countdown up.
new_game() {
  menu Down Return
  wait_for "the countdown" 5 countdown_shown
}

# Waits for the program to end and returns its status in $status.
wait_exit() {
  wait_for "the program ending ($1)" 20 exited
  status=0
  wait "$game_pid" || status=$?
  game_pid=""
}
