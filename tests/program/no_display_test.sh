#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program with nothing to open its windows on, or a window system that does not start:
# one French line on standard error, status 1, nothing on standard output, no abort (and so no
# core dump).
#   no_display_test.sh GAME WORK_DIR
set -euo pipefail

game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
# shellcheck source=run_without_display.sh
source "$(dirname "$0")/run_without_display.sh"

# Each case: its name, what the line must say, then the variables and arguments of the run.
cases=(
  "nothing|ni X (DISPLAY) ni Wayland|--"
  "wayland-named-without-socket|ni X (DISPLAY) ni Wayland|WAYLAND_DISPLAY=wayland-7 --"
  "unknown-platform-variable|« bogus »|QT_QPA_PLATFORM=bogus --"
  "unknown-platform-option|« bogus »|-- -platform bogus"
  "x-named-without-server|« xcb »|-- -platform xcb"
  "dead-x-display|« :97 »|DISPLAY=:97 --"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name said words <<<"$case"
  read -ra words <<<"$words"
  run "$name" "${words[@]}"
  [ "$status" -eq 1 ] || fail "$name: status $status, not 1; standard error:
$(cat "$work/$name.err")"
  [ ! -s "$work/$name.out" ] || fail "$name: standard output has: $(cat "$work/$name.out")"
  [ "$(lines "$work/$name.err")" -eq 1 ] || fail "$name: not one line on standard error:
$(cat "$work/$name.err")"
  grep -q "^jeu-du-serpent : .*fenêtres\.$" "$work/$name.err" || fail "$name: not the game's line: $(cat "$work/$name.err")"
  grep -qF "$said" "$work/$name.err" || fail "$name: the line does not say '$said': $(cat "$work/$name.err")"
  clean_output "$name"
done
# Qt's diagnostics, when asked for, are written before the game's line rather than dropped.
run diagnostics QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=bogus --
[ "$status" -eq 1 ] || fail "diagnostics: status $status, not 1: $(cat "$work/diagnostics.err")"
grep -q 'bogus' <(head -n -1 "$work/diagnostics.err") || fail "diagnostics: Qt's lines were dropped: $(cat "$work/diagnostics.err")"
tail -1 "$work/diagnostics.err" | grep -q '^jeu-du-serpent : .*« bogus »' ||
  fail "diagnostics: the game's line is not the last: $(cat "$work/diagnostics.err")"
clean_output diagnostics

echo "Without a display, or with one that does not start, the program says so in one line and ends with status 1"
