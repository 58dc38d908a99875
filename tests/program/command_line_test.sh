#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program's command line, in a terminal without any display: --help and --version
# answer on standard output with status 0, a line it does not take is refused in one line of
# standard error with status 2, before any window system is looked for; Qt's own options
# (-platform offscreen here, which needs no display) start the game.
#   command_line_test.sh GAME VERSION WORK_DIR
set -euo pipefail

game=$1
version=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
# shellcheck source=run_without_display.sh
source "$(dirname "$0")/run_without_display.sh"

run help -- --help
[ "$status" -eq 0 ] || fail "--help ended with status $status: $(cat "$work/help.err")"
head -1 "$work/help.out" | grep -q '^Utilisation : jeu-du-serpent ' || fail "--help printed: $(cat "$work/help.out")"
grep -q -- '-platform' "$work/help.out" || fail "--help does not name -platform"
[ ! -s "$work/help.err" ] || fail "--help wrote on standard error: $(cat "$work/help.err")"

run version -- --version
[ "$status" -eq 0 ] || fail "--version ended with status $status: $(cat "$work/version.err")"
[ "$(cat "$work/version.out")" = "jeu-du-serpent $version" ] || fail "--version printed: $(cat "$work/version.out")"
[ ! -s "$work/version.err" ] || fail "--version wrote on standard error: $(cat "$work/version.err")"

# Each refused line: its name, what the line must quote, then the arguments.
refused=(
  "unknown-option|--bogus|--bogus"
  "operand|partie|partie"
  "missing-value|-platform|-platform"
  "joined-platform|-platform=offscreen|-platform=offscreen"
  "after-qt-options|--couleur|-platform offscreen --couleur"
)
for case in "${refused[@]}"; do
  IFS='|' read -r name quoted arguments <<<"$case"
  read -ra words <<<"$arguments"
  run "$name" -- "${words[@]}"
  [ "$status" -eq 2 ] || fail "$name ($arguments): status $status, not 2: $(cat "$work/$name.err")"
  [ ! -s "$work/$name.out" ] || fail "$name: standard output has: $(cat "$work/$name.out")"
  [ "$(lines "$work/$name.err")" -eq 1 ] || fail "$name: not one line on standard error: $(cat "$work/$name.err")"
  grep -qF "« $quoted »" "$work/$name.err" || fail "$name: the line does not quote $quoted: $(cat "$work/$name.err")"
  grep -q 'utilisation : jeu-du-serpent' "$work/$name.err" || fail "$name: no usage: $(cat "$work/$name.err")"
done

# Qt's options start the game; it is up once it answers the session's signals (which it sets
# up right after its application object), and then ends on SIGTERM with status 0.
terminating_caught() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}
accepted=(
  "one-dash|-platform offscreen"
  "two-dashes|--platform offscreen"
  "qt-options|-platform offscreen -reverse -style fusion -stylesheet=/dev/null -qwindowtitle Serpent -session s_1"
)
for case in "${accepted[@]}"; do
  IFS='|' read -r name arguments <<<"$case"
  read -ra words <<<"$arguments"
  "${without_display[@]}" "$game" "${words[@]}" >"$work/$name.out" 2>"$work/$name.err" </dev/null &
  pid=$!
  deadline=$((SECONDS + 30))
  until terminating_caught "$pid"; do
    kill -0 "$pid" 2>/dev/null || {
      status=0
      wait "$pid" || status=$?
      fail "$name ($arguments) ended with status $status before its game started: $(cat "$work/$name.err")"
    }
    [ $SECONDS -lt $deadline ] || fail "$name: the game did not start within 30 s"
    sleep 0.05
  done
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$name ($arguments): status $status on SIGTERM: $(cat "$work/$name.err")"
  ! grep -q '^jeu-du-serpent :' "$work/$name.err" || fail "$name: refused: $(cat "$work/$name.err")"
  clean_output "$name"
done
echo "--help, --version, refused lines and Qt's options behave; the outputs are in $work"
