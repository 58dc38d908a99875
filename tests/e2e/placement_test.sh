#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: where the windows stand under a window manager that frames them (X_WINDOW_MANAGER,
# on a screen of X_SCREEN), read from the X server's own windows: the frame of each is the one its
# manager says it drew (_NET_FRAME_EXTENTS), or else the manager's window that holds it. The board
# is centred by its frame, with the frame's top-left corner kept in the screen's free area
# (_NET_WORKAREA, the whole screen without one), so that the title bar and the menu stay
# reachable; the help and about frames have their top-left corners at 414, 318 and 569, 418; the
# frameless countdown is centred and the frameless game-over window at 544, 468, exactly. Where the window manager tells the frame before a window
# shows, the board stands at its place from the first moment it is seen.
# With X_MONITORS, the screen is cut into those monitors (RandR 1.5), each NAME:WIDTHxHEIGHT+X+Y,
# the primary marked with a leading *: the board is centred on the primary monitor, and every
# other window stands on the board's monitor, its place counted from that monitor's corner, while
# the pointer is on another monitor.
#   placement_test.sh GAME LOG_DIR CHECK...
# CHECK is one of, in the order given: help, about (their places), countdown (a game started with
# the mouse from the menu, and the countdown's place), game-over (that game's end and the game-over
# window's place).
set -euo pipefail
# x_session.sh starts $game and sets $board and $status.
# shellcheck disable=SC2034,SC2154

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"
shift 2
checks=("$@")

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# The monitors: the primary (else the first) takes the screen's output, so that the server's own
# monitor for the whole screen goes, and a window manager that makes that output the primary one
# (mutter does) leaves the primary monitor as it is; the others stand on no output. The board's
# monitor is the primary, else the whole screen; the pointer waits on another one where there is
# one.
read -r screen_width screen_height <<<"$(xdpyinfo |
  awk '/dimensions:/ { split($2, size, "x"); print size[1], size[2] }')"
monitor_left=0 monitor_top=0 monitor_width=$screen_width monitor_height=$screen_height
pointer_away=""
read -ra monitors <<<"${X_MONITORS:-}"
first_takes_output=true
[[ ${X_MONITORS:-} == *'*'* ]] && first_takes_output=false
for monitor in "${monitors[@]}"; do
  name=${monitor%%:*} geometry=${monitor#*:}
  IFS='x+' read -r width height x y <<<"$geometry"
  output=none
  if $first_takes_output || [[ $name == \** ]]; then output=screen; fi
  first_takes_output=false
  # Some 96 dpi in millimetres, as a monitor reports its size.
  xrandr --setmonitor "$name" "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))+$x+$y" "$output" ||
    fail "xrandr could not set the monitor $monitor"
  if [[ $name == \** ]]; then
    monitor_left=$x monitor_top=$y monitor_width=$width monitor_height=$height
  else
    pointer_away="$((x + width / 2)) $((y + height / 2))"
  fi
done
[ -n "${X_MONITORS:-}" ] && xrandr --listmonitors >"$logs/monitors.txt"

frame_of() { window_frame "$1"; }
client_of() { outer_rectangle "$1"; }

# The free area: the whole screen unless the window manager says otherwise.
read -r free_left free_top <<<"$(xprop -root _NET_WORKAREA 2>/dev/null |
  awk -F'[=,]' 'NF >= 3 { print $2 + 0, $3 + 0; exit }')"
free_left=${free_left:-0} free_top=${free_top:-0}
tells_frame_before_showing=false
xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_REQUEST_FRAME_EXTENTS && tells_frame_before_showing=true
max() { echo $(($1 > $2 ? $1 : $2)); }

figures="$logs/figures.txt"
: >"$figures"
# Checks that a window's outer frame has its top-left corner at LEFT TOP; notes the figures.
expect_frame_at() {
  local name=$1 window=$2 left=$3 top=$4 x y w h
  read -r x y w h <<<"$(frame_of "$window")"
  echo "$name: frame ${w}x${h} at $x, $y; expected at $left, $top" >>"$figures"
  [ "$x" -eq "$left" ] && [ "$y" -eq "$top" ] || fail "$name: the frame's corner is at $x, $y, not $left, $top"
}
# Checks that a frameless window is its own frame, with its corner at LEFT TOP.
expect_frameless_at() {
  local name=$1 window=$2 left=$3 top=$4
  [ "$(frame_of "$window")" = "$(client_of "$window")" ] ||
    fail "$name: framed as $(frame_of "$window") around $(client_of "$window")"
  expect_frame_at "$name" "$window" "$left" "$top"
}

