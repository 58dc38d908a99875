#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Random play at length: the random-play test of tests/reliability, run on many seeds at once
# (one per core at a time, or JOBS), with the figures of all of them added up.
#   bench/random-play.sh [EVENTS [EVENTS_PER_SEED [FIRST_SEED]]]
# EVENTS defaults to 2 000 000, EVENTS_PER_SEED to 20 000, FIRST_SEED to 1; JOBS seeds run at a
# time (the number of cores unless set). A failing seed is printed with the command that replays
# it alone.
set -euo pipefail
cd "$(dirname "$0")/.."

events=${1:-2000000}
per_seed=${2:-20000}
first=${3:-1}
seeds=$(((events + per_seed - 1) / per_seed))
jobs=${JOBS:-$(nproc)}
JOBS=$jobs make --no-print-directory build >/dev/null
test=build/tests/reliability/random_play_tests
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

echo "random play: $seeds seeds from $first, $per_seed events each, $jobs at a time"
start=$SECONDS
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} sh -c \
  "SERPENT_RANDOM_SEED={} SERPENT_RANDOM_EVENTS=$per_seed QT_QPA_PLATFORM=offscreen $test >$logs/{}.log 2>&1 || echo {} >>$logs/failed"
elapsed=$((SECONDS - start))

cat "$logs"/*.log | awk -v elapsed="$elapsed" '
  /^random play:/ {
    events += $5; games += $7; frogs += $9; closed += $11; virtual += $15; held += $17
  }
  /^  states seen:/ {
    sub(/^  states seen: */, "")
    n = split($0, parts, ";")
    for (i = 1; i <= n; i++) {
      entry = parts[i]
      gsub(/^ +| +$/, "", entry)
      if (entry == "") continue
      count = entry; sub(/.* /, "", count)
      name = entry; sub(/ [0-9]+$/, "", name)
      states[name] += count
    }
  }
  END {
    printf "  %d events, %d games, %d frogs eaten, %d programs closed, %d arrows held\n",
      events, games, frogs, closed, held
    printf "  %.1f hours of play in virtual time, %d s on the wall clock\n", virtual / 3600, elapsed
    printf "  rule checks by state:"
    for (name in states) printf " %s %d;", name, states[name]
    printf "\n"
  }'
if [ -s "$logs/failed" ]; then
  for seed in $(sort -n "$logs/failed"); do
    echo "FAILED: seed $seed — replay with:"
    echo "  SERPENT_RANDOM_SEED=$seed SERPENT_RANDOM_EVENTS=$per_seed QT_QPA_PLATFORM=offscreen $test"
    grep -A3 "Failure" "$logs/$seed.log" | sed 's/^/    /'
  done
  exit 1
fi
