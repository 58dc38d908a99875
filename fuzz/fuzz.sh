#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang and libFuzzer in a folder of their own, then fuzzes one of
# them for the given number of seconds (60 unless told), starting from its committed seeds and
# regressions.
#
#   fuzz/fuzz.sh [seconds]
#   FUZZ_TARGET     stored_bitmap (the bitmap reader, unless told) or score_table (the best-score
#                   table)
#   FUZZ_BUILD_DIR  the build folder (build-fuzz/ in the repository unless told); the inputs
#                   that reach new code are kept in its <target>/corpus/ folder, crash files in
#                   <target>/crashes/
#   FUZZ_WORKERS    fuzzing processes run side by side (1 unless told)
#   FUZZ_VALUE_PROFILE  1 to have libFuzzer also keep the inputs that bring compared values
#                   closer (-use_value_profile), 0 not to; each target has its default below
#
# Ends with the run's figures: executions, executions per second, time, coverage, corpus size
# and the crash files found. Exits non-zero when the fuzzer found something.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-$repo/build-fuzz}
workers=${FUZZ_WORKERS:-1}
target=${FUZZ_TARGET:-stored_bitmap}
case "$target" in
  stored_bitmap)
    what="the stored bitmap reader"
    max_len=4096       # room for every seed (a sprite is 3112 bytes) and more
    value_profile=1    # guides the sides and the length towards each other
    ;;
  score_table)
    what="the best-score table"
    max_len=4100       # just over the largest stored data the reader takes (4096 bytes)
    value_profile=0    # as much coverage here, at nearly three times the executions per second
    ;;
  *)
    echo "fuzz/fuzz.sh: FUZZ_TARGET is stored_bitmap or score_table, not '$target'" >&2
    exit 2
    ;;
esac
value_profile=${FUZZ_VALUE_PROFILE:-$value_profile}
for number in "$seconds" "$workers"; do
  if ! [[ "$number" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: fuzz/fuzz.sh [seconds], with FUZZ_WORKERS a positive count" >&2
    exit 2
  fi
done
if ! [[ "$value_profile" =~ ^[01]$ ]]; then
  echo "fuzz/fuzz.sh: FUZZ_VALUE_PROFILE is 0 or 1, not '$value_profile'" >&2
  exit 2
fi

bash "$repo/scripts/install-deps.sh" fuzz
cmake -S "$repo/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build"

work=$build/$target
mkdir -p "$work/corpus" "$work/crashes"
crashes_before=$(find "$work/crashes" -type f | wc -l)
options=(
  -max_total_time="$seconds"
  -max_len="$max_len"
  -use_value_profile="$value_profile"
  -timeout=10
  -print_final_stats=1
  -artifact_prefix="$work/crashes/"
)
if [ "$workers" -gt 1 ]; then
  options+=(-fork="$workers")
  # The forked jobs share their inputs through a folder under TMPDIR: keep it in the build.
  mkdir -p "$work/tmp"
  export TMPDIR="$work/tmp"
fi

log="$work/fuzz.log"
started=$(date +%s)
set +e
# New inputs go to the first folder only; the committed ones are read, never written.
"$build/fuzz_$target" "${options[@]}" "$work/corpus" "$repo/fuzz/corpus/$target" "$repo/fuzz/regressions/$target" 2>&1 |
  tee "$log"
status=${PIPESTATUS[0]}
set -e
elapsed=$(($(date +%s) - started))

echo
echo "== fuzzing $what ($target): $elapsed s wall time, $workers process(es), log in $log"
# The last status line carries the totals: #executions, cov, ft, corp and exec/s.
grep -E '^#[0-9]+' "$log" | tail -n 1 || true
grep -E '^(Done [0-9]+ runs|stat::number_of_executed_units|stat::average_exec_per_sec|INFO: exiting)' "$log" || true
echo "working corpus: $(find "$work/corpus" -type f | wc -l) inputs in $work/corpus" \
  "(seeds: $(find "$repo/fuzz/corpus/$target" -type f | wc -l))"
crashes_after=$(find "$work/crashes" -type f | wc -l)
echo "crash files: $((crashes_after - crashes_before)) new, $crashes_after in $work/crashes"
find "$work/crashes" -type f -newermt "@$started" -print
exit "$status"
