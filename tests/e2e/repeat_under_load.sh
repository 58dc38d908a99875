#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs chosen end-to-end tests again and again while every core but one is kept busy
# (stress-ng), as on a loaded machine, and says how many runs of each passed. Not part of
# `make test`: it takes as long as its runs do.
#
#   repeat_under_load.sh [-n RUNS] [-b BUILD_DIR]... [-j LANES] [-l BUSY] [-o RESULTS_DIR] TEST_REGEX...
#
# Each TEST_REGEX picks tests by their CTest names (`ctest -N` lists them), in every build
# folder given (build unless one is); every test it picks runs RUNS times (30), one run after the
# other. A sanitizer build (configured with -DSERPENT_SANITIZE=ON) runs with the settings of
# `make test-sanitize`. With LANES above 1 (1 unless given), that many tests run side by side,
# each test in one lane throughout, under the one stress-ng: the tests start X servers of their
# own, on free displays, and keep their files in folders of their own. BUSY is how many cores
# stress-ng keeps busy (every core but one unless given; 0 for none, beside another run that
# loads the machine already). The output of each failed
# run, with the screenshots its test left, is kept under RESULTS_DIR (repeat_under_load in the
# first build folder). Ends with status 1 when any run failed.
set -euo pipefail

usage() {
  echo "usage: repeat_under_load.sh [-n RUNS] [-b BUILD_DIR]... [-j LANES] [-l BUSY] [-o RESULTS_DIR] TEST_REGEX..." >&2
  exit 2
}

runs=30
builds=()
lanes=1
busy=$(($(nproc) > 1 ? $(nproc) - 1 : 1))
results=""
while getopts n:b:j:l:o: option; do
  case $option in
    n) runs=$OPTARG ;;
    b) builds+=("$OPTARG") ;;
    j) lanes=$OPTARG ;;
    l) busy=$OPTARG ;;
    o) results=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -eq 0 ] || ! [[ $runs =~ ^[1-9][0-9]*$ && $lanes =~ ^[1-9][0-9]*$ && $busy =~ ^[0-9]+$ ]]; then usage; fi
[ ${#builds[@]} -gt 0 ] || builds=(build)
for i in "${!builds[@]}"; do
  [ -f "${builds[$i]}/CTestTestfile.cmake" ] || { echo "no tests built in ${builds[$i]}" >&2; exit 2; }
  builds[i]=$(cd "${builds[$i]}" && pwd)
done
command -v stress-ng >/dev/null || { echo "stress-ng is missing (make deps)" >&2; exit 2; }
results=${results:-${builds[0]}/repeat_under_load}
mkdir -p "$results"
results=$(cd "$results" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# Every run: a build folder and a test's name.
jobs=()
for build in "${builds[@]}"; do
  for pattern in "$@"; do
    while IFS= read -r name; do
      jobs+=("$build $name")
    done < <(ctest --test-dir "$build" -N -R "$pattern" | sed -n 's/^ *Test *#[0-9]*: //p')
  done
done
[ ${#jobs[@]} -gt 0 ] || { echo "no test matches: $*" >&2; exit 2; }

# The folder a test leaves its screenshots and logs in: the argument after the script and the
# program in its command (tests/e2e/CMakeLists.txt), the test's own arguments after it.
output_folder() {
  ctest --test-dir "$1" -N -V -R "^$2\$" | sed -n 's/.*Test command: [^"]*"[^"]*" "[^"]*" "\([^"]*\)".*/\1/p' | tail -n 1
}

# One test of one build, RUNS times; its line of the summary goes to the lane's file.
repeat_test() {
  local build=$1 name=$2 summary=$3 passed=0 run log folder tag
  tag=$(basename "$build")
  for run in $(seq "$runs"); do
    log=$results/$tag.$name.run$run.log
    if (
      export QT_QPA_PLATFORM=offscreen
      if grep -q '^SERPENT_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
        # As `make test-sanitize` runs them.
        export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_strndup=0
        export LSAN_OPTIONS=suppressions=$source_dir/tests/lsan.supp:print_suppressions=0
        export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
      fi
      ctest --test-dir "$build" -R "^$name\$" --output-on-failure
    ) >"$log" 2>&1 && grep -q '100% tests passed' "$log"; then
      passed=$((passed + 1))
      rm -f "$log"
    else
      folder=$(output_folder "$build" "$name")
      [ -n "$folder" ] && [ -d "$folder" ] && cp -r "$folder" "$results/$tag.$name.run$run.files"
      echo "$(date -u +%H:%M:%S) $tag $name: run $run failed: $(grep -m 1 'FAILED' "$log" || tail -n 1 "$log")"
    fi
  done
  local line
  line="$name: $passed/$runs passed ($tag); load $(uptime | sed 's/.*load average: //')"
  echo "$line" >>"$summary"
  echo "$(date -u +%H:%M:%S) $line"
}

stress_pid=""
if [ "$busy" -gt 0 ]; then
  stress-ng --cpu "$busy" --timeout 24h --quiet &
  stress_pid=$!
fi
lane_pids=()
stop() {
  if [ ${#lane_pids[@]} -gt 0 ]; then kill -TERM "${lane_pids[@]}" 2>/dev/null || true; fi
  if [ -n "$stress_pid" ]; then kill -TERM "$stress_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap stop EXIT
echo "$(date -u +%H:%M:%S) $busy of $(nproc) cores kept busy, $lanes lane(s); load before: $(uptime)"

# The runs dealt out to the lanes in turn.
for lane in $(seq 0 $((lanes - 1))); do
  (
    for i in "${!jobs[@]}"; do
      [ $((i % lanes)) -eq "$lane" ] || continue
      read -r build name <<<"${jobs[$i]}"
      repeat_test "$build" "$name" "$results/summary.lane$lane"
    done
  ) &
  lane_pids+=($!)
done
wait "${lane_pids[@]}" || true
lane_pids=()

echo "--- ${#jobs[@]} test(s) of $(printf '%s ' "${builds[@]##*/}")in $lanes lane(s), $busy of $(nproc) cores busy"
cat "$results"/summary.lane* | sort >"$results/summary"
rm -f "$results"/summary.lane*
cat "$results/summary"
# Every test's line says RUNS/RUNS.
! grep -qv ": $runs/$runs passed" "$results/summary"
