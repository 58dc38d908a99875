#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The running program as the desktop sees it, on an X server of its own under a window manager
# (openbox): the window's class, caption and icon (in every size the desktop's icons have) agree
# with the menu entry, so that launchers and docks group the window with the entry; every window
# is captioned in French for task bars and window lists, the frameless ones with the game's
# name; each asks for the title-bar buttons that do something, and the window manager offers to
# maximise none of them; the help window minimised takes the board with it; and with QT_SCALE_FACTOR=2 the window takes twice the screen pixels.
#   window_identity_test.sh GAME SOURCE_DIR LOG_DIR
set -euo pipefail
# x_session.sh starts $game and sets $board and $status.
# shellcheck disable=SC2034,SC2154

game=$1
source_dir=$2
logs=$3
mkdir -p "$logs"
export X_WINDOW_MANAGER=openbox
# shellcheck source=../e2e/x_session.sh
source "$source_dir/tests/e2e/x_session.sh"

desktop="$source_dir/packaging/jeu-du-serpent.desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }
entry_id=$(basename "$desktop" .desktop)

# Width and height of the board window on the screen, in device pixels.
board_size() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$board")"
  echo "$WIDTH $HEIGHT"
}

quit_game() {
  xdotool key Escape
  wait_exit "Esc on the board"
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

start_game plain
class=$(xprop -id "$board" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"$entry_id\", \"$(key StartupWMClass)\"" ] ||
  fail "window class $class; the entry $entry_id expects the class '$(key StartupWMClass)'"
caption=$(xprop -id "$board" _NET_WM_NAME)
[ "$caption" = "_NET_WM_NAME(UTF8_STRING) = \"$(key Name)\"" ] || fail "caption $caption; the entry is named '$(key Name)'"
# The program's picture, then its square renditions for the panels that show only those, which
# the board is given once it is on the screen. The whole property is read (-len), and read on
# (grep): xprop is not cut off mid-write.
icon_sizes() { xprop -len 100000000 -id "$board" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sed 's/^Icon (\(.*\))$/\1/' | tr '\n' ,; }
all_icon_sizes="50 x 39,16 x 16,22 x 22,24 x 24,32 x 32,48 x 48,64 x 64,128 x 128,256 x 256,"
every_icon_size() { [ "$(icon_sizes)" = "$all_icon_sizes" ]; }
wait_for "the window's icon in every size" 5 every_icon_size
# Every square as the X server holds it, pixel for pixel the desktop icon of its size: rows top
# down, each pixel 0xAARRGGBB.
xprop -len 100000000 -f _NET_WM_ICON 32c '=$0+\n' -id "$board" _NET_WM_ICON | tr -d ' ' | cut -d= -f2 | tr ',' '\n' |
  awk -v out="$logs/icon-" '
    left == 0 { if (width == "") { width = $1; next } height = $1; left = width * height; file = out width "x" height; next }
    { print > file; if (--left == 0) width = "" }'
for size in 16 22 24 32 48 64 128 256; do
  convert "$source_dir/packaging/icons/hicolor/${size}x${size}/apps/jeu-du-serpent.png" -depth 8 rgba:- |
    od -An -v -tu1 -w4 | awk '{ printf "%.0f\n", (($4 * 256 + $1) * 256 + $2) * 256 + $3 }' >"$logs/expected-icon-$size"
  cmp -s "$logs/expected-icon-$size" "$logs/icon-${size}x${size}" ||
    fail "the window's ${size}x${size} icon is not the desktop icon of that size"
done

# The caption of a window as the window manager reads it.
expect_caption() {
  local caption
  caption=$(xprop -id "$2" _NET_WM_NAME)
  [ "$caption" = "_NET_WM_NAME(UTF8_STRING) = \"$3\"" ] || fail "$1 captioned $caption"
}
# The title-bar buttons a window asks for in its Motif hints, which Qt writes from the window's
# flags: of the functions minimise (8), maximise (16) and close (32), and of the decorations the
# system menu (16), minimise (32) and maximise (64), those given; the window manager offers no
# maximising (the windows keep one size).
#   expect_title_bar NAME WINDOW FUNCTIONS DECORATIONS
expect_title_bar() {
  local flags functions decorations
  read -r flags functions decorations _ <<<"$(xprop -id "$2" _MOTIF_WM_HINTS | sed 's/^.*= //; s/,//g')"
  [ $((flags & 3)) -eq 3 ] || fail "$1 states no functions or decorations in its Motif hints: $flags"
  [ $((functions & 56)) -eq "$3" ] || fail "$1 asks for the functions $functions, not $3 of 56"
  [ $((decorations & 112)) -eq "$4" ] || fail "$1 asks for the decorations $decorations, not $4 of 112"
  if xprop -id "$2" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MAXIMIZE; then
    fail "the window manager offers to maximise $1"
  fi
}
# A frameless window asks for no decorations at all.
expect_frameless() {
  local flags functions decorations
  read -r flags functions decorations _ <<<"$(xprop -id "$2" _MOTIF_WM_HINTS | sed 's/^.*= //; s/,//g')"
  [ $((flags & 2)) -eq 2 ] && [ $((decorations)) -eq 0 ] || fail "$1 asks for the decorations $decorations"
}
about_shown() { [ -n "$(visible_window 'A Propos...')" ]; }
about_gone() { [ -z "$(visible_window 'A Propos...')" ]; }

expect_title_bar "the board" "$board" $((8 + 32)) $((16 + 32))
xprop -id "$board" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MINIMIZE ||
  fail "the window manager does not offer to minimise the board"
xdotool key F1
wait_for "F1 opening the help" 5 help_shown
expect_caption "the help window" "$(visible_window Aide)" Aide
expect_title_bar "the help window" "$(visible_window Aide)" 32 16
screenshot "$logs/help-title-bar.png"
# openbox gives the help window a minimise button whatever its hints ask: minimised, the help
# takes the board with it, and comes back with it, rather than leave the board waiting for a
# window hidden away.
help=$(visible_window Aide)
iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
both_iconic() { iconic "$help" && iconic "$board"; }
both_back() { ! iconic "$help" && ! iconic "$board"; }
xdotool windowminimize "$help"
wait_for "the board minimised with the help window" 5 both_iconic
xdotool windowactivate "$board"
wait_for "the help window back with the board" 5 both_back
xdotool key Return
wait_for "the help window closing" 5 help_gone
menu Right Down Return
wait_for "the about window" 5 about_shown
expect_title_bar "the about window" "$(visible_window 'A Propos...')" 32 16
screenshot "$logs/about-title-bar.png"
xdotool key Return
wait_for "the about window closing" 5 about_gone
xdotool key ctrl+n
wait_for "the countdown" 5 countdown_shown
expect_caption "the countdown" "$(visible_role frmDepart)" "$(key Name)"
expect_frameless "the countdown" "$(visible_role frmDepart)"
wait_for "the game-over window" 20 game_over_shown
expect_caption "the game-over window" "$(visible_role frmGameOver)" "$(key Name)"
expect_frameless "the game-over window" "$(visible_role frmGameOver)"
wait_for "the game-over window closing" 6 game_over_gone
screenshot "$logs/board-title-bar.png"

read -r width height <<<"$(board_size)"
quit_game

QT_SCALE_FACTOR=2 start_game scaled
read -r scaled_width scaled_height <<<"$(board_size)"
if [ "$scaled_width" -ne $((2 * width)) ] || [ "$scaled_height" -ne $((2 * height)) ]; then
  fail "at a scale of 2 the board is ${scaled_width}x${scaled_height}, at 1 ${width}x${height}"
fi
quit_game
echo "class $class, caption '$(key Name)' (the countdown's and GAME OVER's too), the title bars' buttons, icons ${all_icon_sizes%,}, board ${width}x${height} and ${scaled_width}x${scaled_height}"
