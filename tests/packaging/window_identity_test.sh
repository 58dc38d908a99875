#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The running program as the desktop sees it, on an X server of its own: the window's class,
# caption and icon (in every size the desktop's icons have) agree with the menu entry, so that launchers and docks group the window
# with the entry; and with QT_SCALE_FACTOR=2 the window takes twice the screen pixels.
#   window_identity_test.sh GAME SOURCE_DIR LOG_DIR
set -euo pipefail
# x_session.sh starts $game and sets $board and $status.
# shellcheck disable=SC2034,SC2154

game=$1
source_dir=$2
logs=$3
mkdir -p "$logs"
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
read -r width height <<<"$(board_size)"
quit_game

QT_SCALE_FACTOR=2 start_game scaled
read -r scaled_width scaled_height <<<"$(board_size)"
if [ "$scaled_width" -ne $((2 * width)) ] || [ "$scaled_height" -ne $((2 * height)) ]; then
  fail "at a scale of 2 the board is ${scaled_width}x${scaled_height}, at 1 ${width}x${height}"
fi
quit_game
echo "class $class, caption '$(key Name)', icons ${all_icon_sizes%,}, board ${width}x${height} and ${scaled_width}x${scaled_height}"
