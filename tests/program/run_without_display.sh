# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program as a terminal with no display at all would: no X server, no Wayland
# compositor, no platform named, an empty runtime folder of the test's own. Sourced by the
# tests of this folder, which set $game and $work.
#   run NAME [VARIABLE=VALUE...] -- [ARGUMENT...]   output in $work/NAME.out and NAME.err; status in $status

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

runtime="$work/runtime"
mkdir -p -m 700 "$runtime"

without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM "XDG_RUNTIME_DIR=$runtime")

run() {
  local name=$1
  shift
  local variables=()
  while [ "$1" != "--" ]; do
    variables+=("$1")
    shift
  done
  shift
  status=0
  "${without_display[@]}" "${variables[@]}" "$game" "$@" >"$work/$name.out" 2>"$work/$name.err" </dev/null || status=$?
}

lines() { wc -l <"$1"; }

# No sanitizer report and no sign of an abort in what the program wrote.
clean_output() {
  local name=$1
  ! grep -qE 'Sanitizer|runtime error|leaked in|Aborted|core dumped' "$work/$name.err" ||
    fail "$name: $(cat "$work/$name.err")"
}
