#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end: a build of the program whose sprite set is broken (a resource missing or cut
# short). It says which resource in a message box and on standard error, ends with a non-zero
# status once the box is closed, and does not crash; built with the sanitizers, their exit check
# must pass too.
#   broken_sprite_test.sh GAME LOG_DIR RESOURCE_NAME
set -euo pipefail

# shellcheck source=end_to_end.sh
source "$(dirname "$0")/end_to_end.sh"
resource=$3

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

"$game" >"$logs/game.log" 2>&1 &
game_pid=$!
message_box() { [ -n "$(visible_window 'Jeu du Serpent')" ]; }
wait_for "the message box" 20 message_box
box=$(visible_window 'Jeu du Serpent')
import -window "$box" "$logs/message.png"
# The box, not the board: a board window would be far larger than a message box.
eval "$(xdotool getwindowgeometry --shell "$box")"
[ "$WIDTH" -lt 700 ] && [ "$HEIGHT" -lt 400 ] || fail "a ${WIDTH}x${HEIGHT} window shows instead of a message box"
grep -q "$resource" "$logs/game.log" || fail "standard error does not name $resource:
$(cat "$logs/game.log")"

xdotool windowfocus "$box" key Return
wait_exit "once its message box is closed"
[ "$status" -ne 0 ] || fail "the program ended with status 0 without its sprites"
[ "$status" -lt 128 ] || fail "the program was killed by signal $((status - 128))"
if grep -qE 'Sanitizer|runtime error|leaked in' "$logs/game.log"; then
  fail "a sanitizer report:
$(cat "$logs/game.log")"
fi
[ -z "$(visible_window 'Jeu du Serpent')" ] || fail "a window is left on the screen"
echo "Without $resource the program said so and ended with status $status; its output is in $logs"