start_game board
read -r first_left first_top _ <<<"$(frame_of "$board")"
# The frame is known once the window manager has framed the window.
wait_for "the board in its frame" 10 framed "$board"
read -r _ _ frame_width frame_height <<<"$(frame_of "$board")"
board_left=$(max "$(max "$free_left" "$monitor_left")" $((monitor_left + (monitor_width - frame_width) / 2)))
board_top=$(max "$(max "$free_top" "$monitor_top")" $((monitor_top + (monitor_height - frame_height) / 2)))
# The window manager's own moves of the frame end once it is framed and shown: poll until the
# frame stands where the game puts it, against a deadline.
at_place() { read -r x y _ <<<"$(frame_of "$board")"; [ "$x" -eq "$board_left" ] && [ "$y" -eq "$board_top" ]; }
wait_for "the board's frame at $board_left, $board_top (it is at $(frame_of "$board"))" 5 at_place
expect_frame_at board "$board" "$board_left" "$board_top"
if $tells_frame_before_showing; then
  [ "$first_left $first_top" = "$board_left $board_top" ] ||
    fail "the board was first seen at $first_left, $first_top, then moved to $board_left, $board_top"
fi
window_area "$board"
left=$X top=$Y

# Opens "Fichier" and plays the keys given on it: with the mouse, or, where there is another
# monitor, with F10 while the pointer waits on that monitor.
menu_pointer_away() {
  if [ -z "$pointer_away" ]; then
    menu "$@"
    return
  fi
  xdotool mousemove $pointer_away
  xdotool windowfocus "$board" key F10
  wait_for "the Fichier menu" 5 menu_open
  xdotool key "$@"
}

# Opens a window from the menu with the keys given, checks its frame's corner (counted from the
# board's monitor), closes it by Ok.
check_dialog() {
  local caption=$1 left_wanted=$((monitor_left + $2)) top_wanted=$((monitor_top + $3)) window
  shift 3
  menu_pointer_away "$@"
  dialog_shown() { [ -n "$(visible_window "$caption")" ]; }
  wait_for "the $caption window" 5 dialog_shown
  window=$(visible_window "$caption")
  wait_for "the $caption window in its frame" 5 framed "$window"
  screenshot "$logs/$caption.png"
  expect_frame_at "$caption" "$window" "$left_wanted" "$top_wanted"
  xdotool key Return
  dialog_gone() { [ -z "$(visible_window "$caption")" ]; }
  wait_for "the $caption window closing" 5 dialog_gone
}

for check in "${checks[@]}"; do
  case $check in
    help) check_dialog Aide 414 318 Right Return ;;
    about) check_dialog "A Propos..." 569 418 Right Down Return ;;
    countdown)
      # "Nouvelle partie" with the mouse: the menu is on the screen to be clicked; with Ctrl+N
      # while the pointer waits on another monitor.
      if [ -z "$pointer_away" ]; then
        menu Down Return
      else
        xdotool mousemove $pointer_away
        xdotool windowfocus "$board" key ctrl+n
      fi
      wait_for "the countdown" 5 countdown_shown
      screenshot "$logs/countdown.png"
      expect_frameless_at countdown "$(visible_role frmDepart)" \
        $((monitor_left + (monitor_width - 200) / 2)) $((monitor_top + (monitor_height - 90) / 2))
      wait_for "the countdown closing" 6 countdown_gone
      ;;
    game-over)
      # The game the countdown started runs into the wall.
      wait_for "the game-over window" 20 game_over_shown
      screenshot "$logs/game-over.png"
      expect_frameless_at "game over" "$(visible_role frmGameOver)" $((monitor_left + 544)) $((monitor_top + 468))
      wait_for "the game-over window closing" 6 game_over_gone
      ;;
    *) fail "unknown check $check" ;;
  esac
done
screenshot "$logs/board.png"

xdotool windowfocus "$board" key Escape
wait_exit "on Esc"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "Under ${X_WINDOW_MANAGER:-no window manager} on ${screen_width}x$screen_height${X_MONITORS:+ cut into $X_MONITORS}:"
cat "$figures"
