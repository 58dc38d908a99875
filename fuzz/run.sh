#!/usr/bin/env bash
# Builds the stored bitmap fuzz target with clang and libFuzzer in a folder of its own, then
# fuzzes the reader for the given number of seconds (60 unless told), starting from the
# committed seeds and regressions.
#
#   fuzz/run.sh [seconds]
#   FUZZ_BUILD_DIR  the build folder (build-fuzz/ in the repository unless told); the inputs
#                   that reach new code are kept in its corpus/ folder, crash files in crashes/
#   FUZZ_WORKERS    fuzzing processes run side by side (1 unless told)
#
# Ends with the run's figures: executions, executions per second, time, coverage, corpus size
# and the crash files found. Exits non-zero when the fuzzer found something.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-$repo/build-fuzz}
workers=${FUZZ_WORKERS:-1}
for number in "$seconds" "$workers"; do
  if ! [[ "$number" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: fuzz/run.sh [seconds], with FUZZ_WORKERS a positive count" >&2
    exit 2
  fi
done

bash "$repo/scripts/install-deps.sh" fuzz
cmake -S "$repo/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build"

mkdir -p "$build/corpus" "$build/crashes"
crashes_before=$(find "$build/crashes" -type f | wc -l)
options=(
  -max_total_time="$seconds"
  -max_len=4096              # room for every seed (a sprite is 3112 bytes) and more
  -use_value_profile=1       # guides the sides and the length towards each other
  -timeout=10
  -print_final_stats=1
  -artifact_prefix="$build/crashes/"
)
if [ "$workers" -gt 1 ]; then
  options+=(-fork="$workers")
  # The forked jobs share their inputs through a folder under TMPDIR: keep it in the build.
  mkdir -p "$build/tmp"
  export TMPDIR="$build/tmp"
fi

log="$build/fuzz.log"
started=$(date +%s)
set +e
# New inputs go to the first folder only; the committed ones are read, never written.
"$build/fuzz_stored_bitmap" "${options[@]}" "$build/corpus" "$repo/fuzz/corpus" "$repo/fuzz/regressions" 2>&1 |
  tee "$log"
status=${PIPESTATUS[0]}
set -e
elapsed=$(($(date +%s) - started))

echo
echo "== fuzzing the stored bitmap reader: $elapsed s wall time, $workers process(es), log in $log"
# The last status line carries the totals: #executions, cov, ft, corp and exec/s.
grep -E '^#[0-9]+' "$log" | tail -n 1 || true
grep -E '^(Done [0-9]+ runs|stat::number_of_executed_units|stat::average_exec_per_sec|INFO: exiting)' "$log" || true
echo "working corpus: $(find "$build/corpus" -type f | wc -l) inputs in $build/corpus" \
  "(seeds: $(find "$repo/fuzz/corpus" -type f | wc -l))"
crashes_after=$(find "$build/crashes" -type f | wc -l)
echo "crash files: $((crashes_after - crashes_before)) new, $crashes_after in $build/crashes"
find "$build/crashes" -type f -newermt "@$started" -print
exit "$status"
