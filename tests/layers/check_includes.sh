#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers' arrows point one way, ui -> game -> platform, and the model needs no Qt: fails,
# naming each line, when
#   - a file in platform/core or game/ includes a Qt header,
#   - a file in game/ includes one of platform/qt, ui/, tests/ or bench/,
#   - a file in platform/ includes one of game/, ui/, tests/ or bench/,
#   - a file of the program (platform/, game/, ui/) includes the test support or the benchmarks',
#   - the desktop seam (platform/desktop) includes anything of the platform but the core, or a
#     back end's header,
#   - an X header (xcb, Xlib) is included outside the X11 room (platform/x11),
#   - the Wayland and offscreen room (platform/wayland) reaches the X11 room, or the other way,
#   - a file of the windows other than the program's main block (ui/run_game.cpp) and its start
#     (ui/application_start.cpp) names a desktop's back end,
#   - a room of the Qt half (platform/qt/application, drawing, input, windows) reaches another
#     one, or any but the windows reach the desktop seam, or a file stands in the Qt half outside
#     its rooms.
#   check_includes.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: check_includes.sh SOURCE_DIR}
cd "$source_dir"

found=0
# Lists the include lines of the C++ files under FOLDER that match PATTERN, as file:line: text.
offending() {
  local folder=$1 pattern=$2
  [ -d "$folder" ] || return 0
  grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$folder" || true
}
report() {
  local rule=$1 lines=$2
  [ -n "$lines" ] || return 0
  echo "$rule:"
  echo "$lines" | sed 's/^/  /'
  found=1
}

qt='Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*(\.h)?[>"]|q[a-z_]+\.h[>"]|ui_'
report "Qt in the pure C++ platform core" "$(offending platform/core "$qt")"
report "Qt in the game model" "$(offending game "$qt")"
report "the game model reaching above or beside it" "$(offending game 'platform/qt/|ui/|tests/|bench/')"
report "storage reaching the windows" "$(offending platform/storage 'platform/qt/|QtWidgets/|QtGui/|Q(Widget|Application|GuiApplication|Window)[>"]')"
report "the platform reaching above it" "$(offending platform 'game/|ui/|tests/|bench/')"
report "the program reaching test or benchmark code" "$(offending ui 'tests/|bench/')"

x_headers='xcb/|X11/'
report "the desktop seam reaching beyond the core" "$(offending platform/desktop 'platform/(qt|storage|x11|wayland)/')"
report "an X header outside the X11 room" "$( (offending platform "$x_headers"; offending game "$x_headers"; offending ui "$x_headers") | grep -v '^platform/x11/' || true)"
report "the X11 room reaching the Wayland room" "$(offending platform/x11 'platform/wayland/')"
report "the Wayland room reaching the X11 room" "$(offending platform/wayland 'platform/x11/')"
report "the back ends reaching the Qt half" "$(offending platform/x11 'platform/qt/'; offending platform/wayland 'platform/qt/')"
report "a window naming a desktop" "$(offending ui 'platform/(x11|wayland)/' | grep -vE '^ui/(run_game|application_start)\.cpp:' || true)"

qt_rooms=(application drawing input windows)
for room in "${qt_rooms[@]}"; do
  others=$(printf '%s\n' "${qt_rooms[@]}" | grep -vx "$room" | paste -sd '|')
  report "the Qt half's $room reaching another of its rooms" "$(offending "platform/qt/$room" "platform/qt/($others)/")"
  [ "$room" = windows ] || report "the Qt half's $room reaching the desktop" "$(offending "platform/qt/$room" 'platform/(desktop|x11|wayland)/')"
done
report "a file of the Qt half outside its rooms" "$(find platform/qt -maxdepth 1 -type f -name '*.[ch]*' 2>/dev/null)"

if [ "$found" -ne 0 ]; then
  echo "FAILED: includes against the layers (ui -> game -> platform)" >&2
  exit 1
fi
echo "Every include points down the layers: ui -> game -> platform; no Qt in platform/core or game/."
